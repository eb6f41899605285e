// Sync figures: a first sync of 1,000 cards up and a second device's download of them,
// over HTTPS on 127.0.0.1: cards per second each way, and the bytes on the wire per card
// against the card file's size. Two runs: the real kivo-syncd (SQLite in a temporary
// folder) driven through VaultSync from two vault folders, its bytes counted after TLS by
// a pass-through; then the tests' HTTPS responder, whose recorded requests give the
// breakdown before TLS (its timing shares one event loop with the client).
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>

#include <cstdio>

#include "bench/net/countingproxy.h"
#include "cards/card.h"
#include "cards/cardstore.h"
#include "crypto/keyhierarchy.h"
#include "crypto/randombytes.h"
#include "net/netsync.h"
#include "net/syncform.h"
#include "net/vaultsync.h"
#include "tests/net/fakesyncserver.h"
#include "tests/net/httpsresponder.h"
#include "tests/net/testpki.h"
#include "vault/keyfiles.h"

namespace {

// kCardFileSize is the target size of the saved files in the VaultSync run and the exact size of
// the random cards given to the responder run.
constexpr int kCards = 1000;
constexpr int kCardFileSize = 1700;

// Byte totals read back from the responder's recorded requests, plus the reply body bytes its
// handler counted.
struct Wire
{
    qint64 requestHeads = 0;
    qint64 requestBodies = 0;
    qint64 cardFields = 0; // cardval as it travels, form-encoded
    qint64 replies = 0;
    int requests = 0;
};

// Sums only the requests recorded from index from onward, so the download phase leaves out the
// upload's requests; each head counts four bytes more than its recorded size.
Wire measure(const HttpsResponder& server, int from, qint64 replyBytes)
{
    Wire w;
    for (int i = from; i < server.requests.size(); ++i) {
        const RecordedRequest& r = server.requests.at(i);
        w.requestHeads += r.head.size() + 4;
        w.requestBodies += r.body.size();
        // Counts from the "&cardval=" marker to the next '&' or the body's end: in
        // "a=1&cardval=XYZ&b=2" the marker is at 3 and the next '&' at 15, giving 12 bytes, marker
        // included.
        const int at = r.body.indexOf("&cardval=");
        if (at >= 0) {
            const int end = r.body.indexOf('&', at + 1);
            w.cardFields += (end < 0 ? r.body.size() : end) - at;
        }
        ++w.requests;
    }
    w.replies = replyBytes;
    return w;
}

// Waits for whichever signal comes first, pumping events in steps of at most 50 ms for up to ten
// minutes; the time taken includes a wait that runs out.
bool runSync(NetSync& sync, const QList<CardRecord>& records, double* seconds)
{
    QSignalSpy ok(&sync, &NetSync::signalSyncOK);
    QSignalSpy failed(&sync, &NetSync::signalSyncFailed);
    QElapsedTimer t;
    t.start();
    sync.startSync(records);
    while (ok.isEmpty() && failed.isEmpty() && t.elapsed() < 600000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    *seconds = t.elapsed() / 1000.0;
    // The failure text is the signal's second argument.
    if (!failed.isEmpty())
        std::printf("sync failed: %s\n", qPrintable(failed.first().at(1).toString()));
    // A run that timed out returns false, as neither spy has fired.
    return !ok.isEmpty();
}

void print(const char* what, const Wire& w, double seconds, int cards)
{
    // Everything sent and received before TLS, divided over the cards; replies are body bytes
    // only, as the handler summed them.
    const double perCard = double(w.requestHeads + w.requestBodies + w.replies) / cards;
    std::printf("%s: %d cards in %.2f s = %.0f cards/s, %d requests\n", what, cards, seconds, cards / seconds,
                w.requests);
    std::printf("    per card: %.0f bytes on the wire (HTTP, before TLS) = %.2fx the %d-byte card file\n", perCard,
                perCard / kCardFileSize, kCardFileSize);
    std::printf("      request heads %.0f, request bodies %.0f (of which the card as Base64, form-encoded: %.0f),"
                " replies %.0f\n",
                double(w.requestHeads) / cards, double(w.requestBodies) / cards, double(w.cardFields) / cards,
                double(w.replies) / cards);
}

constexpr char kMasterPassword[] = "bench master 1";
constexpr char kSyncUser[] = "bench";
constexpr char kSyncPassword[] = "bench sync pass";

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Random text: an encrypted card does not shrink, and neither should the test data.
QString randomText(int length)
{
    // Base64 of length random bytes is longer than length, so cutting it to length characters
    // always gives exactly length Base64 letters, all Latin-1.
    return QString::fromLatin1(randomBytes(length).toBase64().left(length));
}

// A web login card whose note pads the saved file to about kCardFileSize; 0 or 1.
int saveWebCard(int n, int noteLength, const QString& folder, const QByteArray& key, qint64* size = nullptr)
{
    // The URL, two short random values and the padding note go into the first four fields; a card
    // with fewer fields takes only as many as it has.
    Card c(1);
    c.setDescription(QStringLiteral("Bench site %1").arg(n));
    const QStringList values = {QStringLiteral("https://www.example.com/") + randomText(16), randomText(12),
                                randomText(20), randomText(noteLength)};
    for (int i = 0; i < c.fieldCount() && i < values.size(); ++i)
        c.fieldAt(i)->setContent(values.at(i));
    // Any non-zero result from saveCard becomes 1.
    if (saveCard(c, folder, key, CardSaveNew) != 0)
        return 1;
    if (size)
        *size = QFileInfo(cardFilePath(folder, c.id())).size();
    return 0;
}

// The note length that brings a card file to about kCardFileSize; -1 on a failed save.
int noteLengthFor(const QString& probeFolder, const QByteArray& key)
{
    // Three rounds of correction from a 1000-character note: if that gives a 1500-byte file, the
    // next probe uses 1200, and so on; the length never drops below 0.
    int length = 1000;
    for (int round = 0; round < 3; ++round) {
        qint64 size = 0;
        if (saveWebCard(0, length, probeFolder, key, &size) != 0)
            return -1;
        length = qMax(0, length + int(kCardFileSize - size));
    }
    return length;
}

qint64 cardFilesBytes(const QString& folder, int* count)
{
    qint64 total = 0;
    // Only files ending in .crd are counted, and the count is written even when it is zero.
    const QFileInfoList files = QDir(folder).entryInfoList({QStringLiteral("*.crd")}, QDir::Files);
    for (const QFileInfo& f : files)
        total += f.size();
    *count = files.size();
    return total;
}

// Returns the outcome from the finished signal, or one with the text "did not start" when start()
// does not return 0, in which case the loop is never entered.
SyncOutcome runVaultSync(VaultSync& sync, const SyncAccount& account, const CryptoObjects& keys, double* seconds)
{
    SyncOutcome outcome;
    outcome.text = QStringLiteral("did not start");
    QEventLoop loop;
    QObject::connect(&sync, &VaultSync::finished, &loop, [&](const SyncOutcome& o) {
        outcome = o;
        loop.quit();
    });
    QElapsedTimer t;
    t.start();
    if (sync.start(account, keys.dbkContent, keys.masterKey, keys.rs1Content) == 0)
        loop.exec();
    *seconds = t.elapsed() / 1000.0;
    while (sync.netSync()->requestsPending() && t.elapsed() < *seconds * 1000 + 5000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    return outcome;
}

// Per-card bytes are the proxy's TLS counts in each direction, compared with cardBytes / cards,
// the average card file size.
void printWire(const char* what, int cards, double seconds, const CountingProxy& proxy, qint64 cardBytes)
{
    const double up = double(proxy.toServer) / cards;
    const double down = double(proxy.toClient) / cards;
    const double file = double(cardBytes) / cards;
    std::printf("  %s: %d cards in %.2f s = %.0f cards/s, %d TCP connection(s)\n", what, cards, seconds,
                cards / seconds, int(proxy.connections));
    std::printf("    per card: %.0f bytes on the wire (TLS records, after TLS) = %.2fx the %.0f-byte card file\n",
                up + down, (up + down) / file, file);
    std::printf("      client to server %.0f, server to client %.0f\n", up, down);
}

// Both devices through VaultSync against kivo-syncd, bytes counted by a pass-through.
int runSyncd(const TestPki& pki, const QString& root)
{
    // KIVO_BENCH_SYNCD names another build of the server, to compare two.
    const QString syncd = qEnvironmentVariableIsEmpty("KIVO_BENCH_SYNCD")
                              ? QStringLiteral(KIVO_BINARY_DIR "/server/kivo-syncd")
                              : qEnvironmentVariable("KIVO_BENCH_SYNCD");
    const QString certs = root + QStringLiteral("/certs");
    QDir().mkpath(certs);
    // The test PKI's certificate and key are written as PEM files for the server's command line.
    if (!writeFile(certs + "/good.pem", pki.certPem("good")) || !writeFile(certs + "/good.key", pki.keyPem("good")))
        return 1;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), root + QStringLiteral("/syncd-home"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), root + QStringLiteral("/syncd-data"));
    env.remove(QStringLiteral("STATE_DIRECTORY"));
    const QString db = QStringLiteral("sqlite:") + root + QStringLiteral("/syncd.db");
    // Creates the account before the server runs: the sync password goes to standard input with a
    // newline, and closing the write channel ends that input.
    QProcess add;
    add.setProcessEnvironment(env);
    add.start(syncd, {QStringLiteral("adduser"), QLatin1String(kSyncUser), QStringLiteral("--db"), db});
    add.write(QByteArray(kSyncPassword) + '\n');
    add.closeWriteChannel();
    if (!add.waitForFinished(60000) || add.exitCode() != 0) {
        std::printf("kivo-syncd adduser failed: %s\n", add.readAllStandardError().constData());
        return 1;
    }
    // Lets the system pick a free loopback port, then closes the listener so the server can bind
    // that number.
    QTcpServer probe;
    if (!probe.listen(QHostAddress::LocalHost))
        return 1;
    const int port = probe.serverPort();
    probe.close();
    QProcess server;
    server.setProcessEnvironment(env);
    server.setStandardErrorFile(root + QStringLiteral("/syncd.log"));
    server.start(syncd, {QStringLiteral("serve"), QStringLiteral("--listen"), QStringLiteral("127.0.0.1:%1").arg(port),
                         QStringLiteral("--cert"), certs + "/good.pem", QStringLiteral("--key"), certs + "/good.key",
                         QStringLiteral("--db"), db});
    bool up = false;
    // Up to 300 tries of a 100 ms connect plus a 100 ms pause, so about a minute at most; the loop
    // stops at once if the process fails to start.
    for (int i = 0; i < 300 && !up && server.waitForStarted(); ++i) {
        QTcpSocket s;
        s.connectToHost(QHostAddress::LocalHost, quint16(port));
        up = s.waitForConnected(100);
        if (!up)
            QThread::msleep(100);
    }
    if (!up) {
        std::printf("kivo-syncd did not start listening\n");
        return 1;
    }
    // The clients connect to the proxy, which forwards to the server's port, so the bytes each way
    // are counted.
    CountingProxy proxy;
    if (!proxy.start(port))
        return 1;

    CryptoObjects keys;
    if (createCryptoObjects(randomBytes(1024), QLatin1String(kMasterPassword), &keys) != 0)
        return 1;
    const QString a = root + QStringLiteral("/deviceA");
    const QString b = root + QStringLiteral("/deviceB");
    QString error;
    // Both device folders get the same key files, so the two devices share one vault's keys.
    for (const QString& folder : {a, b}) {
        QDir().mkpath(folder);
        if (writeKeyFiles(folder, keys.dbkContent, keys.vkContent, keys.rs1Content, &error) != 0) {
            std::printf("key files: %s\n", qPrintable(error));
            return 1;
        }
    }
    const QByteArray storageKey = storageKeyFrom(keys.dbkContent, keys.masterKey);
    const QString probeFolder = root + QStringLiteral("/probe");
    QDir().mkpath(probeFolder);
    // Probe cards go to their own folder, so device A's folder holds only the kCards cards.
    const int noteLength = noteLengthFor(probeFolder, storageKey);
    if (noteLength < 0)
        return 1;
    for (int i = 0; i < kCards; ++i) {
        if (saveWebCard(i + 1, noteLength, a, storageKey) != 0)
            return 1;
    }
    int files = 0;
    const qint64 cardBytes = cardFilesBytes(a, &files);
    std::printf("%s (SQLite, separate process) through VaultSync, two vault folders; %d card files of %.0f "
                "bytes on average; bytes counted by a TCP pass-through between client and server:\n",
                qPrintable(syncd), files, double(cardBytes) / files);

    SyncAccount account;
    // The account points at the proxy's port, not at the server's.
    account.server = QStringLiteral("https://127.0.0.1:%1").arg(proxy.port());
    account.user = QLatin1String(kSyncUser);
    account.password = QLatin1String(kSyncPassword);
    account.caPem = pki.caPem();
    // Each device has its own appId; it is changed before device B's run.
    account.appId = QStringLiteral("QmVuY2ggZGV2aWNlIEE=");
    int rc = 0;
    double seconds = 0;
    {
        // Device A's VaultSync lives only in this block and is gone before device B starts.
        VaultSync syncA(a);
        const SyncOutcome out = runVaultSync(syncA, account, keys, &seconds);
        // The upload counts only when it is complete with exactly kCards sent.
        if (out.kind != SyncOutcome::Complete || out.sent != kCards) {
            std::printf("upload failed (%d sent): %s\n", out.sent, qPrintable(out.text));
            rc = 1;
        } else {
            printWire("upload (first sync, device A)", kCards, seconds, proxy, cardBytes);
        }
    }
    // Zeroes the byte and connection counts so the download figures start from nothing.
    proxy.reset();
    if (rc == 0) {
        account.appId = QStringLiteral("QmVuY2ggZGV2aWNlIEI=");
        VaultSync syncB(b);
        const SyncOutcome out = runVaultSync(syncB, account, keys, &seconds);
        int got = 0;
        cardFilesBytes(b, &got);
        // Success needs a complete outcome, kCards received and kCards card files actually present
        // in device B's folder.
        if (out.kind != SyncOutcome::Complete || out.writeBack.received != kCards || got != kCards) {
            std::printf("download failed (%d received, %d files): %s\n", out.writeBack.received, got,
                        qPrintable(out.text));
            rc = 1;
        } else {
            printWire("download (second device B)", kCards, seconds, proxy, cardBytes);
        }
    }
    // The proxy stops before the server is asked to end; a server still running after 15 seconds
    // is killed.
    proxy.stop();
    keys.wipe();
    server.terminate();
    if (!server.waitForFinished(15000))
        server.kill();
    return rc;
}

} // namespace

int runResponder(const TestPki& pki)
{
    std::printf("\nThe tests' HTTPS responder (in process, one event loop with the client; random %d-byte "
                "card files):\n",
                kCardFileSize);
    // Serves the same test certificate as the server run; its handler runs on this thread's event
    // loop, so its work is inside the timings.
    HttpsResponder server(pki.certPem("good"), pki.keyPem("good"));
    FakeSyncServer fake;
    fake.keepUploads = true;
    qint64 replyBytes = 0;
    // Adds each reply's body size to replyBytes, which is set back to zero before the download
    // phase.
    server.setHandler([&](const Form& f) {
        ResponderReply r = fake.answer(f);
        replyBytes += r.body.size();
        return r;
    });
    if (!server.listen(QHostAddress::LocalHost))
        return 1;
    const QUrl url(QStringLiteral("https://127.0.0.1:%1/KVOsync-dev/KVOsync.php").arg(server.serverPort()));
    QTemporaryDir dirA, dirB;

    QList<CardRecord> records;
    for (int i = 0; i < kCards; ++i) {
        // Ids are i as 32 upper-case hex digits: 255 gives 30 zeros followed by "FF".
        const QString id = QString("%1").arg(i, 32, 16, QLatin1Char('0')).toUpper();
        // Each record is built from kCardFileSize random bytes.
        records << cardRecordFromFile(id, randomBytes(kCardFileSize), 'N', true, "20260101000000", "20000101000000");
    }
    NetSync a;
    a.setSyncParameters("QXBw", "bench", "pw", "20000101000000", url, QByteArray(), QByteArray(), QByteArray(),
                        dirA.path());
    a.setCaCertificate(pki.caPem());
    double up = 0;
    if (!runSync(a, records, &up))
        return 1;
    print("  upload (first sync)", measure(server, 0, replyBytes), up, kCards);

    // The second device is offered every card the fake server stored during the upload.
    fake.cardsToSend = fake.stored;
    // Requests before this index belong to the upload and are left out of the download figures.
    const int from = server.requests.size();
    replyBytes = 0;
    NetSync b;
    b.setSyncParameters("QXBx", "bench", "pw", "20000101000000", url, QByteArray(), QByteArray(), QByteArray(),
                        dirB.path());
    b.setCaCertificate(pki.caPem());
    double down = 0;
    // An empty record list: device B has nothing of its own to send.
    if (!runSync(b, {}, &down))
        return 1;
    print("  download (second device)", measure(server, from, replyBytes), down, kCards);
    return 0;
}

int main(int argc, char** argv)
{
    // Nothing of the user's: the vaults, the server's data and any settings live here.
    QTemporaryDir root;
    if (!root.isValid())
        return 1;
    // Each variable points to a subfolder named after it in lower case, e.g. HOME to <root>/home
    // and XDG_DATA_HOME to <root>/xdg_data_home, all set before the application is created.
    for (const char* var : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
        qputenv(var, (root.path() + "/" + QString::fromLatin1(var).toLower()).toUtf8());
    QCoreApplication app(argc, argv);
    TestPki pki;
    if (!pki.make()) {
        std::printf("no test certificates: %s\n", qPrintable(pki.error()));
        return 1;
    }
    // Giving both flags runs neither part, and the exit code is 0.
    const bool responderOnly = app.arguments().contains(QStringLiteral("--responder-only"));
    const bool syncdOnly = app.arguments().contains(QStringLiteral("--syncd-only"));
    int rc = 0;
    // The results are ORed, so either part failing makes the exit code 1.
    if (!responderOnly)
        rc |= runSyncd(pki, root.path());
    if (!syncdOnly)
        rc |= runResponder(pki);
    return rc;
}
