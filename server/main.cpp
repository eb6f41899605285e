// kivo-syncd: the self-hosted sync server and its account commands.

#include "server/accountcommands.h"
#include "server/httpfrontend.h"
#include "server/serverconfig.h"
#include "server/serverlog.h"
#include "server/storagefactory.h"
#include "server/syncservice.h"
#include "server/tlsbootstrap.h"

#include <openssl/crypto.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <pthread.h>
#include <string>
#include <thread>
#include <vector>

namespace {

// Printed to stderr on a usage error and to stdout for --help.
const char* const kUsage = "Usage: kivo-syncd COMMAND [OPTIONS]\n"
                           "\n"
                           "Commands:\n"
                           "  serve [--config FILE] [--listen ADDR:PORT] [--cert FILE --key FILE] [--db URL]\n"
                           "                       serve sync clients over HTTPS (default port 8443)\n"
                           "  adduser NAME [--db URL]   add a sync account; the password is read from the\n"
                           "                       terminal or from the first line of standard input\n"
                           "  passwd NAME [--db URL]    set a new password for an account\n"
                           "  deluser NAME [--db URL]   delete an account and all its cards\n"
                           "  --help               show this text\n"
                           "  --version            show the version\n"
                           "\n"
                           "Options:\n"
                           "  --config FILE        INI file with the same keys: listen, cert, key, db (and data-dir,\n"
                           "                       threads, session-timeout); flags given as well win\n"
                           "  --listen ADDR:PORT   address to listen on (default 0.0.0.0:8443)\n"
                           "  --cert FILE --key FILE  PEM certificate chain and key; without them a private CA\n"
                           "                       and a certificate for this host are made in the data folder\n"
                           "  --db URL             sqlite:PATH (default: kivo-syncd.db in the data folder) or\n"
                           "                       postgresql://USER@HOST:PORT/DB\n"
                           "\n"
                           "Data folder: $XDG_DATA_HOME/kivo-syncd (under systemd: /var/lib/kivo-syncd).\n";

struct Command
{
    std::string name;
    std::string user;
    std::string configFile;
    // Every option but --config, kept as key and value so configure applies them in command-line
    // order.
    std::vector<std::pair<std::string, std::string>> flags; // in the order given
};

// 0 parsed, 2 usage error (printed).
int parse(int argc, char** argv, Command* cmd)
{
    // Without a command only the usage is shown, with the usage-error code 2.
    if (argc < 2) {
        fputs(kUsage, stderr);
        return 2;
    }
    cmd->name = argv[1];
    // serve takes no positional argument; the other commands take exactly one, the user NAME.
    const bool serve = cmd->name == "serve";
    for (int i = 2; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg.compare(0, 2, "--") != 0) {
            if (serve || !cmd->user.empty()) {
                fprintf(stderr, "kivo-syncd: unexpected argument \"%s\"\n", arg.c_str());
                return 2;
            }
            cmd->user = arg;
            continue;
        }
        std::string key = arg.substr(2);
        std::string value;
        // Both --db=URL and --db URL work: the first form splits at the first '=', the second
        // takes the next argument as the value, even if it starts with "--".
        const size_t eq = key.find('=');
        if (eq != std::string::npos) {
            value = key.substr(eq + 1);
            key = key.substr(0, eq);
        } else if (i + 1 < argc) {
            value = argv[++i];
        } else {
            fprintf(stderr, "kivo-syncd: --%s needs a value\n", key.c_str());
            return 2;
        }
        // --config and --db are valid for every command; --listen, --cert and --key only for
        // serve.
        const bool allowed =
            key == "config" || key == "db" || (serve && (key == "listen" || key == "cert" || key == "key"));
        if (!allowed) {
            fprintf(stderr, "kivo-syncd: unknown option --%s for %s\n", key.c_str(), cmd->name.c_str());
            return 2;
        }
        if (key == "config")
            cmd->configFile = value;
        else
            cmd->flags.emplace_back(key, value);
    }
    if (!serve && cmd->user.empty()) {
        fprintf(stderr, "kivo-syncd: %s needs a user NAME\n", cmd->name.c_str());
        return 2;
    }
    return 0;
}

// Loads the config file first and then applies each flag over it, so a flag wins over the same key
// in the file; returns 0 or the usage code 2.
int configure(const Command& cmd, ServerConfig* config)
{
    std::string error;
    if (!cmd.configFile.empty() && !loadConfigFile(cmd.configFile, config, &error)) {
        fprintf(stderr, "kivo-syncd: %s\n", error.c_str());
        return 2;
    }
    for (const auto& f : cmd.flags) {
        if (!applySetting(f.first, f.second, config, &error)) {
            fprintf(stderr, "kivo-syncd: --%s\n", error.c_str());
            return 2;
        }
    }
    if (config->dataDir.empty())
        config->dataDir = defaultDataDir();
    // A certificate without its key, or the reverse, is refused; with neither, serve makes its
    // own.
    if (config->cert.empty() != config->key.empty()) {
        fputs("kivo-syncd: --cert and --key go together\n", stderr);
        return 2;
    }
    return 0;
}

int serve(const ServerConfig& config)
{
    // Signals are taken by one thread with sigwait, so every other thread is spared them.
    sigset_t signals;
    // The mask is set before any thread starts, so every thread made later inherits it and SIGTERM
    // or SIGINT can only be taken by sigwait.
    sigemptyset(&signals);
    sigaddset(&signals, SIGTERM);
    sigaddset(&signals, SIGINT);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    // A write to a connection the client closed then fails with an error instead of ending the
    // process.
    signal(SIGPIPE, SIG_IGN);

    std::string error;
    std::unique_ptr<Storage> storage = openStorage(config.db, config.dataDir, config.busyTimeoutMs, &error);
    if (!storage) {
        fprintf(stderr, "kivo-syncd: %s\n", error.c_str());
        return 1;
    }
    std::string cert = config.cert;
    std::string key = config.key;
    // With no certificate given, one made for this host by a private CA in the data folder is
    // used; files.created tells whether it was made now.
    if (cert.empty()) {
        TlsFiles files;
        if (!ensureServerCertificate(config.dataDir, localHostName(), &files, &error)) {
            fprintf(stderr, "kivo-syncd: %s\n", error.c_str());
            return 1;
        }
        cert = files.cert;
        key = files.key;
        printf("%s the private CA of this server: %s\n"
               "Give it to each client: kivo-cli sync-account --ca %s\n",
               files.created ? "Made" : "Using", files.caCert.c_str(), files.caCert.c_str());
        // Flushed at once so the CA path shows up even when stdout goes to a pipe or a log.
        fflush(stdout);
    }
    ServiceOptions options;
    // The timeout is in seconds; widening before multiplying keeps the milliseconds from
    // overflowing int.
    options.sessionIdleMs = int64_t(config.sessionTimeout) * 1000;
    SyncService service(*storage, options);
    HttpFrontend frontend(service, *storage, config);
    if (!frontend.bind(cert, key, &error)) {
        fprintf(stderr, "kivo-syncd: %s\n", error.c_str());
        return 1;
    }
    // The waiter gets its own copy of the signal set, blocks until a signal in it arrives and then
    // stops the frontend, which makes run() return.
    std::thread waiter([&frontend, signals] {
        int sig = 0;
        sigwait(&signals, &sig);
        serverLog("info", "stopping", {{"signal", sig == SIGTERM ? "TERM" : sig == SIGINT ? "INT" : "other"}});
        frontend.stop();
    });
    serverLog("info", "listening",
              {{"addr", config.listenHost},
               {"port", std::to_string(config.port)},
               {"db", storage->describe()},
               {"threads", std::to_string(config.threads)}});
    frontend.run();
    // run() also ends on its own when the socket fails: wake the waiter then.
    pthread_kill(waiter.native_handle(), SIGTERM);
    waiter.join();
    serverLog("info", "stopped");
    return 0;
}

} // namespace

// --help, -h and --version count only when they are the single argument.
int main(int argc, char** argv)
{
    if (argc == 2 && (!strcmp(argv[1], "--help") || !strcmp(argv[1], "-h"))) {
        fputs(kUsage, stdout);
        return 0;
    }
    if (argc == 2 && !strcmp(argv[1], "--version")) {
        printf("kivo-syncd %s\n", KIVO_SYNCD_VERSION);
        return 0;
    }
    // An unknown command is refused before any option is read; with no command at all parse prints
    // the usage.
    if (argc >= 2 && strcmp(argv[1], "serve") && strcmp(argv[1], "adduser") && strcmp(argv[1], "passwd") &&
        strcmp(argv[1], "deluser")) {
        fprintf(stderr, "kivo-syncd: unknown command \"%s\"\n%s", argv[1], kUsage);
        return 2;
    }
    Command cmd;
    // A nonzero result from parse or configure is the exit code.
    if (int r = parse(argc, argv, &cmd))
        return r;
    ServerConfig config;
    if (int r = configure(cmd, &config))
        return r;
    if (cmd.name == "serve")
        return serve(config);

    // Checked only for the account commands; serve has no NAME.
    if (!isValidUserName(cmd.user)) {
        fputs("kivo-syncd: a user name is 1 to 256 bytes without control characters\n", stderr);
        return 2;
    }
    std::string error;
    std::string password;
    // The password is read before the storage opens, so a failed read touches no database; deluser
    // asks for none.
    if (cmd.name != "deluser") {
        password = readNewPassword(cmd.user, &error);
        // An empty password is treated as a failed read and its error printed.
        if (password.empty()) {
            fprintf(stderr, "kivo-syncd: %s\n", error.c_str());
            return 1;
        }
    }
    std::unique_ptr<Storage> storage = openStorage(config.db, config.dataDir, config.busyTimeoutMs, &error);
    // Stays 1 when the storage could not be opened.
    int result = 1;
    if (!storage)
        fprintf(stderr, "kivo-syncd: %s\n", error.c_str());
    else if (cmd.name == "adduser")
        result = addUser(*storage, cmd.user, password);
    else if (cmd.name == "passwd")
        result = changePassword(*storage, cmd.user, password);
    else
        result = deleteUser(*storage, cmd.user);
    // The password bytes are wiped with OPENSSL_cleanse before the process exits, a wipe the
    // compiler cannot drop as a dead store.
    if (!password.empty())
        OPENSSL_cleanse(&password[0], password.size());
    return result;
}
