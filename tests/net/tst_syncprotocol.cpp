// The pure parts of the sync client: form encoding, request forms, reply reading,
// the server-error table, the upload timer and the sync log.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "net/cardrecord.h"
#include "net/netsync.h"
#include "net/syncerrors.h"
#include "net/syncform.h"
#include "net/synclog.h"
#include "net/syncreply.h"

class TestSyncProtocol : public QObject
{
    Q_OBJECT

private slots:
    // Each row pairs a raw value with the exact bytes expected for a single field named k, so the
    // rows pin down which characters are escaped and how.
    void formEncoding_data();
    void formEncoding();
    void transactionId();
    void deletedCardCarriesNoContent();
    void replyReading_data();
    void replyReading();
    void rangeRowComesFirst();
    void uploadTimer_data();
    void uploadTimer();
    void cardIds_data();
    void cardIds();
    void logRotation_data();
    void logRotation();
    void logLineStaysOneLine();
};

void TestSyncProtocol::formEncoding_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("encoded");
    // A plus sign must be escaped, or a server decoding the form would read it back as a space.
    QTest::newRow("plus") << "a+b" << QByteArray("k=a%2Bb");
    // Base64 text uses plus, slash and equals, and all three are escaped, so a Base64 value
    // reaches the server unchanged.
    QTest::newRow("base64") << "+/9=" << QByteArray("k=%2B%2F9%3D");
    // The percent sign itself is escaped, so text that already looks like an escape is sent as
    // written and not decoded a second time.
    QTest::newRow("percent stays a percent") << "100%41" << QByteArray("k=100%2541");
    // Space becomes %20, not a plus, and the ampersand and equals sign are escaped so a value
    // cannot end its field or start a new one.
    QTest::newRow("space and ampersand") << "a b&c=d" << QByteArray("k=a%20b%26c%3Dd");
    // Non-ASCII text is escaped byte by byte from its UTF-8 form: one character gives two escapes
    // here.
    QTest::newRow("utf-8") << QString::fromUtf8("é") << QByteArray("k=%C3%A9");
}

void TestSyncProtocol::formEncoding()
{
    QFETCH(QString, value);
    QFETCH(QByteArray, encoded);
    // encodeForm takes a list of key and value pairs and returns the joined body, with the key
    // written before an equals sign.
    QCOMPARE(encodeForm({{"k", value}}), encoded);
}

void TestSyncProtocol::transactionId()
{
    const QByteArray random("\x00\x00\x00\xff\x01\x00\xff\xff", 8);
    // 0 % 255, 255 % 255, 256 % 255, 65535 % 255
    QCOMPARE(makeTransactionId(1700000000123, random), QString("1700000000123"
                                                               "0"
                                                               "0"
                                                               "1"
                                                               "0"));
    // With fewer than eight random bytes no id is built and the result is empty.
    QVERIFY(makeTransactionId(1, QByteArray(7, 'x')).isEmpty());
}

void TestSyncProtocol::deletedCardCarriesNoContent()
{
    SyncIdentity id{"app", "user", "pwd", "trid", "resp"};
    // The card is built with command 'd'; the test name treats this as a deleted card, whose form
    // must stop at the card's metadata.
    CardRecord r =
        cardRecordFromFile("0123456789ABCDEF0123456789ABCDEF", "bytes", 'd', true, "20260101000000", "20250101000000");
    QStringList keys;
    // Only the keys are collected, since the check is about which fields are sent and in what
    // order.
    for (const auto& f : step31Form(id, &r, 3))
        keys << f.first;
    // The list ends at cardcommand: neither a size nor any content or hash follows for this card.
    QCOMPARE(keys, QStringList({"protover", "oper", "user", "pwd", "appid", "trid", "response", "remcards", "acktm",
                                "ackbackcmd", "ackbacksynctm", "cardid", "cardtm", "cardsynctm", "cardcommand"}));
    // With the command switched to 'N', the same record must carry its content.
    r.command = 'N';
    const FormFields full = step31Form(id, &r, 1);
    // For such a card cardsize is third from the end, and the field sent last is the record's
    // hash.
    QCOMPARE(full.at(full.size() - 3).first, QString("cardsize"));
    QCOMPARE(full.last().second, r.hash());
    // The hash is the lower-case hex MD5 of the card's value, taken as UTF-8.
    QCOMPARE(r.hash(), QString(QCryptographicHash::hash(r.val().toUtf8(), QCryptographicHash::Md5).toHex()));
}

void TestSyncProtocol::replyReading_data()
{
    // kind holds a SyncReplyKind as an int so the column can be stored as test data.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("wellFormed");
    QTest::addColumn<int>("err");

    const int s12 = int(SyncReplyKind::Step12), s22 = int(SyncReplyKind::Step22), s52 = int(SyncReplyKind::Step52);
    QTest::newRow("step12 sound") << s12 << QByteArray("<KVOsync><oper>step12</oper><err>0</err></KVOsync>") << true
                                  << 0;
    // The length of 55 keeps the NUL and the junk after it in the body; the reader must stop at
    // the NUL and still accept the reply. The upper-case oper, against the lower-case one in the
    // row above, shows the oper match ignores case.
    QTest::newRow("cut at NUL") << s12 << QByteArray("<KVOsync><oper>STEP12</oper><err>0</err></KVOsync>\0junk<", 55)
                                << true << 0;
    // A step12 reply must carry err; without it the reply counts as malformed.
    QTest::newRow("step12 without err") << s12 << QByteArray("<KVOsync><oper>STEP12</oper></KVOsync>") << false << 0;
    // A nonzero err is accepted even with no oper element, so an error reply need not name its
    // step.
    QTest::newRow("step12 error, any oper") << s12 << QByteArray("<KVOsync><err>78</err></KVOsync>") << true << 78;
    // A step52 reply naming another step is refused, even with err 0.
    QTest::newRow("step52 wrong oper") << s52 << QByteArray("<KVOsync><oper>STEP12</oper><err>0</err></KVOsync>")
                                       << false << 0;
    // A step22 reply is well formed without err.
    QTest::newRow("step22 needs no err") << s22 << QByteArray("<KVOsync><ackresponse>0</ackresponse></KVOsync>") << true
                                         << 0;
    // err must parse as a number.
    QTest::newRow("err not a number") << s22 << QByteArray("<KVOsync><err>x1</err></KVOsync>") << false << 0;
    // The root element's name is matched with its case.
    QTest::newRow("wrong root") << s22 << QByteArray("<kvosync><err>0</err></kvosync>") << false << 0;
    // A reply that defines an entity in a DOCTYPE is refused, so entity text never reaches the err
    // value.
    QTest::newRow("entities") << s22
                              << QByteArray(
                                     "<!DOCTYPE KVOsync [<!ENTITY a \"aaaa\">]><KVOsync><err>&a;</err></KVOsync>")
                              << false << 0;
}

void TestSyncProtocol::replyReading()
{
    QFETCH(int, kind);
    QFETCH(QByteArray, body);
    QFETCH(bool, wellFormed);
    QFETCH(int, err);
    const SyncReply reply = parseSyncReply(SyncReplyKind(kind), body);
    QCOMPARE(reply.wellFormed, wellFormed);
    // err is only compared for replies accepted as well formed, since a malformed reply's err is
    // not defined by these rows.
    if (wellFormed)
        QCOMPARE(reply.err(), err);
}

void TestSyncProtocol::rangeRowComesFirst()
{
    // Code 1000 is caught by a range entry before any other entry can apply: the server's own text
    // follows the fixed prefix, with error class -100 and report code 1.
    const ServerErrorAction a = serverErrorAction(1000, "disk full");
    QCOMPARE(a.errorClass, -100);
    QCOMPARE(a.text, QString("Sync error from server: disk full"));
    QCOMPARE(a.reportCode, 1);
    // Code 92 is one the sync may continue past; with no server text at all it still proceeds.
    QVERIFY(serverErrorAction(92, QString()).proceed);
    // Code 119 maps to an internal error that shows the number and drops the server's text.
    QCOMPARE(serverErrorAction(119, "x").text, QString("Internal error: error code=119"));
}

void TestSyncProtocol::uploadTimer_data()
{
    QTest::addColumn<int>("cards");
    QTest::addColumn<int>("ms");
    // The rows fit a timeout of 60000 ms per card with a floor of 300000 ms. Three cards give
    // 180000 ms, which is raised to the floor, and six give exactly 360000.
    QTest::newRow("3 cards") << 3 << 300000;
    QTest::newRow("6 cards") << 6 << 360000;
    // The scaling holds up to 100 cards (6000000 ms), and 200 cards are capped at the same value.
    QTest::newRow("100 cards") << 100 << 6000000;
    QTest::newRow("200 cards") << 200 << 6000000;
}

void TestSyncProtocol::uploadTimer()
{
    QFETCH(int, cards);
    QFETCH(int, ms);
    NetSync sync;
    // step31TimeoutFor needs no connection, so a NetSync that was only constructed is enough.
    QCOMPARE(sync.step31TimeoutFor(cards), ms);
}

void TestSyncProtocol::cardIds_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("valid");
    // A valid id is 32 hexadecimal characters, in either case.
    QTest::newRow("upper") << "0123456789ABCDEF0123456789ABCDEF" << true;
    QTest::newRow("lower") << "0123456789abcdef0123456789abcdef" << true;
    QTest::newRow("short") << "0123456789ABCDEF" << false;
    // An id is used to build file paths, so text with slashes and dots must be refused even though
    // it ends in hex characters.
    QTest::newRow("path") << "../../../../../../tmp/evil.crd/AB" << false;
    QTest::newRow("not hex") << "0123456789ABCDEF0123456789ABCDEG" << false;
}

void TestSyncProtocol::cardIds()
{
    QFETCH(QString, id);
    QFETCH(bool, valid);
    QCOMPARE(isValidCardId(id), valid);
}

void TestSyncProtocol::logRotation_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("rotated");
    // A log of 16384 bytes is appended to; one byte more makes it rotate before the new line is
    // written.
    QTest::newRow("16384 bytes stay") << 16384 << false;
    QTest::newRow("16385 bytes rotate") << 16385 << true;
}

void TestSyncProtocol::logRotation()
{
    QFETCH(int, size);
    QFETCH(bool, rotated);
    QTemporaryDir dir;
    const QString path = dir.filePath("kvosync.log");
    {
        // A .1 file is made first so the test can tell whether rotation replaced it.
        QFile f(path + ".1");
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("older\n");
    }
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(size, 'x'));
    }
    SyncLog log;
    log.setFolder(dir.path());
    log.setIdentity("app", "123", "1.11", "Windows");
    // A fixed clock makes the time stamp in the line predictable.
    log.setClock([]() { return QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5), Qt::UTC); });
    log.write("line");
    // A line is the identity fields, the UTC time in ISO form with a Z suffix and the message, all
    // joined by vertical bars and ended by one newline.
    const QByteArray expected = "app|123|1.11|Windows|2026-01-02T03:04:05Z|line\n";
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray now = f.readAll();
    QFile old(path + ".1");
    QVERIFY(old.open(QIODevice::ReadOnly));
    const QByteArray before = old.readAll();
    if (rotated) {
        // After rotation the live log holds only the new line, and the whole old log has moved to
        // .1, replacing the earlier .1 content.
        QCOMPARE(now, expected);
        QCOMPARE(before.size(), size);
    } else {
        // Without rotation the line is added after the old content, and the .1 file is left alone.
        QCOMPARE(now.size(), size + expected.size());
        QVERIFY(now.endsWith(expected));
        QCOMPARE(before, QByteArray("older\n"));
    }
}

void TestSyncProtocol::logLineStaysOneLine()
{
    QTemporaryDir dir;
    SyncLog log;
    log.setFolder(dir.path());
    // The message holds a newline and a vertical bar; the written log must still hold a single
    // line, so a message cannot start a line of its own.
    log.write("Sync error from server: a\nforged|line");
    QFile f(dir.filePath("kvosync.log"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll().count('\n'), 1);
    // A folder that cannot take the log loses the line, nothing more.
    SyncLog nowhere;
    // The folder does not exist, and write does not create it.
    nowhere.setFolder(dir.filePath("missing/folder"));
    nowhere.write("dropped");
    // No file may appear there, and the failed write must not stop the test.
    QVERIFY(!QFile::exists(dir.filePath("missing/folder/kvosync.log")));
}

QTEST_MAIN(TestSyncProtocol)
#include "tst_syncprotocol.moc"
