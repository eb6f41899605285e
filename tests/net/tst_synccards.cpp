// The card files of a vault as sync records, and the write-back of a sync's records.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "cards/card.h"
#include "cards/cardstore.h"
#include "cards/cardtype.h"
#include "crypto/cryptobytes.h"
#include "net/synccards.h"

class TestSyncCards : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void collectsEveryCardFile();
    void writesBackByStatus();

private:
    Card saved(int typeId, const QString& description, QChar status);
    // Replaced in init, so each test gets a new, empty vault directory.
    QTemporaryDir* m_dir = nullptr;
    QByteArray m_key;
};

void TestSyncCards::init()
{
    delete m_dir;
    m_dir = new QTemporaryDir;
    // One fixed 32-byte key, used both to save the cards and to read them back.
    m_key = QByteArray(32, '\x42');
}

// Saves with the date and status kept as set; qFatal stops the run because a helper that returns a
// Card cannot use QVERIFY.
Card TestSyncCards::saved(int typeId, const QString& description, QChar status)
{
    Card c(typeId);
    c.setDescription(description);
    c.setSyncStatusRaw(status);
    c.setLastUpdate(QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5), Qt::UTC));
    // OTP cards get their OTP data before saving.
    if (c.isOtp())
        c.setOtpData("00", 6, 10, "e", "l", "OTP", "u", "20380101", "3132", false);
    if (saveCard(c, m_dir->path(), m_key, CardSaveKeepDate | CardSaveKeepStatus) != 0)
        qFatal("card not saved");
    return c;
}

void TestSyncCards::collectsEveryCardFile()
{
    const Card login = saved(1, "Login", 'N');
    const Card otp = saved(CardType::kOtpTypeId, "Local OTP", 'N');
    const Card gone = saved(1, "Deleted here", 'D');
    // Named like a card file but holding junk: collection still returns 0 and lists its name
    // without the extension as unreadable.
    QFile junk(QDir(m_dir->path()).filePath("00000000000000000000000000000000.crd"));
    QVERIFY(junk.open(QIODevice::WriteOnly));
    junk.write(QByteArray(64, 'x'));
    junk.close();

    QList<CardRecord> records;
    QStringList unreadable;
    QCOMPARE(collectCardRecords(m_dir->path(), m_key, &records, &unreadable), 0);
    QCOMPARE(unreadable, QStringList{"00000000000000000000000000000000"});
    // Only the three real cards become records; the junk file does not.
    QCOMPARE(records.size(), 3);
    for (const CardRecord& r : records) {
        QFile f(cardFilePath(m_dir->path(), r.cardId));
        QVERIFY(f.open(QIODevice::ReadOnly));
        // val holds the card file's exact bytes in base64, and size matches the file size.
        QCOMPARE(QByteArray::fromBase64(r.val().toLatin1()), f.readAll());
        QCOMPARE(r.size, int(f.size()));
        QCOMPARE(r.tm, QString("20260102030405"));
        // Cards never synced carry one fixed default sync stamp.
        QCOMPARE(r.syncTm, QString("20000101000000"));
        // The OTP card is not sent; the others are sent with command D if deleted here and N
        // otherwise.
        if (r.cardId == otp.id()) {
            QVERIFY(!r.toSend);
        } else {
            QVERIFY(r.toSend);
            QCOMPARE(r.command, r.cardId == gone.id() ? QChar('D') : QChar('N'));
        }
    }
    // A 5-byte key makes collection return 1.
    QCOMPARE(collectCardRecords(m_dir->path(), QByteArray(5, 'k'), &records), 1);
    // The login card only has to exist as a file.
    Q_UNUSED(login);
}

void TestSyncCards::writesBackByStatus()
{
    const Card mine = saved(1, "Uploaded", 'N');
    const Card tombstone = saved(1, "Deleted everywhere", 'D');
    const Card keptDeleted = saved(1, "Deleted here, changed there", 'D');

    QList<CardRecord> records;
    QCOMPARE(collectCardRecords(m_dir->path(), m_key, &records), 0);
    // A card from another device: its file's bytes, as the server keeps them.
    QTemporaryDir other;
    Card theirs(1);
    theirs.setDescription("From the other device");
    QCOMPARE(saveCard(theirs, other.path(), m_key, CardSaveNew), 0);
    QFile theirFile(cardFilePath(other.path(), theirs.id()));
    QVERIFY(theirFile.open(QIODevice::ReadOnly));
    // Builds a record from raw file bytes and two stamps, as if it came from the server.
    CardRecord received =
        cardRecordFromFile(theirs.id(), theirFile.readAll(), ' ', true, "20260105060708", "20260105060709");
    received.status = 'C';
    records << received;
    // Bytes that are no card file, to check that a failed record writes nothing.
    CardRecord broken = cardRecordFromFile("11111111111111111111111111111111", "not a card file", ' ', true,
                                           "20260105060708", "20260105060709");
    broken.status = 'C';
    records << broken;
    // Sets the outcome of each local card: S for uploaded, D for deleted everywhere, C for changed
    // on the server.
    for (CardRecord& r : records) {
        if (r.cardId == mine.id()) {
            r.status = 'S';
            r.syncTm = "20260103000000";
        } else if (r.cardId == tombstone.id()) {
            r.status = 'D';
        } else if (r.cardId == keptDeleted.id()) {
            r.status = 'C'; // changed on the server, deleted here: the deletion stays
        }
    }

    SyncWriteBack result;
    // Returns 1 because one record failed; the id list names the records to be taken in as
    // received cards.
    QCOMPARE(writeBackRecords(records, {theirs.id(), broken.cardId}, m_dir->path(), m_key, &result), 1);
    QCOMPARE(result.failedIds, QStringList{broken.cardId});
    QCOMPARE(result.received, 1);
    // Only the tombstone counts as deleted; the card deleted here and changed there keeps its
    // deletion.
    QCOMPARE(result.deleted, 1);
    QVERIFY(result.changed);

    Card back;
    QCOMPARE(loadCardById(back, theirs.id(), m_dir->path(), m_key), 0);
    QCOMPARE(back.description(), QString("From the other device"));
    QCOMPARE(back.syncStatus().toUpper(), QChar('S'));
    // The received card takes its last-synced time from the second stamp and its last update from
    // the first.
    QCOMPARE(back.lastSynced(), QDateTime(QDate(2026, 1, 5), QTime(6, 7, 9), Qt::UTC));
    QCOMPARE(back.lastUpdate(), QDateTime(QDate(2026, 1, 5), QTime(6, 7, 8), Qt::UTC));
    QCOMPARE(loadCardById(back, mine.id(), m_dir->path(), m_key), 0);
    QCOMPARE(back.syncStatus().toUpper(), QChar('S'));
    // The uploaded card's last-synced time comes from the syncTm set on its record.
    QCOMPARE(back.lastSynced(), QDateTime(QDate(2026, 1, 3), QTime(0, 0, 0), Qt::UTC));
    QVERIFY(!QFile::exists(cardFilePath(m_dir->path(), tombstone.id())));
    QCOMPARE(loadCardById(back, keptDeleted.id(), m_dir->path(), m_key), 0);
    QCOMPARE(back.syncStatus().toUpper(), QChar('D'));
    // The broken record leaves no card file behind.
    QVERIFY(!QFile::exists(cardFilePath(m_dir->path(), broken.cardId)));
}

QTEST_MAIN(TestSyncCards)
#include "tst_synccards.moc"
