/*
 * Turns a config file into ServerConfig fields. loadConfigFile trims each line, skips blanks,
 * comments and section headers, and splits at the first "=". It then passes the key and the
 * unquoted value to applySetting, which validates and stores one setting. defaultDataDir picks a
 * data folder from the environment.
 */
#include "server/serverconfig.h"

#include <cstdlib>
#include <fstream>

namespace {

std::string trim(const std::string& s)
{
    const size_t b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos)
        return std::string();
    const size_t e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}

bool toInt(const std::string& s, int low, int high, int* out)
{
    // At most nine digits keeps atoi within int range before the bounds check; signs, spaces and
    // an empty string are refused.
    if (s.empty() || s.size() > 9 || s.find_first_not_of("0123456789") != std::string::npos)
        return false;
    const int v = std::atoi(s.c_str());
    if (v < low || v > high)
        return false;
    *out = v;
    return true;
}

} // namespace

std::string defaultDataDir()
{
    if (const char* state = getenv("STATE_DIRECTORY"); state && *state) {
        // systemd may list several folders separated by ":"; ours is the first.
        const std::string s(state);
        // For example, "/var/lib/a:/var/lib/b" gives "/var/lib/a".
        return s.substr(0, s.find(':'));
    }
    // Only an absolute XDG_DATA_HOME counts. With no usable HOME either, the result is
    // "./.local/share/kivo-syncd".
    if (const char* xdg = getenv("XDG_DATA_HOME"); xdg && *xdg == '/')
        return std::string(xdg) + "/kivo-syncd";
    const char* home = getenv("HOME");
    return std::string(home && *home ? home : ".") + "/.local/share/kivo-syncd";
}

bool applySetting(const std::string& key, const std::string& value, ServerConfig* config, std::string* error)
{
    if (key == "listen") {
        // ADDR:PORT, [IPv6]:PORT or a bare port.
        const size_t colon = value.rfind(':');
        // Splitting at the last colon keeps IPv6 colons in the host: "[::1]:8443" gives host ::1
        // and port 8443. A bare "8443" keeps the current listenHost.
        std::string host = colon == std::string::npos ? std::string() : value.substr(0, colon);
        const std::string port = colon == std::string::npos ? value : value.substr(colon + 1);
        if (host.size() >= 2 && host.front() == '[' && host.back() == ']')
            host = host.substr(1, host.size() - 2);
        // The port is checked before the host is stored, so a bad value changes nothing.
        if (!toInt(port, 1, 65535, &config->port)) {
            *error = "listen: expected ADDR:PORT, got \"" + value + "\"";
            return false;
        }
        if (!host.empty())
            config->listenHost = host;
        return true;
    }
    if (key == "cert")
        config->cert = value;
    else if (key == "key")
        config->key = value;
    else if (key == "db")
        config->db = value;
    else if (key == "data-dir")
        config->dataDir = value;
    else if (key == "threads" || key == "session-timeout") {
        // Both settings share the range 1 to 100000; a bad value leaves the field unchanged.
        int* target = key == "threads" ? &config->threads : &config->sessionTimeout;
        if (!toInt(value, 1, 100000, target)) {
            *error = key + ": expected a positive number, got \"" + value + "\"";
            return false;
        }
    } else {
        *error = "unknown setting \"" + key + "\"";
        return false;
    }
    return true;
}

bool loadConfigFile(const std::string& path, ServerConfig* config, std::string* error)
{
    std::ifstream in(path);
    if (!in) {
        *error = "cannot read config file " + path;
        return false;
    }
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        // number counts every line read, comments included, so errors point at the file's own
        // line.
        ++number;
        line = trim(line);
        if (line.empty() || line[0] == '#' || line[0] == ';' || line[0] == '[')
            continue;
        const size_t eq = line.find('=');
        if (eq == std::string::npos) {
            *error = path + ":" + std::to_string(number) + ": expected key = value";
            return false;
        }
        std::string value = trim(line.substr(eq + 1));
        // Only the value loses one pair of surrounding double quotes; the key is used as trimmed.
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        std::string why;
        if (!applySetting(trim(line.substr(0, eq)), value, config, &why)) {
            *error = path + ":" + std::to_string(number) + ": " + why;
            return false;
        }
    }
    return true;
}
