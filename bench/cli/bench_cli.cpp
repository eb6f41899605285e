// Whole-process timings of kivo-cli on a 10,000-card vault: ls and search, each a
// fresh process with the master password on stdin, with the child's peak RSS.
// Everything lives in a temporary folder; the real data folder is never touched.

#include "cards/card.h"
#include "cards/cardstore.h"
#include "cards/cardtype.h"
#include "crypto/cryptobytes.h"
#include "crypto/keyhierarchy.h"
#include "vault/keyfiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include <openssl/rand.h>

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// environ is handed to each child, so the child inherits this process's environment, including the
// XDG folders set in main.
extern char** environ;

namespace {

// The master password of both generated vaults; every child reads it from stdin.
const char* const kPassword = "Bench-Vault-Pass-1!";
constexpr int kCards = 10000;
// Each command runs this many times; report prints the fastest run and the median, index 2 of the
// 5 sorted runs.
constexpr int kRuns = 5;

// Figures for one child run. exitCode stays -1 when the pipe or the spawn fails or the child did
// not exit normally, and report treats that as a failure.
struct ProcessResult
{
    int exitCode = -1;
    double wallMs = 0;
    double cpuMs = 0;
    long maxRssKb = 0;
    long outputBytes = 0;
};

// Runs the command with the password on stdin and stdout into a file; waits with wait4.
ProcessResult runProcess(const std::vector<std::string>& args, const QString& outFile)
{
    ProcessResult r;
    int in[2];
    // in[0] becomes the child's stdin; the parent keeps in[1] to write the password line.
    if (pipe(in) != 0)
        return r;
    const int out = open(outFile.toLocal8Bit().constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], 0);
    posix_spawn_file_actions_adddup2(&actions, out, 1);
    // The child closes its copy of the write end, so once the parent closes in[1] the child's
    // stdin ends after the password line instead of waiting for more input.
    posix_spawn_file_actions_addclose(&actions, in[1]);
    std::vector<char*> argv;
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    QElapsedTimer timer;
    timer.start();
    pid_t pid = 0;
    // posix_spawn takes argv[0] as a path, with no PATH search.
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent closes the ends it gave the child. The timer started before the spawn, so wall
    // time includes process creation.
    close(in[0]);
    close(out);
    if (spawned != 0) {
        close(in[1]);
        return r;
    }
    const std::string line = std::string(kPassword) + "\n";
    if (write(in[1], line.data(), line.size()) != static_cast<ssize_t>(line.size()))
        std::fprintf(stderr, "short write to the child\n");
    close(in[1]);
    int status = 0;
    struct rusage usage = {};
    // wait4 blocks until this child exits and fills usage with that child's resource use alone, so
    // CPU time and peak RSS are not this process's own.
    wait4(pid, &status, 0, &usage);
    r.wallMs = timer.nsecsElapsed() / 1e6;
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    // User plus system time: 0 s + 120000 µs of user time and 0 s + 30000 µs of system time give
    // 150 ms.
    r.cpuMs =
        (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
    // On Linux ru_maxrss is in kilobytes; report divides by 1024 to print MiB.
    r.maxRssKb = usage.ru_maxrss;
    // The child's stdout went to outFile, so the output size is that file's size.
    r.outputBytes = QFileInfo(outFile).size();
    return r;
}

// Stops at the first non-zero exit and prints its code. Otherwise it sorts the runs by wall time
// and prints the fastest, then the median run's wall time, CPU time and output size, then the
// largest peak RSS of all runs.
void report(const char* name, const std::vector<std::string>& args, const QString& outFile)
{
    std::vector<ProcessResult> runs;
    for (int i = 0; i < kRuns; ++i) {
        runs.push_back(runProcess(args, outFile));
        if (runs.back().exitCode != 0) {
            std::printf("%-28s failed with exit code %d\n", name, runs.back().exitCode);
            return;
        }
    }
    std::sort(runs.begin(), runs.end(),
              [](const ProcessResult& a, const ProcessResult& b) { return a.wallMs < b.wallMs; });
    const ProcessResult& median = runs[runs.size() / 2];
    long rss = 0;
    for (const ProcessResult& r : runs)
        rss = std::max(rss, r.maxRssKb);
    std::printf("%-28s wall min %7.1f ms  median %7.1f ms  cpu %7.1f ms  peak RSS %6.1f MiB  output %ld bytes\n", name,
                runs.front().wallMs, median.wallMs, median.cpuMs, rss / 1024.0, median.outputBytes);
}

// A vault of the given number of cards of every type but OTP, with a few fields filled.
bool makeVault(const QString& folder, int count)
{
    // 1024 random bytes from OpenSSL seed createCryptoObjects, so each run builds new key
    // material.
    QByteArray entropy(1024, '\0');
    RAND_bytes(reinterpret_cast<unsigned char*>(entropy.data()), entropy.size());
    CryptoObjects objects;
    if (createCryptoObjects(entropy, QString::fromLatin1(kPassword), &objects) != 0)
        return false;
    QString error;
    if (!QDir().mkpath(folder) ||
        writeKeyFiles(folder, objects.dbkContent, objects.vkContent, objects.rs1Content, &error) != 0)
        return false;
    // The card storage key comes from dbkContent and the master key. Once the key files are
    // written and this key is held, the objects are wiped.
    QByteArray key = storageKeyFrom(objects.dbkContent, objects.masterKey);
    objects.wipe();
    for (int i = 0; i < count; ++i) {
        // Types cycle from 1 to 17; when the cycle reaches the OTP type id, the card is made as
        // type 1 instead.
        int type = 1 + i % 17;
        if (type == CardType::kOtpTypeId)
            type = 1;
        Card card(type);
        // Descriptions are zero-padded to five digits, so card 4242 is "Bench card 04242", the
        // name the show test asks for.
        card.setDescription(QStringLiteral("Bench card %1").arg(i, 5, 10, QLatin1Char('0')));
        // 50 tag groups of 200 cards each for 10,000 cards; as groups run 0 to 49, "group7"
        // matches only group 7's 200 cards.
        card.setTags(QStringLiteral("bench,group%1").arg(i % 50));
        for (int f = 0; f < card.fieldCount(); ++f) {
            CardField* field = card.fieldAt(f);
            // Numeric and Date fields keep their initial content; every other field gets
            // "value-i-f", so text such as "value-4242-1" can only come from card 4242.
            if (field->fieldType() != Numeric && field->fieldType() != Date)
                field->setContent(QStringLiteral("value-%1-%2").arg(i).arg(f).left(field->maxLength()));
        }
        if (saveCard(card, folder, key, CardSaveNew) != 0)
            return false;
    }
    // The storage key is wiped before returning.
    wipeBytes(key);
    return true;
}

} // namespace

// Builds an empty vault and a 10,000-card vault, then times seven CLI commands, each a fresh
// process unlocking with the password; if either vault cannot be built, it returns 1.
int main(int argc, char* argv[])
{
    QTemporaryDir root;
    if (!root.isValid())
        return 1;
    // The children and this process keep their settings and data inside the temporary folder.
    qputenv("XDG_DATA_HOME", root.filePath(QStringLiteral("data")).toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", root.filePath(QStringLiteral("config")).toLocal8Bit());
    QCoreApplication app(argc, argv);

    // KIVO_CLI_PATH is a macro defined outside this file, expanding to the CLI's path as a string
    // literal.
    const QString cli = QStringLiteral(KIVO_CLI_PATH);
    const QString full = root.filePath(QStringLiteral("vault"));
    const QString empty = root.filePath(QStringLiteral("empty"));
    const QString outFile = root.filePath(QStringLiteral("out.txt"));

    QElapsedTimer timer;
    timer.start();
    if (!makeVault(empty, 0) || !makeVault(full, kCards)) {
        std::fprintf(stderr, "could not build the vaults\n");
        return 1;
    }
    std::printf("kivo-cli benchmark: %d cards, %d runs each, password on stdin\n", kCards, kRuns);
    std::printf("vault generation: %.1f s (card files written with saveCard)\n", timer.nsecsElapsed() / 1e9);

    // Builds an argument vector: the CLI path, --data-dir and the vault folder, then the given
    // words, such as {cli, "--data-dir", full, "search", "group7"}.
    auto args = [&](const QString& folder, std::initializer_list<const char*> rest) {
        std::vector<std::string> v{cli.toStdString(), "--data-dir", folder.toStdString()};
        for (const char* a : rest)
            v.emplace_back(a);
        return v;
    };
    // With no cards to list, the empty vault shows the cost of starting and unlocking alone.
    report("ls, empty vault (unlock)", args(empty, {"ls"}), outFile);
    report("ls, 10000 cards", args(full, {"ls"}), outFile);
    report("ls --json, 10000 cards", args(full, {"--json", "ls"}), outFile);
    report("search hit (1 card)", args(full, {"search", "value-4242-1"}), outFile);
    report("search hit (200 cards)", args(full, {"search", "group7"}), outFile);
    report("search miss", args(full, {"search", "no such text"}), outFile);
    report("show one card", args(full, {"show", "Bench card 04242"}), outFile);
    return 0;
}
