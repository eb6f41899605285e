#pragma once
// Settings of kivo-syncd: defaults, then the INI file (--config), then the flags.

#include <string>

struct ServerConfig
{
    std::string listenHost = "0.0.0.0";
    int port = 8443;
    std::string cert; // PEM chain; empty: our own CA in the data folder
    std::string key;
    std::string db;           // "sqlite:PATH" or "postgresql://USER@HOST:PORT/DB"; empty: SQLite in the data folder
    std::string dataDir;      // where the database and the made certificates live
    int threads = 256;        // worker threads: one per kept-alive connection (a desktop client opens up to 6)
    int sessionTimeout = 120; // seconds a silent transaction holds its account
    int busyTimeoutMs = 5000; // how long SQLite waits for a lock
};

// $STATE_DIRECTORY (set by systemd's StateDirectory=), else $XDG_DATA_HOME/kivo-syncd,
// else ~/.local/share/kivo-syncd.
std::string defaultDataDir();

// Reads "key = value" lines (listen, cert, key, db, data-dir, threads, session-timeout);
// "#" and ";" start comments, "[section]" lines are ignored. Returns false with error set.
bool loadConfigFile(const std::string& path, ServerConfig* config, std::string* error);
// Applies one setting by its key; false with error set for an unknown key or a bad value.
bool applySetting(const std::string& key, const std::string& value, ServerConfig* config, std::string* error);
