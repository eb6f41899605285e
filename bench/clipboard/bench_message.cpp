// kivo-cli encrypt and decrypt of 1 MiB against openssl enc -aes-256-cbc of the same
// bytes (Base64 output, as our armor): whole processes, median of several runs.
// Everything lives in a temporary folder.

#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// environ is handed to each child, so it sees the XDG folders set in main.
extern char** environ;

namespace {

// Seven runs per command; median returns index 3 of the sorted times.
constexpr int kRuns = 7;
constexpr int kBytes = 1024 * 1024;

// Runs args with stdin from inFile and stdout into outFile; the wall time in ms, or
// -1 when it failed.
double runOnce(const std::vector<std::string>& args, const QString& inFile, const QString& outFile)
{
    // Both files are opened before the spawn and given to the child as stdin and stdout. The
    // parent closes its descriptors right after, so the output file is complete once the child
    // exits.
    const int in = open(QFile::encodeName(inFile).constData(), O_RDONLY);
    const int out = open(QFile::encodeName(outFile).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (in < 0 || out < 0)
        return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in, 0);
    posix_spawn_file_actions_adddup2(&actions, out, 1);
    std::vector<char*> argv;
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    QElapsedTimer t;
    t.start();
    pid_t pid = 0;
    // posix_spawnp searches PATH, so the bare name "openssl" runs as well as the CLI's path.
    const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(in);
    close(out);
    if (spawned != 0)
        return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    const double ms = t.nsecsElapsed() / 1e6;
    // A non-zero exit or a death by signal turns the time into -1, so a failing command never
    // counts as a fast one.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? ms : -1;
}

// One failed run makes the whole result -1. Otherwise it returns the middle of the sorted times,
// which ignores single slow runs.
double median(const std::vector<std::string>& args, const QString& inFile, const QString& outFile)
{
    std::vector<double> times;
    for (int i = 0; i < kRuns; ++i) {
        const double ms = runOnce(args, inFile, outFile);
        if (ms < 0)
            return -1;
        times.push_back(ms);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

bool writeFile(const QString& name, const QByteArray& data)
{
    QFile f(name);
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    // The children never see the real data folder.
    qputenv("XDG_DATA_HOME", QFile::encodeName(dir.filePath(QStringLiteral("data"))));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.filePath(QStringLiteral("config"))));

    // 1 MiB of printable text (a message is text).
    QByteArray text(kBytes, 'x');
    // bounded(95) gives 0 to 94, so each byte falls in 32 to 126, the printable ASCII range.
    for (int i = 0; i < kBytes; ++i)
        text[i] = char(32 + QRandomGenerator::global()->bounded(95));
    const QString plain = dir.filePath(QStringLiteral("plain.txt"));
    const QString keyFile = dir.filePath(QStringLiteral("key.txt"));
    const QString armored = dir.filePath(QStringLiteral("message.txt"));
    const QString back = dir.filePath(QStringLiteral("back.txt"));
    const QString sslOut = dir.filePath(QStringLiteral("ssl.b64"));
    const QString sslBack = dir.filePath(QStringLiteral("ssl.txt"));
    // The key file is passed to both CLI commands with --key-file.
    if (!writeFile(plain, text) || !writeFile(keyFile, "bench message key\n"))
        return 1;

    const std::string cli = KIVO_CLI_PATH;
    // The data folder is a path inside the temporary directory, which nothing here creates, so the
    // CLI runs never open the real one.
    const std::string dataDir = QFile::encodeName(dir.filePath(QStringLiteral("vault"))).toStdString();
    const std::string key = QFile::encodeName(keyFile).toStdString();
    const double enc = median({cli, "--data-dir", dataDir, "encrypt", "--key-file", key}, plain, armored);
    const double dec = median({cli, "--data-dir", dataDir, "decrypt", "--key-file", key}, armored, back);
    QFile check(back);
    // The round trip counts as exact only when the decrypted file equals the original text byte
    // for byte.
    const bool same = check.open(QIODevice::ReadOnly) && check.readAll() == text;

    // openssl gets a fixed key of 64 hex digits and an IV of 32 hex digits, the lengths
    // AES-256-CBC needs; -a makes it write Base64 like the CLI's armor. Only the speed is
    // compared.
    const std::string hexKey(64, 'a');
    const std::string iv(32, '0');
    const double sslEnc = median({"openssl", "enc", "-aes-256-cbc", "-a", "-K", hexKey, "-iv", iv}, plain, sslOut);
    const double sslDec =
        median({"openssl", "enc", "-d", "-aes-256-cbc", "-a", "-K", hexKey, "-iv", iv}, sslOut, sslBack);

    std::printf("kivo-cli encrypt 1 MiB: %.1f ms; decrypt: %.1f ms (round trip %s)\n", enc, dec,
                same ? "exact" : "DIFFERS");
    // A failed or missing openssl gives -1, so the comparison lines are skipped instead of
    // printing negative ratios.
    if (sslEnc > 0 && sslDec > 0)
        std::printf("openssl enc -aes-256-cbc -a: %.1f ms; -d: %.1f ms\n", sslEnc, sslDec);
    else
        std::printf("openssl enc did not run (is the openssl command installed?)\n");
    if (enc > 0 && dec > 0 && sslEnc > 0 && sslDec > 0)
        std::printf("ratio kivo-cli / openssl: encrypt %.2f, decrypt %.2f (medians of %d runs, whole processes)\n",
                    enc / sslEnc, dec / sslDec, kRuns);
    return 0;
}
