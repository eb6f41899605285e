// The sync protocol over real HTTPS against a scripted local responder: a sound
// exchange, every way a server or the network can fail, time-outs and key takeover.

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>

#include <memory>

#include "crypto/cryptobytes.h"
#include "crypto/keyhierarchy.h"
#include "fakesyncserver.h"
#include "httpsresponder.h"
#include "net/keychange.h"
#include "net/netsync.h"
#include "testpki.h"
#include "vault/keyfiles.h"

namespace {

// Master password of the server's key set made in initTestCase; prompts in the key tests answer
// with it so the passwords match.
const QString kPassword = QStringLiteral("Sync test password 1");
const char* const kCardA = "0123456789ABCDEF0123456789ABCDEF";
const char* const kCardB = "FEDCBA9876543210FEDCBA9876543210";
// Written with toSend false, so this id must never appear in any request body.
const char* const kCardOtp = "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA";
// Id of the card the fake server hands down.
const char* const kCardServer = "5555555555555555AAAAAAAAAAAAAAAA";

// What run collected from one sync: the signal counts, plus the arguments of the first
// signalSyncFailed (class, text, server error), the first signalSyncOK (records, partial flag) and
// the first signalKeyChanged (key list).
struct Outcome
{
    int ok = 0;
    int failed = 0;
    int keyChanged = 0;
    int errorClass = 0;
    QString text;
    int serverError = 0;
    QList<CardRecord> records;
    bool partial = false;
    QList<QVariant> keys;
};

QByteArray entropy(char seed)
{
    // Each device's key set is made from one repeated character, so devices A and B differ only in
    // the seed.
    return QByteArray(1024, seed);
}

// Warnings printed during a sync: kivo-cli passes them to its user's terminal.
QStringList* g_warnings = nullptr;
// Handler installed before recordWarning; transport restores it right after the sync.
QtMessageHandler g_previousHandler = nullptr;

// Collects warnings into g_warnings while it is set, and passes every message on to the previous
// handler.
void recordWarning(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (g_warnings && type == QtWarningMsg)
        g_warnings->append(message);
    if (g_previousHandler)
        g_previousHandler(type, context, message);
}

} // namespace

class TestNetSync : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void completeSync();
    void failures_data();
    void failures();
    void serverErrorCodes_data();
    void serverErrorCodes();
    void err92GoesOnOnlyInStep22();
    void transport_data();
    void transport();
    void clockSkew_data();
    void clockSkew();
    void timeouts_data();
    void timeouts();
    void keyRetryTakesOverServerKeySet();
    void otherMasterPasswordRefused();
    void passwordPromptAnswers_data();
    void passwordPromptAnswers();

private:
    void startServer(const QString& certName);
    NetSync* makeSync();
    Outcome run(NetSync* sync, const QList<CardRecord>& records, int settleMs = 400);
    CardRecord writeCard(const QString& id, QChar command, bool toSend, const QByteArray& key);
    QByteArray folderDigest() const;
    QString logText() const;
    QList<RecordedRequest> requestsOf(const QString& oper) const;

    TestPki m_pki;
    CryptoObjects m_keys; // the key set the server holds (device A)
    // Key that device A's card files are encrypted with, derived once from A's dbk content and
    // master key.
    QByteArray m_storageKey;
    // A fresh folder for each test, so key files, cards and the log of one test never reach the
    // next.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<HttpsResponder> m_server;
    // Answers each request through the handler set in startServer; its overrides replace the
    // answer for chosen opers.
    FakeSyncServer m_fake;
    SyncTimeouts m_timeouts;
    // Invalid unless a test sets it; makeSync then gives the sync this fixed clock.
    QDateTime m_clock;
};

void TestNetSync::initTestCase()
{
    // Certificates and A's key set are built once for all tests; a failure stops the whole run
    // with openssl's message.
    QVERIFY2(m_pki.make(), qPrintable(m_pki.error()));
    QCOMPARE(createCryptoObjects(entropy('a'), kPassword, &m_keys), 0);
    m_storageKey = storageKeyFrom(m_keys.dbkContent, m_keys.masterKey);
    QCOMPARE(m_storageKey.size(), 32);
}

void TestNetSync::init()
{
    // Resetting the fake server, timeouts and clock here keeps overrides from one data row out of
    // the next.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_fake = FakeSyncServer();
    m_timeouts = SyncTimeouts();
    m_clock = QDateTime();
    startServer("good");
}

void TestNetSync::cleanup()
{
    // Destroying the responder stops it listening; the next init makes a new one on a new port.
    m_server.reset();
}

void TestNetSync::startServer(const QString& certName)
{
    // transport calls this again to change certificates; reassigning the unique_ptr destroys the
    // previous responder.
    m_server = std::make_unique<HttpsResponder>(m_pki.certPem(certName), m_pki.keyPem(certName));
    // The handler reads m_fake when a request arrives, so overrides inserted after this still
    // apply.
    m_server->setHandler([this](const Form& f) { return m_fake.answer(f); });
    QVERIFY(m_server->listen(QHostAddress::LocalHost));
}

NetSync* TestNetSync::makeSync()
{
    auto* sync = new NetSync(this);
    // The port comes from the running responder, so the URL follows any restart in startServer.
    const QUrl url(QStringLiteral("https://127.0.0.1:%1/KVOsync-dev/KVOsync.php").arg(m_server->serverPort()));
    sync->setSyncParameters("QXBwSWQ=", "alice@example.org", "s3cret+pass", "20000101000000", url, m_keys.dbkContent,
                            m_keys.masterKey, m_keys.rs1Content, m_dir->path());
    sync->setClientInfo("1.11", "Windows");
    // The client gets the test authority, which signed good, expired and otherhost but not
    // untrusted.
    sync->setCaCertificate(m_pki.caPem());
    // Tests change m_timeouts before calling makeSync, since they are handed over here.
    sync->setTimeouts(m_timeouts);
    if (m_clock.isValid())
        sync->setClock([this]() { return m_clock; });
    return sync;
}

Outcome TestNetSync::run(NetSync* sync, const QList<CardRecord>& records, int settleMs)
{
    Outcome out;
    QSignalSpy ok(sync, &NetSync::signalSyncOK);
    QSignalSpy failed(sync, &NetSync::signalSyncFailed);
    QSignalSpy keys(sync, &NetSync::signalKeyChanged);
    sync->startSync(records);
    QElapsedTimer waited;
    waited.start();
    // Polls every 20 ms until any of the three outcome signals arrives or 30 seconds pass; the
    // extra wait after it lets a second, late signal be counted so the count checks catch it.
    while (ok.count() + failed.count() + keys.count() == 0 && waited.elapsed() < 30000)
        QTest::qWait(20);
    // Late failures of the same sync must stay in the log only.
    QTest::qWait(settleMs);
    out.ok = ok.count();
    out.failed = failed.count();
    out.keyChanged = keys.count();
    // Only the first emission of each signal is read; its arguments follow the signal's parameter
    // order.
    if (!failed.isEmpty()) {
        out.errorClass = failed.first().at(0).toInt();
        out.text = failed.first().at(1).toString();
        out.serverError = failed.first().at(2).toInt();
    }
    if (!ok.isEmpty()) {
        out.records = ok.first().at(0).value<QList<CardRecord>>();
        out.partial = ok.first().at(1).toBool();
    }
    if (!keys.isEmpty())
        out.keys = keys.first();
    return out;
}

CardRecord TestNetSync::writeCard(const QString& id, QChar command, bool toSend, const QByteArray& key)
{
    // The ciphertext is random: draw until its Base64 holds "+" and "/", so the form
    // encoding is exercised on every run.
    const QByteArray plain = QByteArray("\xfb\xef\xbe\xff\xff", 5) + "<card id=\"" + id.toUtf8() + "\"/>";
    QByteArray file;
    // At most 1000 draws; if none has both characters, the last ciphertext is kept.
    for (int i = 0; i < 1000; ++i) {
        file = encryptBytes(plain, key);
        const QByteArray text = file.toBase64();
        if (text.contains('+') && text.contains('/'))
            break;
    }
    // The file is named by id with .crd, so folderDigest and the sync find it on disk.
    QFile f(QDir(m_dir->path()).filePath(id + ".crd"));
    f.open(QIODevice::WriteOnly);
    f.write(file);
    f.close();
    // The last two arguments are fixed times in the protocol's yyyyMMddHHmmss form.
    return cardRecordFromFile(id, file, command, toSend, "20260101120000", "20000101000000");
}

// Hashes the name and content of each .crd and .key file in name order, so any file the sync
// writes, removes or changes alters the digest.
QByteArray TestNetSync::folderDigest() const
{
    QCryptographicHash h(QCryptographicHash::Sha256);
    const QDir dir(m_dir->path());
    for (const QString& name : dir.entryList({"*.crd", "*.key"}, QDir::Files, QDir::Name)) {
        QFile f(dir.filePath(name));
        f.open(QIODevice::ReadOnly);
        h.addData(name.toUtf8());
        h.addData(f.readAll());
    }
    return h.result();
}

QString TestNetSync::logText() const
{
    QFile f(QDir(m_dir->path()).filePath("kvosync.log"));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

QList<RecordedRequest> TestNetSync::requestsOf(const QString& oper) const
{
    // Keeps the recorded requests whose oper field matches, in arrival order.
    QList<RecordedRequest> out;
    for (const RecordedRequest& r : m_server->requests) {
        if (r.form.value("oper") == oper)
            out << r;
    }
    return out;
}

void TestNetSync::completeSync()
{
    // A new card, a deleted card and a card not to send, plus one card queued on the server, give
    // four records back.
    const CardRecord a = writeCard(kCardA, 'N', true, m_storageKey);
    const CardRecord b = writeCard(kCardB, 'D', true, m_storageKey);
    const CardRecord otp = writeCard(kCardOtp, 'N', false, m_storageKey);
    QVERIFY(a.val().contains('+'));
    m_fake.cardsToSend << ServerCard{kCardServer, "c2VydmVyIGNhcmQ=", "12", "20260102030405", "C"};

    NetSync* sync = makeSync();
    const Outcome out = run(sync, {a, b, otp});
    QCOMPARE(out.failed, 0);
    QCOMPARE(out.ok, 1);
    QVERIFY(!out.partial);
    // Expected order: the uploaded new card marked S with the server time, the deleted card D, the
    // unsent card blank and not done, then the downloaded card.
    QCOMPARE(out.records.size(), 4);
    QCOMPARE(out.records[0].status, QChar('S'));
    QVERIFY(out.records[0].done);
    QCOMPARE(out.records[0].syncTm, m_fake.serverTime);
    QCOMPARE(out.records[1].status, QChar('D'));
    QCOMPARE(out.records[2].status, QChar(' '));
    QVERIFY(!out.records[2].done);
    QCOMPARE(out.records[3].cardId, QString(kCardServer));
    QCOMPARE(out.records[3].status, QChar('C'));
    QCOMPARE(out.records[3].command, QChar(' '));
    QCOMPARE(out.records[3].val(), QString("c2VydmVyIGNhcmQ="));
    QCOMPARE(out.records[3].size, 12);

    // Uploads: all cards but the OTP card kept local, remcards counting down.
    // They are all in flight at once, so the server may record them in either order.
    QList<RecordedRequest> uploads = requestsOf("STEP31");
    QCOMPARE(uploads.size(), 2);
    std::sort(uploads.begin(), uploads.end(), [](const RecordedRequest& x, const RecordedRequest& y) {
        return x.form.value("remcards").toInt() > y.form.value("remcards").toInt();
    });
    // remcards counts down from the number of cards uploaded, two here since the unsent card is
    // left out.
    QCOMPARE(uploads[0].form.value("remcards"), QString("2"));
    QCOMPARE(uploads[1].form.value("remcards"), QString("1"));
    QCOMPARE(uploads[0].form.value("cardval"), a.val());
    QCOMPARE(uploads[0].form.value("cardhash"), a.hash());
    QCOMPARE(uploads[0].form.value("cardsize"), QString::number(a.size));
    // A delete carries only the id and command, with no card content or size.
    QVERIFY(!uploads[1].form.contains("cardval"));
    QVERIFY(!uploads[1].form.contains("cardsize"));
    QCOMPARE(uploads[1].form.value("cardcommand"), QString("D"));
    for (const RecordedRequest& r : m_server->requests) {
        QVERIFY2(!r.body.contains('+'), r.body.constData()); // "+" always travels as %2B
        QVERIFY(!r.body.contains(kCardOtp));
        QVERIFY(r.head.contains("User-Agent: KVO Desktop HTTP requestor"));
        QVERIFY(r.head.contains("application/x-www-form-urlencoded;charset=utf-8"));
        // Every request in one sync repeats the first request's transaction id.
        QCOMPARE(r.form.value("trid"), m_server->requests.first().form.value("trid"));
        QCOMPARE(r.form.value("protover"), QString("2.3"));
    }
    // The "+" in the password survives the form encoding and decoding.
    QCOMPARE(m_server->requests.first().form.value("pwd"), QString("s3cret+pass"));
    const QString trid = m_server->requests.first().form.value("trid");
    QVERIFY(QRegularExpression("^[0-9]{17,25}$").match(trid).hasMatch());

    // The downloaded card was acknowledged; the close came last.
    const QList<RecordedRequest> downloads = requestsOf("STEP41");
    // Two STEP41 requests: the first fetches the card, the second carries its acknowledgement.
    QCOMPARE(downloads.size(), 2);
    QCOMPARE(downloads[1].form.value("ack-command"), QString("S"));
    QCOMPARE(downloads[1].form.value("ack-cardid"), QString(kCardServer));
    QCOMPARE(m_server->requests.last().form.value("oper"), QString("STEP51"));

    // The log begins with app id, transaction id, client version and platform, and must hold
    // neither the password, the user name nor card content.
    const QString log = logText();
    QVERIFY(log.contains("|Sync OK: 4 cards synced\n"));
    QVERIFY(log.startsWith("QXBwSWQ=|" + trid + "|1.11|Windows|"));
    QVERIFY(!log.contains("s3cret"));
    QVERIFY(!log.contains("alice"));
    QVERIFY(!log.contains(a.val().left(20)));
    delete sync;
}

void TestNetSync::failures_data()
{
    // Each row scripts a bad answer to one oper and lists what the sync must signal and which
    // err_code its STEP91 report carries.
    QTest::addColumn<QString>("oper");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<int>("errorClass");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("serverError");
    QTest::addColumn<int>("reportCode");

    const auto x = &FakeSyncServer::xml;
    const QString now = QDateTime::currentDateTimeUtc().toString("yyyyMMddHHmmss");
    QTest::newRow("step12 malformed xml") << "STEP11" << QByteArray("<KVOsync><oper>STEP12</oper><err>0") << -100
                                          << "Sync server error (communication aborted)" << -100 << 66;
    QTest::newRow("step12 wrong root") << "STEP11" << QByteArray("<Other><oper>STEP12</oper><err>0</err></Other>")
                                       << -100 << "Sync server error (communication aborted)" << -100 << 66;
    QTest::newRow("step12 wrong oper") << "STEP11" << x({{"oper", "STEP22"}, {"err", "0"}}) << -100
                                       << "Sync server error (communication aborted)" << -100 << 66;
    // A document type with an entity declaration is refused like broken XML.
    QTest::newRow("step12 entity declaration")
        << "STEP11"
        << QByteArray("<!DOCTYPE KVOsync [<!ENTITY e \"x\">]><KVOsync><oper>STEP12</oper><err>0</err>"
                      "</KVOsync>")
        << -100 << "Sync server error (communication aborted)" << -100 << 66;
    // A STEP12 without a challenge, or without a server time in yyyyMMddHHmmss form, is refused
    // with class -400.
    QTest::newRow("step12 no challenge") << "STEP11" << x({{"oper", "STEP12"}, {"err", "0"}, {"currtmsrv", now}})
                                         << -400 << "Server error (bad challenge)" << -400 << 8;
    QTest::newRow("step12 no timestamp") << "STEP11" << x({{"oper", "STEP12"}, {"err", "0"}, {"challenge", "abc"}})
                                         << -400 << "Server error (no timestamp)" << -400 << 8;
    QTest::newRow("step12 malformed timestamp")
        << "STEP11" << x({{"oper", "STEP12"}, {"err", "0"}, {"challenge", "abc"}, {"currtmsrv", "2026-01-01 10:00"}})
        << -400 << "Server error (no timestamp)" << -400 << 8;
    QTest::newRow("step22 malformed xml") << "STEP21" << QByteArray("not xml at all") << -100
                                          << "Sync server error (communication aborted)" << -100 << 66;
    QTest::newRow("step22 no RS1") << "STEP21" << x({{"oper", "STEP22"}, {"ackresponse", "1"}, {"ackresponsekk", "1"}})
                                   << -100 << "Sync error: server error" << -400 << 8;
    QTest::newRow("step22 corrupted RS1")
        << "STEP21" << x({{"oper", "STEP22"}, {"ackresponse", "1"}, {"ackresponsekk", "1"}, {"RS1", "%%%"}}) << -100
        << "Sync error: server error" << -400 << 8;
    QTest::newRow("step22 no encDBRRK") << "STEP21"
                                        << x({{"oper", "STEP22"}, {"ackresponse", "1"}, {"ackresponsekk", "0"}}) << -100
                                        << "Sync error: server error" << -400 << 8;
    // Key material with ackresponsekk 0 fails as a key error when no password prompt has been set,
    // and the report carries code 0.
    QTest::newRow("step22 keys without retry")
        << "STEP21" << x({{"oper", "STEP22"}, {"ackresponse", "1"}, {"ackresponsekk", "0"}, {"encDBRRK", "QUJDRA=="}})
        << -400 << "Sync error: key error" << -400 << 0;
    QTest::newRow("step32 malformed xml")
        << "STEP31" << QByteArray("<KVOsync>") << -100 << "Sync server error (communication aborted)" << -400 << 66;
    QTest::newRow("step32 wrong oper")
        << "STEP31" << x({{"oper", "STEP42"}, {"err", "0"}, {"ack-cardid", kCardA}, {"ack-command", "S"}}) << -100
        << "Server error (wrong OPER)" << -400 << 69;
    // An acknowledgement for a card that was never uploaded names that id in the text.
    QTest::newRow("step32 unknown card") << "STEP31"
                                         << x({{"oper", "STEP32"},
                                               {"ack-cardid", "99999999999999999999999999999999"},
                                               {"ack-command", "S"},
                                               {"ack-tm", now}})
                                         << -100
                                         << "STEP 32 Server error (unknown card: 99999999999999999999999999999999)"
                                         << -400 << -300;
    QTest::newRow("step32 malformed timestamp")
        << "STEP31" << x({{"oper", "STEP32"}, {"ack-cardid", kCardA}, {"ack-command", "S"}, {"ack-tm", "2026"}}) << -100
        << "STEP 32 Server error (malformed timestamp)" << -400 << 8;
    QTest::newRow("step32 empty ack") << "STEP31" << x({{"oper", "STEP32"}, {"ack-cardid", kCardA}}) << -100
                                      << "STEP 32 Server error (empty ack)" << -400 << 8;
    QTest::newRow("step32 wrong status") << "STEP31"
                                         << x({{"oper", "STEP32"}, {"ack-cardid", kCardA}, {"ack-command", "Q"}})
                                         << -100 << "STEP 32 Server error (wrong status)" << -400 << 8;
    // app-card-warning turns an otherwise good acknowledgement into a request to update, class
    // -30.
    QTest::newRow("step32 newer app needed")
        << "STEP31"
        << x({{"oper", "STEP32"}, {"ack-cardid", kCardA}, {"ack-command", "S"}, {"app-card-warning", "1141"}}) << -30
        << "STEP32 error. Try updating the application to a newer version" << -400 << 0;
    QTest::newRow("step32 unmanaged card error")
        << "STEP31" << x({{"oper", "STEP32"}, {"ack-cardid", kCardA}, {"ack-command", "E"}, {"ack-err", "999"}}) << -400
        << "STEP31 internal error" << -400 << 1;
    QTest::newRow("step42 wrong oper") << "STEP41" << x({{"oper", "STEP32"}, {"err", "0"}, {"remcards", "0"}}) << -100
                                       << "Server error (wrong OPER)" << -400 << 69;
    QTest::newRow("step42 empty card id")
        << "STEP41" << x({{"oper", "STEP42"}, {"remcards", "3"}}) << -100 << "Server error (no card)" << -400 << 72;
    // A card id that is a relative path must be refused before anything is written; failures
    // checks this through the unchanged folder digest.
    QTest::newRow("step42 card id naming a path") << "STEP41"
                                                  << x({{"oper", "STEP42"},
                                                        {"cardid", "../../.ssh/authorized_keys"},
                                                        {"val", "QUJD"},
                                                        {"size", "3"},
                                                        {"tm", now}})
                                                  << -100 << "Server error (bad card id)" << -400 << 72;
    QTest::newRow("step42 malformed xml") << "STEP41" << QByteArray("<KVOsync><oper>") << -100
                                          << "Sync server error (communication aborted)" << -400 << 66;
}

void TestNetSync::failures()
{
    QFETCH(QString, oper);
    QFETCH(QByteArray, reply);
    QFETCH(int, errorClass);
    QFETCH(QString, text);
    QFETCH(int, serverError);
    QFETCH(int, reportCode);

    const CardRecord a = writeCard(kCardA, 'N', true, m_storageKey);
    // The override answers every request with that oper, repeats included.
    m_fake.overrides.insert(oper, [reply](const Form&) { return ResponderReply{reply}; });
    // Taken after the card is written, so only changes made by the sync show.
    const QByteArray before = folderDigest();
    NetSync* sync = makeSync();
    const Outcome out = run(sync, {a});
    QCOMPARE(out.ok, 0);
    QCOMPARE(out.failed, 1);
    QCOMPARE(out.errorClass, errorClass);
    QCOMPARE(out.text, text);
    QCOMPARE(out.serverError, serverError);
    QCOMPARE(folderDigest(), before);
    // Each failure leaves a log line ending in "class = text".
    QVERIFY2(logText().contains(QString::number(errorClass) + " = " + text + "\n"), qPrintable(logText()));
    // The STEP91 report may arrive after the failure signal, so QTRY_VERIFY keeps checking until
    // it is recorded or the wait runs out.
    QTRY_VERIFY(!requestsOf("STEP91").isEmpty());
    QCOMPARE(requestsOf("STEP91").first().form.value("err_code"), QString::number(reportCode));
    delete sync;
}

void TestNetSync::serverErrorCodes_data()
{
    // Each err code from STEP12 maps to a class and user text; 120 and 1120 quote the server's
    // errmsg, and codes such as 5 or 1121 become internal errors naming the code.
    QTest::addColumn<int>("err");
    QTest::addColumn<int>("errorClass");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("reportCode");
    const QString credentials =
        "Sync error: bad sync user/password. Please check the user name and password of your sync account";
    QTest::newRow("18") << 18 << -30 << "Protocol error" << 0;
    QTest::newRow("69") << 69 << -30 << "Protocol error" << 0;
    QTest::newRow("1161") << 1161 << -30 << "Protocol error" << 0;
    QTest::newRow("19") << 19 << -100 << "Server busy" << 0;
    QTest::newRow("65") << 65 << -2 << "User data have been deleted" << 0;
    QTest::newRow("67") << 67 << -100 << "Server error" << 1;
    QTest::newRow("70") << 70 << -20 << "Sync error: device time is too different from server time" << 0;
    QTest::newRow("71") << 71 << -21 << "Sync error: last sync date/time is wrong" << 0;
    QTest::newRow("72") << 72 << -300 << "Sync error: bad card" << 0;
    QTest::newRow("77") << 77 << -300 << "Sync error: wrong number of cards" << 0;
    QTest::newRow("78") << 78 << -100 << "Sync error: wrong transaction ID" << 0;
    QTest::newRow("79") << 79 << -30 << "Sync error: unsupported protocol. Please update the application" << 0;
    QTest::newRow("80") << 80 << -5 << "Sync error: already connected. Please wait 30s before retrying" << 0;
    QTest::newRow("81") << 81 << -30 << "Sync error: wrong operation" << 0;
    QTest::newRow("90") << 90 << -3 << credentials << 0;
    QTest::newRow("91") << 91 << -3 << credentials << 0;
    QTest::newRow("100") << 100 << -30 << "Sync error: missing parameter" << 0;
    QTest::newRow("101") << 101 << -20 << "Sync error: wrong time" << 0;
    QTest::newRow("1122") << 1122 << -100 << "Sync error: server error" << 0;
    QTest::newRow("1131") << 1131 << -100 << "Sync error: transaction error" << 0;
    QTest::newRow("1171") << 1171 << -30 << "Bad application version" << 0;
    QTest::newRow("120") << 120 << -100 << "Sync error from server: the server says no" << 1;
    QTest::newRow("1120") << 1120 << -100 << "Sync error from server: the server says no" << 1;
    QTest::newRow("1121") << 1121 << -400 << "Internal error: error code=1121" << 1;
    QTest::newRow("5") << 5 << -400 << "Internal error: error code=5" << 1;
}

void TestNetSync::serverErrorCodes()
{
    QFETCH(int, err);
    QFETCH(int, errorClass);
    QFETCH(QString, text);
    QFETCH(int, reportCode);
    // Every STEP11 gets a STEP12 with the row's code and an errmsg, which rows that quote the
    // server see as "the server says no".
    m_fake.overrides.insert("STEP11", [err](const Form&) {
        return ResponderReply{
            FakeSyncServer::xml({{"oper", "STEP12"}, {"err", QString::number(err)}, {"errmsg", "the server says no"}})};
    });
    NetSync* sync = makeSync();
    const Outcome out = run(sync, {});
    QCOMPARE(out.failed, 1);
    QCOMPARE(out.ok, 0);
    QCOMPARE(out.errorClass, errorClass);
    QCOMPARE(out.text, text);
    QCOMPARE(out.serverError, err);
    QVERIFY(logText().contains(QString::number(errorClass) + " = " + text));
    QTRY_VERIFY(!requestsOf("STEP91").isEmpty());
    QCOMPARE(requestsOf("STEP91").first().form.value("err_code"), QString::number(reportCode));
    // An error at STEP12 ends the sync before any STEP21 is sent.
    QVERIFY(requestsOf("STEP21").isEmpty());
    delete sync;
}

void TestNetSync::err92GoesOnOnlyInStep22()
{
    // Code 92 in STEP22 must not stop the sync, while the same code in STEP32 fails it with a
    // wrong-response error; one NetSync runs both syncs.
    const CardRecord a = writeCard(kCardA, 'N', true, m_storageKey);
    m_fake.overrides.insert("STEP21", [](const Form&) {
        return ResponderReply{
            FakeSyncServer::xml({{"oper", "STEP22"}, {"err", "92"}, {"ackresponse", "0"}, {"ackresponsekk", "0"}})};
    });
    NetSync* sync = makeSync();
    Outcome out = run(sync, {a});
    QCOMPARE(out.ok, 1);
    QCOMPARE(out.failed, 0);

    m_fake.overrides.insert("STEP31", [](const Form&) {
        return ResponderReply{FakeSyncServer::xml({{"oper", "STEP32"}, {"err", "92"}})};
    });
    out = run(sync, {a});
    QCOMPARE(out.ok, 0);
    QCOMPARE(out.failed, 1);
    QCOMPARE(out.errorClass, -400);
    QCOMPARE(out.text, QString("STEP32 internal error (wrong Response)"));
    delete sync;
}

void TestNetSync::transport_data()
{
    QTest::addColumn<QString>("cert");
    QTest::addColumn<int>("mode"); // 0 answer, 1 close, 2 slow but in time, 3 close uploads in flight
    QTest::addColumn<int>("errorClass");
    QTest::addColumn<QString>("textStart");
    QTest::addColumn<QString>("textHas");

    // TLS refusals are class -250, with text starting "SSL error: " and naming the cause; a
    // dropped connection is class -200.
    QTest::newRow("untrusted issuer") << "untrusted" << 0 << -250 << "SSL error: "
                                      << "issuer";
    QTest::newRow("expired") << "expired" << 0 << -250 << "SSL error: "
                             << "expired";
    QTest::newRow("another host") << "otherhost" << 0 << -250 << "SSL error: "
                                  << "host name";
    QTest::newRow("connection closed") << "good" << 1 << -200 << "Network error "
                                       << "";
    QTest::newRow("slow answer") << "good" << 2 << 0 << ""
                                 << "";
    QTest::newRow("connection closed, uploads in flight") << "good" << 3 << -200 << "Network error "
                                                          << "";
}

void TestNetSync::transport()
{
    QFETCH(QString, cert);
    QFETCH(int, mode);
    QFETCH(int, errorClass);
    QFETCH(QString, textStart);
    QFETCH(QString, textHas);

    // Replaces init's server with one presenting the row's certificate.
    startServer(cert);
    // Mode 1 closes the connection on STEP21 without an answer.
    if (mode == 1)
        m_fake.overrides.insert("STEP21", [](const Form&) { return ResponderReply{QByteArray(), 0, true}; });
    // Mode 2 answers STEP21 after 1.5 s, inside the 5 s step timeout set below, so the sync must
    // succeed.
    if (mode == 2) {
        m_fake.overrides.insert("STEP21", [](const Form&) {
            return ResponderReply{
                FakeSyncServer::xml({{"oper", "STEP22"}, {"err", "0"}, {"ackresponse", "0"}, {"ackresponsekk", "0"}}),
                1500};
        });
    }
    QList<CardRecord> records;
    // Mode 3 uploads 12 cards with ids 0 to 11 padded to 32 uppercase hex digits, and every STEP31
    // connection is dropped while many are in flight.
    if (mode == 3) {
        m_fake.overrides.insert("STEP31", [](const Form&) { return ResponderReply{QByteArray(), 0, true}; });
        for (int i = 0; i < 12; ++i)
            records << writeCard(QStringLiteral("%1").arg(i, 32, 16, QLatin1Char('0')).toUpper(), ' ', true,
                                 m_storageKey);
    }
    m_timeouts.stepMs = 5000;
    NetSync* sync = makeSync();
    QStringList warnings;
    g_warnings = &warnings;
    // Warnings are captured only while the sync runs, and the previous handler is back before any
    // check can fail the test.
    g_previousHandler = qInstallMessageHandler(recordWarning);
    const Outcome out = run(sync, records, 800);
    qInstallMessageHandler(g_previousHandler);
    g_warnings = nullptr;
    // The replies that failed with the connection are not aborted again (Qt warns then).
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
    if (errorClass == 0) {
        QCOMPARE(out.failed, 0);
        QCOMPARE(out.ok, 1);
    } else {
        QCOMPARE(out.ok, 0);
        QCOMPARE(out.failed, 1);
        QCOMPARE(out.errorClass, errorClass);
        QVERIFY2(out.text.startsWith(textStart), qPrintable(out.text));
        QVERIFY2(out.text.contains(textHas, Qt::CaseInsensitive), qPrintable(out.text));
        // Transport failures carry -400 where a server code would go.
        QCOMPARE(out.serverError, -400);
        const QString log = logText();
        QVERIFY(log.contains(QString::number(errorClass) + " = " + out.text));
        // A TLS failure is followed by the reply's network error: logged, not signalled again.
        if (errorClass == -250)
            QVERIFY2(log.count("\n") >= 2, qPrintable(log));
    }
    delete sync;
}

void TestNetSync::clockSkew_data()
{
    // Two hours either way is accepted and one second more is refused, so both bounds are
    // inclusive.
    QTest::addColumn<int>("offsetSeconds");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("2 h ahead") << 7200 << true;
    QTest::newRow("2 h behind") << -7200 << true;
    QTest::newRow("2 h 1 s ahead") << 7201 << false;
    QTest::newRow("2 h 1 s behind") << -7201 << false;
}

void TestNetSync::clockSkew()
{
    QFETCH(int, offsetSeconds);
    QFETCH(bool, accepted);
    // A fixed client clock and a server time offset from it make the skew exact to the second:
    // 7201 gives a server time of 14:00:01 against a client time of 12:00:00.
    m_clock = QDateTime(QDate(2026, 3, 1), QTime(12, 0, 0), Qt::UTC);
    m_fake.serverTime = m_clock.addSecs(offsetSeconds).toString("yyyyMMddHHmmss");
    NetSync* sync = makeSync();
    const Outcome out = run(sync, {});
    if (accepted) {
        QCOMPARE(out.ok, 1);
        QCOMPARE(out.failed, 0);
    } else {
        QCOMPARE(out.ok, 0);
        QCOMPARE(out.failed, 1);
        QCOMPARE(out.errorClass, -20);
        QCOMPARE(out.text, QString("Sync error: device time is too much different from server time"));
        QCOMPARE(out.serverError, -20);
        // A refused skew ends the sync before STEP21 is sent.
        QVERIFY(requestsOf("STEP21").isEmpty());
        QVERIFY(logText().contains("|-20 = Sync error: device time is too much different from server time"));
    }
    delete sync;
}

void TestNetSync::timeouts_data()
{
    // Each row names the oper at which the server goes silent, how many uploads it answers first
    // and how many server cards it holds; failText is empty for rows that end as a partial
    // success, and logLine must appear in the log.
    QTest::addColumn<QString>("silentOper");
    QTest::addColumn<int>("answeredUploads"); // STEP31 requests answered before the silence
    QTest::addColumn<int>("serverCards");
    QTest::addColumn<bool>("partial");
    QTest::addColumn<QString>("failText");
    QTest::addColumn<QString>("logLine");

    QTest::newRow("never answers") << "STEP11" << 0 << 0 << false << "Sync timeout"
                                   << "-500 = Sync timeout";
    QTest::newRow("silent after log-in") << "STEP21" << 0 << 0 << false << "Sync timeout"
                                         << "-500 = Sync timeout";
    QTest::newRow("upload, one card acknowledged") << "STEP31" << 1 << 0 << true << ""
                                                   << "Sync timeout (st31). Partial sync completed: 1 cards synced";
    QTest::newRow("upload, nothing acknowledged") << "STEP31" << 0 << 0 << false << "Sync timeout"
                                                  << "-500 = Sync timeout";
    QTest::newRow("download, one card received") << "STEP41" << 2 << 1 << true << ""
                                                 << "Sync timeout st41). Partial sync completed: 2 cards synced";
    QTest::newRow("close unanswered") << "STEP51" << 2 << 0 << true << ""
                                      << "Sync timeout. Partial sync: 2 cards synced";
}

void TestNetSync::timeouts()
{
    QFETCH(QString, silentOper);
    QFETCH(int, answeredUploads);
    QFETCH(int, serverCards);
    QFETCH(bool, partial);
    QFETCH(QString, failText);
    QFETCH(QString, logLine);

    const CardRecord a = writeCard(kCardA, 'N', true, m_storageKey);
    const CardRecord b = writeCard(kCardB, 'C', true, m_storageKey);
    // A sound server answers until the silent step; from there it says nothing.
    auto inner = std::make_shared<FakeSyncServer>();
    for (int i = 0; i < serverCards + 1; ++i)
        inner->cardsToSend << ServerCard{kCardServer, "QUJD", "3", "20260102030405", "C"};
    auto answered = std::make_shared<int>(0);
    // The inner server and the counter sit behind shared_ptr, so every copy of this lambda sees
    // the same state across calls.
    m_fake.overrides.insert(silentOper, [silentOper, inner, answered, answeredUploads](const Form& f) {
        // For STEP31 the first answeredUploads uploads get sound answers and later ones none.
        if (silentOper == "STEP31" && (*answered)++ < answeredUploads)
            return inner->answer(f);
        // For STEP41 requests without an acknowledgement are answered; the first one carrying
        // ack-command gets nothing.
        if (silentOper == "STEP41" && f.value("ack-command").isEmpty())
            return inner->answer(f);
        ResponderReply never;
        never.never = true;
        return never;
    });
    // Every step timeout is 0.7 s, so each row ends well inside run's 30 s wait.
    m_timeouts.stepMs = 700;
    m_timeouts.step31MinMs = 700;
    m_timeouts.step31MaxMs = 700;
    m_timeouts.step41Ms = 700;
    const QByteArray before = folderDigest();
    NetSync* sync = makeSync();
    const Outcome out = run(sync, {a, b});
    // Exactly one outcome signal: either a failure or a success, possibly partial.
    QCOMPARE(out.ok + out.failed, 1);
    QCOMPARE(out.failed == 1, !failText.isEmpty());
    if (out.failed) {
        QCOMPARE(out.errorClass, -500);
        QCOMPARE(out.text, failText);
        QCOMPARE(out.serverError, 0);
    } else {
        QCOMPARE(out.partial, partial);
    }
    QVERIFY2(logText().contains(logLine), qPrintable(logText()));
    // No row may change any card or key file, partial syncs included.
    QCOMPARE(folderDigest(), before);
    QTRY_VERIFY(!requestsOf("STEP91").isEmpty());
    // Every timeout is reported in STEP91 with err_code 1.
    QCOMPARE(requestsOf("STEP91").first().form.value("err_code"), QString("1"));
    delete sync;
}

void TestNetSync::keyRetryTakesOverServerKeySet()
{
    // Device B: its own key files, the same master password, one card of its own.
    CryptoObjects b;
    QCOMPARE(createCryptoObjects(entropy('b'), kPassword, &b), 0);
    const QByteArray storageB = storageKeyFrom(b.dbkContent, b.masterKey);
    QCOMPARE(writeKeyFiles(m_dir->path(), b.dbkContent, b.vkContent, b.rs1Content, nullptr), 0);
    writeCard(kCardA, 'N', true, storageB);

    // The server holds A's keys: it accepts the master-key proof only when made with A's master key.
    m_fake.overrides.insert("STEP21", [this](const Form& f) {
        const QString challenge = "Q2hhbGxlbmdlIHRleHQ=";
        // responsekk matches only when made with A's master key, so B's first attempt gets
        // ackresponsekk 1 and only the retry receives encDBRRK.
        const bool kkOk = f.value("responsekk") == challengeDigest(challenge, m_keys.masterKey);
        QList<QPair<QString, QString>> e{{"oper", "STEP22"}, {"err", "0"}, {"ackresponse", "1"}};
        e << qMakePair(QString("ackresponsekk"), QString(kkOk ? "0" : "1"));
        e << qMakePair(QString("RS1"), QString::fromLatin1(m_keys.rs1Content.toBase64()));
        if (kkOk)
            e << qMakePair(QString("encDBRRK"), QString::fromLatin1(m_keys.dbkContent.toBase64()));
        return ResponderReply{FakeSyncServer::xml(e)};
    });
    NetSync* sync = makeSync();
    // Replaces the parameters makeSync set with B's keys; the folder already holds B's key files
    // and card.
    sync->setSyncParameters(
        "QXBwSWQ=", "alice", "pw", "20000101000000",
        QUrl(QStringLiteral("https://127.0.0.1:%1/KVOsync-dev/KVOsync.php").arg(m_server->serverPort())), b.dbkContent,
        b.masterKey, b.rs1Content, m_dir->path());
    int asked = 0;
    sync->setPasswordPrompt([&asked](QString* pw) {
        ++asked;
        *pw = kPassword;
        return true;
    });
    const Outcome out = run(sync, {});
    QCOMPARE(asked, 1);
    QCOMPARE(out.ok, 0);
    QCOMPARE(out.failed, 0);
    QCOMPARE(out.keyChanged, 1);
    // The signalled keys are A's dbk, master key, vk and RS1, in that order.
    QCOMPARE(out.keys.at(0).toByteArray(), m_keys.dbkContent);
    QCOMPARE(out.keys.at(1).toByteArray(), m_keys.masterKey);
    QCOMPARE(out.keys.at(2).toByteArray(), m_keys.vkContent);
    QCOMPARE(out.keys.at(3).toByteArray(), m_keys.rs1Content);
    // Two STEP21 requests: B's own attempt and the retry, which sends A's RS1.
    QCOMPARE(requestsOf("STEP21").size(), 2);
    QCOMPARE(requestsOf("STEP21").at(1).form.value("RS1"), QString::fromLatin1(m_keys.rs1Content.toBase64()));
    QCOMPARE(requestsOf("STEP91").last().form.value("err_descr"), QString("Will reconnect soon"));

    // Nothing is written until the caller applies the change; then B's card opens under A's keys.
    QCOMPARE(sync->stagedCards().size(), 1);
    QString error;
    // applyKeyChange writes the new key files and the staged cards, returning 0 on success.
    QCOMPARE(applyKeyChange(m_dir->path(), sync->stagedCards(), out.keys.at(0).toByteArray(),
                            out.keys.at(2).toByteArray(), out.keys.at(3).toByteArray(), &error),
             0);
    QByteArray mk;
    QCOMPARE(unlockMasterKey(kPassword, readKeyFile(m_dir->path(), kRsFileName),
                             readKeyFile(m_dir->path(), kVkFileName), &mk),
             0);
    // The storage key rebuilt from the written files and the password equals A's, so the card B
    // wrote now decrypts under it.
    const QByteArray storage = storageKeyFrom(readKeyFile(m_dir->path(), kDbkFileName), mk);
    QCOMPARE(storage, m_storageKey);
    QFile card(QDir(m_dir->path()).filePath(QString(kCardA) + ".crd"));
    QVERIFY(card.open(QIODevice::ReadOnly));
    QVERIFY(decryptBytes(card.readAll(), storage).contains(kCardA));

    // A switch cut short is finished by the next one: cards already under the new key stay.
    QHash<QString, QByteArray> again;
    // Staging again from B's storage key to A's still yields one entry, for the card already
    // converted.
    QCOMPARE(stageReencryptedCards(m_dir->path(), storageB, m_storageKey, &again), 0);
    QCOMPARE(again.size(), 1);
    delete sync;
}

void TestNetSync::otherMasterPasswordRefused()
{
    // Every STEP21 is answered with a refused master-key proof and A's RS1; a prompt answering
    // with another password must fail with class -10 and leave every file as it was.
    const CardRecord a = writeCard(kCardA, 'N', true, m_storageKey);
    m_fake.overrides.insert("STEP21", [this](const Form&) {
        return ResponderReply{FakeSyncServer::xml({{"oper", "STEP22"},
                                                   {"err", "0"},
                                                   {"ackresponse", "1"},
                                                   {"ackresponsekk", "1"},
                                                   {"RS1", QString::fromLatin1(m_keys.rs1Content.toBase64())}})};
    });
    NetSync* sync = makeSync();
    int asked = 0;
    sync->setPasswordPrompt([&asked](QString* pw) {
        ++asked;
        *pw = QStringLiteral("Another password 2");
        return true;
    });
    const QByteArray before = folderDigest();
    Outcome out = run(sync, {a});
    QCOMPARE(out.failed, 1);
    QCOMPARE(out.errorClass, -10);
    QCOMPARE(out.text, QString("Sync error: MP different between devices"));
    QCOMPARE(asked, 1);
    QCOMPARE(folderDigest(), before);
    // Asked at most once per run of the program.
    out = run(sync, {a});
    QCOMPARE(out.failed, 1);
    // The second run does not prompt again and fails as an internal error.
    QCOMPARE(out.errorClass, -400);
    QCOMPARE(out.text, QString("Sync error: internal error"));
    QCOMPARE(asked, 1);
    delete sync;
}

void TestNetSync::passwordPromptAnswers_data()
{
    QTest::addColumn<bool>("accept");
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("errorClass");
    QTest::addColumn<QString>("text");
    // A cancelled prompt, an empty password and a two-character password each fail with their own
    // class and text.
    QTest::newRow("cancelled") << false << "" << -8 << "Sync error: user did not supply the Master Password";
    QTest::newRow("empty") << true << "" << -10 << "Sync error: MP not supplied";
    QTest::newRow("too short to derive") << true << "ab" << -400 << "Sync error: internal error";
}

void TestNetSync::passwordPromptAnswers()
{
    QFETCH(bool, accept);
    QFETCH(QString, password);
    QFETCH(int, errorClass);
    QFETCH(QString, text);
    // STEP21 is overridden to refuse the master-key proof, so every row reaches the prompt.
    m_fake.ackResponse = 1;
    m_fake.overrides.insert("STEP21", [this](const Form&) {
        return ResponderReply{FakeSyncServer::xml({{"oper", "STEP22"},
                                                   {"ackresponse", "1"},
                                                   {"ackresponsekk", "1"},
                                                   {"RS1", QString::fromLatin1(m_keys.rs1Content.toBase64())}})};
    });
    NetSync* sync = makeSync();
    sync->setPasswordPrompt([accept, password](QString* pw) {
        *pw = password;
        return accept;
    });
    const Outcome out = run(sync, {});
    QCOMPARE(out.failed, 1);
    QCOMPARE(out.errorClass, errorClass);
    QCOMPARE(out.text, text);
    QTRY_VERIFY(!requestsOf("STEP91").isEmpty());
    // Each refused prompt answer is reported in STEP91 with err_code 1.
    QCOMPARE(requestsOf("STEP91").first().form.value("err_code"), QString("1"));
    delete sync;
}

QTEST_MAIN(TestNetSync)
#include "tst_netsync.moc"
