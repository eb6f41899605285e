// Sync figures: a first sync of 1,000 cards up and a second device's download of them,
// over HTTPS on 127.0.0.1: cards per second each way, and the bytes on the wire per card
// against the card file's size, broken down. Runs against the tests' HTTPS responder
// playing a server that keeps what it receives.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrl>

#include <cstdio>

#include "crypto/randombytes.h"
#include "net/netsync.h"
#include "net/syncform.h"
#include "tests/net/fakesyncserver.h"
#include "tests/net/httpsresponder.h"
#include "tests/net/testpki.h"

namespace {

constexpr int kCards = 1000;
constexpr int kCardFileSize = 1700;

struct Wire
{
    qint64 requestHeads = 0;
    qint64 requestBodies = 0;
    qint64 cardFields = 0; // cardval as it travels, form-encoded
    qint64 replies = 0;
    int requests = 0;
};

Wire measure(const HttpsResponder& server, int from, qint64 replyBytes)
{
    Wire w;
    for (int i = from; i < server.requests.size(); ++i) {
        const RecordedRequest& r = server.requests.at(i);
        w.requestHeads += r.head.size() + 4;
        w.requestBodies += r.body.size();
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
    if (!failed.isEmpty())
        std::printf("sync failed: %s\n", qPrintable(failed.first().at(1).toString()));
    return !ok.isEmpty();
}

void print(const char* what, const Wire& w, double seconds, int cards)
{
    const double perCard = double(w.requestHeads + w.requestBodies + w.replies) / cards;
    std::printf("%s: %d cards in %.2f s = %.0f cards/s, %d requests\n", what, cards, seconds, cards / seconds,
                w.requests);
    std::printf("  per card: %.0f bytes on the wire (HTTP, before TLS) = %.2fx the %d-byte card file\n", perCard,
                perCard / kCardFileSize, kCardFileSize);
    std::printf("    request heads %.0f, request bodies %.0f (of which the card as Base64, form-encoded: %.0f),"
                " replies %.0f\n",
                double(w.requestHeads) / cards, double(w.requestBodies) / cards, double(w.cardFields) / cards,
                double(w.replies) / cards);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    TestPki pki;
    if (!pki.make()) {
        std::printf("no test certificates: %s\n", qPrintable(pki.error()));
        return 1;
    }
    HttpsResponder server(pki.certPem("good"), pki.keyPem("good"));
    FakeSyncServer fake;
    fake.keepUploads = true;
    qint64 replyBytes = 0;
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
        const QString id = QString("%1").arg(i, 32, 16, QLatin1Char('0')).toUpper();
        records << cardRecordFromFile(id, randomBytes(kCardFileSize), 'N', true, "20260101000000", "20000101000000");
    }
    NetSync a;
    a.setSyncParameters("QXBw", "bench", "pw", "20000101000000", url, QByteArray(), QByteArray(), QByteArray(),
                        dirA.path());
    a.setCaCertificate(pki.caPem());
    double up = 0;
    if (!runSync(a, records, &up))
        return 1;
    print("upload (first sync)", measure(server, 0, replyBytes), up, kCards);

    fake.cardsToSend = fake.stored;
    const int from = server.requests.size();
    replyBytes = 0;
    NetSync b;
    b.setSyncParameters("QXBx", "bench", "pw", "20000101000000", url, QByteArray(), QByteArray(), QByteArray(),
                        dirB.path());
    b.setCaCertificate(pki.caPem());
    double down = 0;
    if (!runSync(b, {}, &down))
        return 1;
    print("download (second device)", measure(server, from, replyBytes), down, kCards);
    return 0;
}
