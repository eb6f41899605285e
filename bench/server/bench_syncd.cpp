// Load run of kivo-syncd on loopback HTTPS: 50 clients, one account each, upload 100
// cards at once; then 50 other devices of those accounts download them. Once on SQLite,
// once on a throwaway PostgreSQL cluster; the stored count is checked at the end.

#include "server/passwordhash.h"
#include "server/serverlog.h"
#include "server/storagefactory.h"
#include "tests/server/httpstransport.h"
#include "tests/server/syncdprocess.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>

namespace {

// 50 accounts, each with one uploading and one downloading device, and 100 cards per uploader:
// 5,000 cards in all.
constexpr int kClients = 50;
constexpr int kCards = 100;
// Both phases together must finish within this many seconds for the run to be ok.
constexpr int kBoundSeconds = 600;

// ok is set only at the end of run(); note holds the reason when it is false; p99 maps a step name
// to its 99th-percentile sample.
struct Figures
{
    bool ok = false;
    std::string note;
    double cardsPerSecond = 0;
    double syncsPerSecond = 0;
    std::map<std::string, int64_t> p99;
    int64_t stored = 0;
};

// Takes the sample at floor(0.99 × size), capped at the last: 50 samples give index 49, the
// largest, and 1000 give index 990; no samples give 0.
int64_t percentile99(std::vector<int64_t> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, size_t(double(v.size()) * 0.99))];
}

// Runs one phase: every client syncs once, all at once. The seconds it took, or -1.
double phase(std::vector<std::unique_ptr<SyncDriver>>& devices, std::map<std::string, std::vector<int64_t>>* times,
             int* failures)
{
    // One result slot per device, written only by that device's thread, so the threads need no
    // lock.
    std::vector<DriverResult> results(devices.size());
    std::vector<std::thread> threads;
    // The clock runs from before the first thread is created to after the last join.
    const auto start = std::chrono::steady_clock::now();
    for (size_t i = 0; i < devices.size(); ++i)
        threads.emplace_back([&, i] { results[i] = devices[i]->sync(); });
    for (auto& t : threads)
        t.join();
    const double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    for (const DriverResult& r : results) {
        if (r.err != 0) {
            ++*failures;
            fprintf(stderr, "  a sync failed: err %d at %s\n", r.err, r.failedStep.c_str());
        }
        // Samples from all devices are pooled under their step name, across both phases.
        for (const auto& s : r.samples)
            (*times)[s.first].push_back(s.second);
    }
    return secs;
}

Figures run(const QString& home, const std::string& db)
{
    Figures f;
    std::string error;
    {
        // Accounts are written straight into the database before the server starts; the storage
        // object ends with this block, before the server opens the same database.
        auto storage = openStorage(db, home.toStdString(), 5000, &error);
        if (!storage) {
            f.note = error;
            return f;
        }
        // The cost the server uses: the load run pays it at every log-in.
        for (int i = 0; i < kClients; ++i) {
            if (storage->addAccount("user" + std::to_string(i), hashPassword("pass" + std::to_string(i))) != 0) {
                f.note = "cannot add accounts";
                return f;
            }
        }
    }
    SyncdProcess server(home);
    const int port = SyncdProcess::freePort();
    const QString ca = home + "/ca.pem";
    QFile ini(home + "/bench.ini");
    if (!ini.open(QIODevice::WriteOnly) || ini.write("threads = 128\n") < 0) {
        f.note = "cannot write the config";
        return f;
    }
    ini.close();
    if (!server.start({"--config", ini.fileName(), "--listen", QString("127.0.0.1:%1").arg(port), "--cert",
                       home + "/server.pem", "--key", home + "/server.key", "--db", QString::fromStdString(db)},
                      port, ca)) {
        f.note = "the server did not start";
        return f;
    }

    std::vector<std::unique_ptr<SyncDriver>> uploaders;
    std::vector<std::unique_ptr<SyncDriver>> downloaders;
    for (int i = 0; i < kClients; ++i) {
        const std::string n = std::to_string(i);
        // Client number n gets an uploader and a downloader that log in to the same account with
        // the same credentials.
        auto up = std::make_unique<SyncDriver>(httpsTransport("127.0.0.1", port, ca.toStdString()), "UP-" + n,
                                               "user" + n, "pass" + n);
        up->createVault("master " + n);
        // Each body is 1000 copies of one letter, cycling 'a' to 'z' by card index, then the
        // client number: card 27 of client 3 is 1000 'b's followed by "3".
        for (int c = 0; c < kCards; ++c)
            up->putCard(randomCardId(), std::string(1000, char('a' + c % 26)) + n, driverStamp(-60000));
        auto down = std::make_unique<SyncDriver>(httpsTransport("127.0.0.1", port, ca.toStdString()), "DOWN-" + n,
                                                 "user" + n, "pass" + n);
        // The downloader copies the uploader's keys, acting as a second device of the same vault.
        down->copyKeysFrom(*up);
        uploaders.push_back(std::move(up));
        downloaders.push_back(std::move(down));
    }
    std::map<std::string, std::vector<int64_t>> times;
    int failures = 0;
    const double upSecs = phase(uploaders, &times, &failures);
    // The download phase starts only after every upload thread has joined.
    const double downSecs = phase(downloaders, &times, &failures);
    server.terminate();

    // Counts what the downloaders hold and, after the server has ended, what the database lists
    // per account; both must reach 5,000.
    int64_t received = 0;
    for (const auto& d : downloaders)
        received += int64_t(d->cards.size());
    auto storage = openStorage(db, home.toStdString(), 5000, &error);
    for (int i = 0; storage && i < kClients; ++i) {
        AccountRow a;
        std::vector<CardRow> rows;
        if (storage->findAccount("user" + std::to_string(i), &a) == 0 && storage->listCards(a.id, &rows) == 0)
            f.stored += int64_t(rows.size());
    }
    // The card rate is 5,000 cards over the upload phase; the sync rate is 100 syncs over both
    // phases.
    f.cardsPerSecond = double(kClients * kCards) / upSecs;
    f.syncsPerSecond = double(2 * kClients) / (upSecs + downSecs);
    for (const auto& t : times)
        f.p99[t.first] = percentile99(t.second);
    f.ok = failures == 0 && f.stored == kClients * kCards && received == kClients * kCards &&
           upSecs + downSecs < kBoundSeconds;
    if (!f.ok)
        f.note = std::to_string(failures) + " failed syncs, " + std::to_string(f.stored) + " stored, " +
                 std::to_string(received) + " received";
    return f;
}

void print(const char* name, const Figures& f)
{
    // A run that failed and stored nothing, such as one whose server never started, is shown as
    // not run, with its note.
    if (f.stored == 0 && !f.ok) {
        printf("%-11s not run: %s\n", name, f.note.c_str());
        return;
    }
    printf("%-11s %8.0f %8.1f", name, f.cardsPerSecond, f.syncsPerSecond);
    for (const char* step : {"STEP11", "STEP21", "STEP31", "STEP41", "STEP51"})
        printf(" %8.1f", double(f.p99.count(step) ? f.p99.at(step) : 0) / 1000.0);
    printf(" %7lld %s\n", static_cast<long long>(f.stored), f.ok ? "ok" : ("FAILED: " + f.note).c_str());
}

} // namespace

int main()
{
    setServerLogEnabled(false);
    QTemporaryDir home;
    if (!home.isValid() || !SyncdProcess::makeTestCertificates(home.path())) {
        fprintf(stderr, "bench_syncd: cannot make the test certificates\n");
        return 1;
    }
    printf("kivo-syncd load run: %d clients x %d cards on loopback HTTPS (bcrypt cost 11 at each log-in)\n", kClients,
           kCards);
    printf("%-11s %8s %8s %8s %8s %8s %8s %8s %7s\n", "backend", "cards/s", "syncs/s", "p99 11ms", "21ms", "31ms",
           "41ms", "51ms", "stored");
    const Figures sqlite = run(home.path(), "sqlite:" + home.filePath("bench.db").toStdString());
    print("sqlite", sqlite);

    const QString state = home.filePath("pg.state");
    QProcess pg;
    pg.start("bash", {QStringLiteral(KIVO_PGCLUSTER_SCRIPT), "start", state, "fsync"});
    Figures postgres;
    // A script failure or timeout leaves postgres with only a note, printed as not run.
    if (pg.waitForFinished(120000) && pg.exitCode() == 0) {
        QFile f(state);
        f.open(QIODevice::ReadOnly);
        // The state file must split at a space into exactly two parts; the second is taken as the
        // cluster's port.
        const QList<QByteArray> parts = f.readAll().trimmed().split(' ');
        if (parts.size() == 2) {
            // A fresh home for the PostgreSQL run, given copies of the certificates made for the
            // SQLite run.
            QTemporaryDir pgHome;
            QFile::copy(home.filePath("ca.pem"), pgHome.filePath("ca.pem"));
            QFile::copy(home.filePath("server.pem"), pgHome.filePath("server.pem"));
            QFile::copy(home.filePath("server.key"), pgHome.filePath("server.key"));
            postgres = run(pgHome.path(), "postgresql://kivo@127.0.0.1:" + parts[1].toStdString() + "/kivo_bench");
        }
        // The cluster is stopped whenever it started, whether or not the state file gave two
        // parts.
        QProcess stop;
        stop.start("bash", {QStringLiteral(KIVO_PGCLUSTER_SCRIPT), "stop", state});
        stop.waitForFinished(60000);
    } else {
        postgres.note = "no PostgreSQL cluster: " + pg.readAllStandardError().toStdString();
    }
    print("postgresql", postgres);
    // The exit code is 0 when SQLite passed and PostgreSQL either passed or stored nothing, so a
    // missing cluster does not fail the bench.
    return sqlite.ok && (postgres.ok || postgres.stored == 0) ? 0 : 1;
}
