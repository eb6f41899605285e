/*
 * Tests the on-disk card store. Its free functions save, load, delete, clean up and list encrypted
 * card files named "<id>.crd" in a folder. Every test shares one QTemporaryDir, which cleanup
 * empties afterwards, and most saves take a clock callable so lastUpdate values are fixed. Crash
 * tests fork a child that saves in a loop, kill it with SIGKILL at a random moment, and then
 * require every card file to load whole. The only other files allowed to remain are temporaries
 * named "<id>.crd." followed by six letters or digits.
 */
#include <QCryptographicHash>
#include <QDir>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "cards/card.h"
#include "cards/cardstore.h"
#include "cards/cardxml.h"
#include "crypto/cryptobytes.h"

namespace {

// Two different fixed keys; the second produces wrong-key files.
const QByteArray kKey(32, '\x11');
const QByteArray kOtherKey(32, '\x22');

// Returns an empty array when the file cannot be opened, so a missing file reads like an empty
// one.
QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// True only if the whole buffer was written.
bool writeBytes(const QString& path, const QByteArray& data)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
}

// Name and content digest of every file: "nothing on disk changed".
QMap<QString, QByteArray> folderState(const QString& folder)
{
    // The digest covers content, so a rewrite with the same bytes still counts as unchanged.
    QMap<QString, QByteArray> state;
    for (const QString& n : QDir(folder).entryList(QDir::Files | QDir::Hidden))
        state[n] = QCryptographicHash::hash(fileBytes(folder + "/" + n), QCryptographicHash::Sha256);
    return state;
}

// Fixed UTC date, so clock callables differ only in the time of day.
QDateTime at(int h, int m, int s, int ms = 0)
{
    return QDateTime(QDate(2024, 5, 6), QTime(h, m, s, ms), Qt::UTC);
}

// Web card with the URL and password set at their default field positions.
Card webCard(const QString& description)
{
    Card c(1);
    c.setDescription(description);
    c.fieldAt(0)->setContent("https://example.invalid");
    c.fieldAt(2)->setContent("secret");
    return c;
}

} // namespace

class TestCardStore : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    // m_dir lives for the whole test object. m_folder ends in a slash because paths are built by
    // joining strings.
    void init()
    {
        QVERIFY(m_dir.isValid());
        m_folder = m_dir.path() + "/";
    }
    void cleanup()
    {
        // Removes hidden files too, so every test starts with an empty folder.
        for (const QString& n : QDir(m_folder).entryList(QDir::Files | QDir::Hidden))
            QFile::remove(m_folder + n);
    }

    void cardIdFromFileName_data();
    void cardIdFromFileName();
    void newSaveAndLoad();
    void unchangedUpdateWritesNothing();
    void lastUpdateRule_data();
    void lastUpdateRule();
    void lastUpdateRuleInAnEasternZone();
    void statusRules_data();
    void statusRules();
    void otpCounterAdvanceIsSaved();
    void badFiles_data();
    void badFiles();
    void blobWithTrailingZeros();
    void deleting_data();
    void deleting();
    void folderCleanUp();
    void loadAllSkipsBadAndTombstones();
    void unsafeIdRefused();
    void killedSaveLeavesOldOrNew();
    void batchSavesAsOneByOne();
    void batchNamesCardsNotSaved();
    void batchFullDiskNamesTheCard();
    void killedBatchLeavesWholeCards();

private:
    QTemporaryDir m_dir;
    QString m_folder;
};

// The id is the base name up to the first lower-case ".crd". Names starting with d_ or D_, other
// extensions and save temporaries give an empty id. An upper-case ".CRD" gives the whole name as
// the id, which is why "UPPER.CRD" turns up as a load failure later.
void TestCardStore::cardIdFromFileName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("id");
    QTest::newRow("plain") << "0123ABCD.crd"
                           << "0123ABCD";
    QTest::newRow("with folder") << "/x/y/ABC.crd"
                                 << "ABC";
    QTest::newRow("upper extension is listed but id keeps it") << "ABC.CRD"
                                                               << "ABC.CRD";
    QTest::newRow("first .crd") << "A.crd.crd"
                                << "A";
    QTest::newRow("d_ prefix") << "d_ABC.crd"
                               << "";
    QTest::newRow("D_ prefix") << "D_ABC.crd"
                               << "";
    QTest::newRow("other extension") << "ABC.key"
                                     << "";
    QTest::newRow("save temporary") << "ABC.crd.Xy12ab"
                                    << "";
}

void TestCardStore::cardIdFromFileName()
{
    QFETCH(QString, name);
    QFETCH(QString, id);
    QCOMPARE(::cardIdFromFileName(name), id);
}

void TestCardStore::newSaveAndLoad()
{
    Card c = webCard("Grüße – Bank «1»");
    const QString firstId = c.id();
    // A new save replaces the id, sets status 'N' and takes lastUpdate from the clock.
    QCOMPARE(saveCard(c, m_folder, kKey, CardSaveNew, nullptr, [] { return at(8, 0, 0); }), 0);
    QVERIFY(c.id() != firstId); // a new save takes a fresh id
    QCOMPARE(c.syncStatus(), QChar('N'));
    QCOMPARE(c.lastUpdate(), at(8, 0, 0));
    QVERIFY(cardFileExists(c, m_folder));
    // The file is encrypted, so the description text does not appear in it. The non-ASCII
    // description must survive the round trip.
    QVERIFY(!fileBytes(cardFilePath(m_folder, c.id())).contains("Bank"));

    Card r;
    QCOMPARE(loadCardById(r, c.id(), m_folder, kKey), 0);
    QCOMPARE(r.id(), c.id());
    QCOMPARE(r.description(), QString("Grüße – Bank «1»"));
    QVERIFY(r.sameStoredContent(c));
    QCOMPARE(r.lastUpdate(), at(8, 0, 0));
}

// An update with unchanged content leaves the file bytes and lastUpdate as they were, even with
// the clock an hour later. A real change does rewrite the file.
void TestCardStore::unchangedUpdateWritesNothing()
{
    Card c = webCard("Mail");
    QCOMPARE(saveCard(c, m_folder, kKey, CardSaveNew, nullptr, [] { return at(8, 0, 0); }), 0);
    const QString path = cardFilePath(m_folder, c.id());
    const QByteArray before = fileBytes(path);
    Card again;
    QCOMPARE(loadCardById(again, c.id(), m_folder, kKey), 0);
    QCOMPARE(saveCard(again, m_folder, kKey, CardSaveUpdate, nullptr, [] { return at(9, 0, 0); }), 0);
    QCOMPARE(fileBytes(path), before);
    QCOMPARE(again.lastUpdate(), at(8, 0, 0));
    again.fieldAt(2)->setContent("changed");
    QCOMPARE(saveCard(again, m_folder, kKey, CardSaveUpdate, nullptr, [] { return at(9, 0, 0); }), 0);
    QVERIFY(fileBytes(path) != before);
}

// The saved lastUpdate is the clock cut to whole seconds, but later than the previous value. A
// clock reading of 8:00:00.400, or a clock behind at 7:00, gives 8:00:01. A clock ahead at
// 8:05:00.999 gives 8:05:00.
void TestCardStore::lastUpdateRule_data()
{
    QTest::addColumn<QDateTime>("first");
    QTest::addColumn<QDateTime>("second");
    QTest::addColumn<QDateTime>("expected");
    QTest::newRow("same second") << at(8, 0, 0) << at(8, 0, 0, 400) << at(8, 0, 1);
    QTest::newRow("clock behind") << at(8, 0, 0) << at(7, 0, 0) << at(8, 0, 1);
    QTest::newRow("clock ahead") << at(8, 0, 0) << at(8, 5, 0, 999) << at(8, 5, 0);
}

void TestCardStore::lastUpdateRule()
{
    QFETCH(QDateTime, first);
    QFETCH(QDateTime, second);
    QFETCH(QDateTime, expected);
    Card c = webCard("Quick");
    QCOMPARE(saveCard(c, m_folder, kKey, CardSaveNew, nullptr, [=] { return first; }), 0);
    Card r;
    QCOMPARE(loadCardById(r, c.id(), m_folder, kKey), 0);
    r.setTags("changed");
    QCOMPARE(saveCard(r, m_folder, kKey, CardSaveUpdate, nullptr, [=] { return second; }), 0);
    QCOMPARE(r.lastUpdate(), expected);
    Card back;
    QCOMPARE(loadCardById(back, c.id(), m_folder, kKey), 0);
    QCOMPARE(back.lastUpdate(), expected);
    // keepDate leaves it alone.
    back.setTags("again");
    // CardSaveKeepDate keeps lastUpdate even though the tags changed and the clock reads 23:00.
    QCOMPARE(saveCard(back, m_folder, kKey, CardSaveUpdate | CardSaveKeepDate, nullptr, [] { return at(23, 0, 0); }),
             0);
    QCOMPARE(back.lastUpdate(), expected);
}

// Same rule with the local zone nine hours ahead of UTC, so the result must not depend on local
// time. tzset makes the C library reread TZ. TZ is restored before any QCOMPARE, so a failure
// cannot leave it changed.
void TestCardStore::lastUpdateRuleInAnEasternZone()
{
    const QByteArray oldTz = qgetenv("TZ");
    qputenv("TZ", "JST-9");
    tzset();
    Card c = webCard("Tokyo");
    QCOMPARE(saveCard(c, m_folder, kKey, CardSaveNew, nullptr, [] { return at(8, 0, 0); }), 0);
    Card r;
    QCOMPARE(loadCardById(r, c.id(), m_folder, kKey), 0);
    r.setTags("changed");
    const int rc = saveCard(r, m_folder, kKey, CardSaveUpdate, nullptr, [] { return at(8, 0, 0, 300); });
    if (oldTz.isNull())
        qunsetenv("TZ");
    else
        qputenv("TZ", oldTz);
    tzset();
    QCOMPARE(rc, 0);
    QCOMPARE(r.lastUpdate(), at(8, 0, 1));
}

// A new save always gives 'N'. An update turns 'S' into 'C' and keeps 'N', 'n' and 'C'.
// CardSaveKeepStatus keeps whatever is set.
void TestCardStore::statusRules_data()
{
    QTest::addColumn<bool>("isUpdate");
    QTest::addColumn<bool>("keepStatus");
    QTest::addColumn<QChar>("before");
    QTest::addColumn<QChar>("after");
    QTest::newRow("new save") << false << false << QChar('S') << QChar('N');
    QTest::newRow("update of N stays N") << true << false << QChar('N') << QChar('N');
    QTest::newRow("update of n stays n") << true << false << QChar('n') << QChar('n');
    QTest::newRow("update of S becomes C") << true << false << QChar('S') << QChar('C');
    QTest::newRow("update of C stays C") << true << false << QChar('C') << QChar('C');
    QTest::newRow("keepStatus") << true << true << QChar('S') << QChar('S');
}

void TestCardStore::statusRules()
{
    QFETCH(bool, isUpdate);
    QFETCH(bool, keepStatus);
    QFETCH(QChar, before);
    QFETCH(QChar, after);
    Card c = webCard("Status");
    // The first save creates the file. CardSaveKeepId then makes later saves target the same file.
    // The tag change makes the update real, since an unchanged update writes nothing.
    QCOMPARE(saveCard(c, m_folder, kKey, CardSaveNew), 0);
    c.setSyncStatusRaw(before);
    c.setTags("x");
    CardSaveOptions options = CardSaveKeepId;
    if (isUpdate)
        options |= CardSaveUpdate;
    if (keepStatus)
        options |= CardSaveKeepStatus;
    QCOMPARE(saveCard(c, m_folder, kKey, options), 0);
    QCOMPARE(c.syncStatus(), after);
    Card r;
    QCOMPARE(loadCardById(r, c.id(), m_folder, kKey), 0);
    // The reloaded status is compared ignoring case.
    QCOMPARE(r.syncStatus().toUpper(), after.toUpper());
}

// Advancing oic from 10 to 12 counts as a change that the update saves.
void TestCardStore::otpCounterAdvanceIsSaved()
{
    Card c(5);
    c.setDescription("OTP");
    c.setOtpData("00", 6, 10, "e", "l", "OTP", "u", "20380101", "3132", true);
    QCOMPARE(saveCard(c, m_folder, kKey, CardSaveNew), 0);
    c.incrementOic();
    c.incrementOic();
    QCOMPARE(saveCard(c, m_folder, kKey, CardSaveUpdate), 0);
    Card r;
    QCOMPARE(loadCardById(r, c.id(), m_folder, kKey), 0);
    QCOMPARE(r.oic(), 12);
}

// Return codes by cause. An empty, 31-byte or over-64 MiB file gives 1, as does a missing file.
// Truncation, a wrong key, too short a plaintext and well-formed XML that is not a card give 3.
// Text that does not parse as XML, including 50000 levels of nesting, gives 2.
void TestCardStore::badFiles_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("result");
    QString xml;
    QVERIFY(cardToXml(webCard("ok"), &xml) == 0);
    const QByteArray good = encryptBytes(xml.toUtf8(), kKey);
    QTest::newRow("zero length") << QByteArray() << 1;
    QTest::newRow("31 bytes") << QByteArray(31, 'x') << 1;
    QTest::newRow("64 MiB + 1") << QByteArray(67108864 + 1, 'x') << 1;
    QTest::newRow("truncated") << good.left(good.size() - 5) << 3;
    QTest::newRow("wrong key") << encryptBytes(xml.toUtf8(), kOtherKey) << 3;
    QTest::newRow("short plaintext") << encryptBytes("<card/>", kKey) << 3;
    QTest::newRow("not xml") << encryptBytes(QByteArray(200, 'z'), kKey) << 2;
    QTest::newRow("hostile nesting") << encryptBytes("<card>" + QByteArray("<a>").repeated(50000), kKey) << 2;
    QTest::newRow("not a card") << encryptBytes("<note><categoryId>1</categoryId></note>", kKey) << 3;
    QTest::newRow("good") << good << 0;
}

void TestCardStore::badFiles()
{
    QFETCH(QByteArray, content);
    QFETCH(int, result);
    const QString path = m_folder + "0123456789ABCDEF0123456789ABCDEF.crd";
    QVERIFY(writeBytes(path, content));
    Card r;
    QCOMPARE(loadCard(r, path, kKey), result);
    // Loading never changes the file's size.
    QCOMPARE(QFileInfo(path).size(), qint64(content.size()));
    if (result == 0)
        QCOMPARE(r.id(), QString("0123456789ABCDEF0123456789ABCDEF"));
    QCOMPARE(loadCard(r, m_folder + "missing.crd", kKey), 1);
}

void TestCardStore::blobWithTrailingZeros()
{
    Card c = webCard("From server");
    QString xml;
    QCOMPARE(cardToXml(c, &xml), 0);
    // Zero bytes and junk after the XML inside the decrypted blob must not stop the card from
    // loading.
    const QByteArray blob = encryptBytes(xml.toUtf8() + QByteArray(5, '\0') + "garbage<", kKey);
    Card r;
    r.setId("SERVERID");
    QCOMPARE(cardFromEncryptedBlob(r, blob, kKey), 0);
    // Loading from a blob keeps the id already set on the target card.
    QCOMPARE(r.id(), QString("SERVERID"));
    QCOMPARE(r.description(), QString("From server"));
    QVERIFY(cardFromEncryptedBlob(r, blob, kOtherKey) != 0);
    QVERIFY(cardFromEncryptedBlob(r, QByteArray(), kKey) != 0);
}

// A soft delete leaves a tombstone file with status 'D'. A hard delete removes the file. An OTP
// card with bke false is removed even on a soft delete.
void TestCardStore::deleting_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("bke");
    QTest::addColumn<bool>("hard");
    QTest::addColumn<bool>("fileLeft");
    QTest::newRow("soft web card leaves tombstone") << 1 << true << false << true;
    QTest::newRow("hard web card") << 1 << true << true << false;
    QTest::newRow("otp without bke removed") << 5 << false << false << false;
    QTest::newRow("otp with bke soft") << 5 << true << false << true;
}

void TestCardStore::deleting()
{
    QFETCH(int, type);
    QFETCH(bool, bke);
    QFETCH(bool, hard);
    QFETCH(bool, fileLeft);
    Card c(type);
    c.setDescription("Doomed");
    c.setOtpData("01", 6, 0, "e", "l", "d", "u", "x", "31", bke);
    QCOMPARE(saveCard(c, m_folder, kKey, CardSaveNew, nullptr, [] { return at(8, 0, 0); }), 0);
    QVERIFY(deleteCard(c, m_folder, kKey, hard ? CardDeleteHard : CardDeleteSoft, [] { return at(8, 0, 0); }));
    QCOMPARE(cardFileExists(c, m_folder), fileLeft);
    QVector<Card> all;
    QCOMPARE(loadCardsFromStorage(m_folder, kKey, all), 0);
    // loadCardsFromStorage returns no tombstones.
    QVERIFY(all.isEmpty());
    if (fileLeft) {
        Card r;
        QCOMPARE(loadCardById(r, c.id(), m_folder, kKey), 0);
        QCOMPARE(r.syncStatus().toUpper(), QChar('D'));
        // The tombstone's lastUpdate follows the one-second rule, because the clock repeats the
        // save time.
        QCOMPARE(r.lastUpdate(), at(8, 0, 1));
    }
    Card never(1); // no file: succeeds without writing
    QVERIFY(deleteCard(never, m_folder, kKey, CardDeleteSoft));
    QVERIFY(!cardFileExists(never, m_folder));
}

void TestCardStore::folderCleanUp()
{
    QVERIFY(writeBytes(m_folder + "d_OLD.crd", QByteArray(40, 'x')));
    QVERIFY(writeBytes(m_folder + "d_OLD2.CRD", QByteArray(40, 'x')));
    QVERIFY(writeBytes(m_folder + "d_keep.txt", QByteArray(40, 'x')));
    Card c = webCard("Stay");
    QCOMPARE(saveCard(c, m_folder, kKey, CardSaveNew), 0);
    // Only d_ files with a .crd extension, in either case, are removed, and the count, 2 here, is
    // returned. Other d_ files and live card files stay.
    QCOMPARE(cleanCardFolder(m_folder), 2);
    // Besides the folder's lock file.
    const QStringList left = QDir(m_folder).entryList(QDir::Files);
    QCOMPARE(left.size(), 3);
    QVERIFY(left.contains("kvolock"));
    QVERIFY(left.contains("d_keep.txt"));
    QVERIFY(left.contains(c.id() + ".crd"));
}

// The folder is filled with two good cards and a tombstone. Next come a 31-byte file, a wrong-key
// file and a deeply nested file. Last come copies of card A with an upper-case extension, a d_
// prefix and a temporary suffix.
void TestCardStore::loadAllSkipsBadAndTombstones()
{
    Card a = webCard("A");
    Card b = webCard("B");
    Card gone = webCard("Gone");
    QCOMPARE(saveCard(a, m_folder, kKey, CardSaveNew), 0);
    QCOMPARE(saveCard(b, m_folder, kKey, CardSaveNew), 0);
    QCOMPARE(saveCard(gone, m_folder, kKey, CardSaveNew), 0);
    QVERIFY(deleteCard(gone, m_folder, kKey, CardDeleteSoft));
    QVERIFY(writeBytes(m_folder + "AAAA.crd", QByteArray(31, 'x')));
    QVERIFY(writeBytes(m_folder + "BBBB.crd", encryptBytes(QByteArray(100, 'q'), kOtherKey)));
    QVERIFY(writeBytes(m_folder + "CCCC.crd", encryptBytes("<card>" + QByteArray("<a>").repeated(60000), kKey)));
    QVERIFY(QFile::copy(cardFilePath(m_folder, a.id()), m_folder + "UPPER.CRD"));
    QVERIFY(QFile::copy(cardFilePath(m_folder, a.id()), m_folder + "d_" + a.id() + ".crd"));
    QVERIFY(QFile::copy(cardFilePath(m_folder, a.id()), cardFilePath(m_folder, a.id()) + ".Ab12Cd"));
    const auto before = folderState(m_folder);

    QVector<Card> all;
    QStringList failed;
    QCOMPARE(loadCardsFromStorage(m_folder, kKey, all, &failed), 0);
    QStringList names;
    for (const Card& c : all)
        names << c.description();
    names.sort();
    QCOMPARE(names, QStringList({"A", "B"}));
    failed.sort();
    // Failures are named by the id taken from the file name. The d_ copy and the temporary do not
    // appear because their id is empty.
    QCOMPARE(failed, QStringList({"AAAA", "BBBB", "CCCC", "UPPER.CRD"}));
    // Listing leaves every file unchanged, byte for byte.
    QCOMPARE(folderState(m_folder), before);

    QVector<Card> none;
    // An empty key makes the listing return 1 with no cards.
    QCOMPARE(loadCardsFromStorage(m_folder, QByteArray(), none), 1);
    QVERIFY(none.isEmpty());
}

void TestCardStore::unsafeIdRefused()
{
    QTemporaryDir outside;
    Card c = webCard("Evil");
    // The id contains "../" and points into another temporary folder beside the store.
    c.setId("../" + QDir(outside.path()).dirName() + "/X");
    QString error;
    // The save fails with 1 and an error naming the file, writes nothing in the other folder, and
    // the hard delete refuses the same id.
    QCOMPARE(saveCard(c, m_folder, kKey, CardSaveUpdate | CardSaveKeepId, &error), 1);
    QVERIFY(error.contains(" Filename: "));
    QVERIFY(QDir(outside.path()).entryList(QDir::Files).isEmpty());
    QVERIFY(!deleteCard(c, m_folder, kKey, CardDeleteHard));
}

// Each round kills the child 20 to 50 ms into its save loop. The card must then still load with
// its description, and exactly one card must be listed, so no partial or duplicate file is
// visible.
void TestCardStore::killedSaveLeavesOldOrNew()
{
    Card c = webCard("Survivor");
    QCOMPARE(saveCard(c, m_folder, kKey, CardSaveNew), 0);
    const QString id = c.id();
    for (int round = 0; round < 15; ++round) {
        const pid_t pid = fork();
        QVERIFY(pid >= 0);
        if (pid == 0) {
            Card child;
            if (loadCardById(child, id, m_folder, kKey) != 0)
                _exit(3);
            for (int i = 0;; ++i) {
                // Length cycles from 200 to 3199 and the letter changes on each pass, so every
                // save is a real change that rewrites the file.
                child.fieldAt(3)->setContent(QString(200 + (i % 3000), QChar('a' + i % 26)));
                if (saveCard(child, m_folder, kKey, CardSaveUpdate) != 0)
                    _exit(4);
            }
        }
        QThread::usleep(20000 + QRandomGenerator::global()->bounded(30000));
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        QVERIFY(WIFSIGNALED(status));
        Card r;
        QCOMPARE(loadCardById(r, id, m_folder, kKey), 0);
        QCOMPARE(r.description(), QString("Survivor"));
        QVector<Card> all;
        QCOMPARE(loadCardsFromStorage(m_folder, kKey, all), 0);
        QCOMPARE(all.size(), 1);
    }
}

void TestCardStore::batchSavesAsOneByOne()
{
    QVector<Card> cards{webCard("One"), webCard("Two"), webCard("Three")};
    const QString firstId = cards.at(0).id();
    QVector<CardSaveFailure> failures;
    // saveNewCards gives each card what saveCard would give it: a fresh id, status 'N' and the
    // clock's time. It returns 0 with no failures.
    QCOMPARE(saveNewCards(cards, m_folder, kKey, CardSaveNew, &failures, nullptr, [] { return at(8, 0, 0); }), 0);
    QVERIFY(failures.isEmpty());
    QVERIFY(cards.at(0).id() != firstId);
    QSet<QString> ids;
    for (const Card& c : cards) {
        ids.insert(c.id());
        QCOMPARE(c.syncStatus(), QChar('N'));
        QCOMPARE(c.lastUpdate(), at(8, 0, 0));
        Card r;
        QCOMPARE(loadCardById(r, c.id(), m_folder, kKey), 0);
        QVERIFY(r.sameStoredContent(c));
        QCOMPARE(r.lastUpdate(), at(8, 0, 0));
    }
    QCOMPARE(ids.size(), 3);
    // Only the card files and the lock file: no temporary is left.
    QCOMPARE(QDir(m_folder).entryList({"*.crd*"}, QDir::Files | QDir::Hidden).size(), 3);

    // Kept dates, statuses and ids, as saveCard keeps them.
    QVector<Card> kept{webCard("Kept")};
    kept[0].setLastUpdate(at(7, 0, 0));
    kept[0].setSyncStatusRaw(QLatin1Char('c'));
    const QString keptId = kept.at(0).id();
    // With the keep flags, the id, the date and the lower-case 'c' status all survive the batch
    // save.
    QCOMPARE(saveNewCards(kept, m_folder, kKey, CardSaveKeepId | CardSaveKeepDate | CardSaveKeepStatus, &failures), 0);
    QVERIFY(failures.isEmpty());
    Card r;
    QCOMPARE(loadCardById(r, keptId, m_folder, kKey), 0);
    QCOMPARE(r.lastUpdate(), at(7, 0, 0));
    QCOMPARE(r.syncStatus(), QChar('c'));
}

void TestCardStore::batchNamesCardsNotSaved()
{
    QTemporaryDir outside;
    QVector<Card> cards{webCard("Fine"), webCard("Evil"), webCard("Twin A"), webCard("Twin B")};
    cards[1].setId("../" + QDir(outside.path()).dirName() + "/X");
    cards[3].setId(cards.at(2).id());
    const Card evil = cards.at(1);
    QVector<CardSaveFailure> failures;
    // The card with the escaping id and the one repeating an earlier id in the batch are reported
    // by index with an error naming the file. The batch still returns 0 and the other two are
    // saved.
    QCOMPARE(saveNewCards(cards, m_folder, kKey, CardSaveKeepId, &failures), 0);
    QCOMPARE(failures.size(), 2);
    QCOMPARE(failures.at(0).index, 1);
    QCOMPARE(failures.at(1).index, 3);
    QVERIFY(failures.at(0).error.contains(" Filename: "));
    QVERIFY(failures.at(1).error.contains(" Filename: "));
    QVERIFY(QDir(outside.path()).entryList(QDir::Files).isEmpty());
    // The failed card is left untouched in the caller's list.
    QCOMPARE(cards.at(1).syncStatus(), evil.syncStatus());
    QVector<Card> all;
    QCOMPARE(loadCardsFromStorage(m_folder, kKey, all), 0);
    QCOMPARE(all.size(), 2);

    // Updates go one by one through saveCard.
    QString error;
    // With CardSaveUpdate the batch returns 1 and fills the error string instead of saving.
    QCOMPARE(saveNewCards(cards, m_folder, kKey, CardSaveUpdate, &failures, &error), 1);
    QVERIFY(!error.isEmpty());
}

void TestCardStore::batchFullDiskNamesTheCard()
{
    QVector<Card> cards{webCard("Small"), webCard("Large"), webCard("Small too")};
    cards[1].fieldAt(3)->setContent(QString(6000, QChar('x')));
    // SIGXFSZ is ignored, so exceeding the file-size limit gives a write error instead of killing
    // the test.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &old), 0);
    rlimit small = old;
    small.rlim_cur = 4096;
    // A 4096-byte limit lets the small cards through but not the one holding 6000 characters.
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    QVector<CardSaveFailure> failures;
    const int rc = saveNewCards(cards, m_folder, kKey, CardSaveNew, &failures);
    // The limit is restored before any check can return early.
    setrlimit(RLIMIT_FSIZE, &old);
    QCOMPARE(rc, 0);
    QCOMPARE(failures.size(), 1);
    QCOMPARE(failures.at(0).index, 1);
    QVERIFY(failures.at(0).error.contains(" Filename: "));
    QVector<Card> all;
    QCOMPARE(loadCardsFromStorage(m_folder, kKey, all), 0);
    QCOMPARE(all.size(), 2);
    // The failed card leaves no temporary behind.
    QCOMPARE(QDir(m_folder).entryList({"*.crd*"}, QDir::Files | QDir::Hidden).size(), 2);
}

// Each round a child saves 50-card batches until it is killed 20 to 80 ms in. Cards accumulate
// across rounds, so later rounds check more files.
void TestCardStore::killedBatchLeavesWholeCards()
{
    for (int round = 0; round < 8; ++round) {
        const pid_t pid = fork();
        QVERIFY(pid >= 0);
        if (pid == 0) {
            for (;;) {
                QVector<Card> cards;
                for (int i = 0; i < 50; ++i)
                    cards.append(webCard(QString("Batch card %1").arg(i)));
                if (saveNewCards(cards, m_folder, kKey, CardSaveNew, nullptr) != 0)
                    _exit(4);
            }
        }
        QThread::usleep(20000 + QRandomGenerator::global()->bounded(60000));
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        QVERIFY(WIFSIGNALED(status));
        // Every card file reads whole; a kill leaves at most temporaries beside them.
        const QStringList files = QDir(m_folder).entryList({"*.crd"}, QDir::Files);
        for (const QString& name : files) {
            Card r;
            QCOMPARE(loadCard(r, m_folder + name, kKey), 0);
        }
        // "*.crd?*" matches anything with characters after ".crd", which must fit the
        // temporary-name pattern.
        const QStringList others = QDir(m_folder).entryList({"*.crd?*"}, QDir::Files | QDir::Hidden);
        for (const QString& name : others)
            QVERIFY2(QRegularExpression("^[^.]+\\.crd\\.[A-Za-z0-9]{6}$").match(name).hasMatch(), qPrintable(name));
    }
}

QTEST_GUILESS_MAIN(TestCardStore)
#include "tst_cardstore.moc"
