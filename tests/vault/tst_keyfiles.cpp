/*
 * Exercises KeyFiles, which writes the dbk, vk and rs1 key files, and optionally card files, as
 * one set. The steps are staging, writing a marker, switching each file, and removing the marker.
 * A fault hook makes any chosen Step fail or stop the write. The tests then check that the next
 * open (UnlockPolicy::unlock or KeyFiles::recover) finds one whole set, either old or new, and
 * that no staging or pending switch is left. All tests share key material built once by sets().
 * cleanup clears the hook after every test, so a failed check cannot leave it installed.
 */
#include "crypto/cryptobytes.h"
#include "crypto/keyhierarchy.h"
#include "vault/keyfiles.h"
#include "vault/preflight.h"
#include "vault/unlockpolicy.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The old set opens with kOld and the new set with kNew, so each password tells which set is on
// disk.
const QString kOld = QStringLiteral("Old-Password-1");
const QString kNew = QStringLiteral("New-Password-2");

struct Sets
{
    CryptoObjects before;
    CryptoObjects after; // the same storage key under the new password
};

// Built on the first call only; an empty masterKey marks that it has not been built yet. Any
// failure is fatal, because every test needs these keys.
const Sets& sets()
{
    static Sets s;
    if (s.before.masterKey.isEmpty()) {
        // A fixed entropy input of 4 plus 1100 bytes.
        const QByteArray entropy = QByteArray("5678") + QByteArray(1100, '\x3c');
        if (createCryptoObjects(entropy, kOld, &s.before) != 0 ||
            changeCryptoObjects(kOld, kNew, s.before.rs1Content, &s.after) != 0)
            qFatal("no key material");
        // The after dbk is made by hand: the storage key is unwrapped under the old master key and
        // re-encrypted under the new one. This way both sets carry the same storage key. The plain
        // copy is wiped right after use.
        QByteArray storage = storageKeyFrom(s.before.dbkContent, s.before.masterKey);
        s.after.dbkContent = encryptBytes(storage, s.after.masterKey);
        wipeBytes(storage);
    }
    return s;
}

} // namespace

class TestKeyFiles : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void switchesAsOneSet();
    void breakAtEveryStep_data();
    void breakAtEveryStep();
    void cardsSwitchWithKeys_data();
    void cardsSwitchWithKeys();
    void checkSizes_data();
    void checkSizes();
};

void TestKeyFiles::cleanup()
{
    // A default-constructed FaultHook removes any installed hook.
    KeyFiles::setFaultHook(KeyFiles::FaultHook());
}

void TestKeyFiles::switchesAsOneSet()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const KeyFiles files(dir.path());
    QString error;
    // The first write creates the set in an empty folder; the second replaces it with the new set.
    QCOMPARE(files.write(sets().before.dbkContent, sets().before.vkContent, sets().before.rs1Content, &error), 0);
    QCOMPARE(files.write(sets().after.dbkContent, sets().after.vkContent, sets().after.rs1Content, &error), 0);
    QCOMPARE(files.vk(), sets().after.vkContent);
    QCOMPARE(files.dbk(), sets().after.dbkContent);
    QVERIFY(!files.switchPending());
    QCOMPARE(files.recover(), KeyFiles::NothingPending);
    // Nothing of the staging stays behind.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files),
             (QStringList{QStringLiteral("enc_dbrrk.key"), QStringLiteral("kvolock"), QStringLiteral("rs1.key"),
                          QStringLiteral("vk.key")}));
    QCOMPARE(files.check(), KeyFiles::Complete);
}

void TestKeyFiles::breakAtEveryStep_data()
{
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("action");
    QTest::addColumn<bool>("newSet");
    // names is indexed by the Step value, so its order must follow the enum from StageDbk to
    // RemoveMarker; index 0 is never used.
    const char* names[] = {"",           "stage dbk", "stage vk",   "stage rs1",    "marker",
                           "switch dbk", "switch vk", "switch rs1", "remove marker"};
    for (int step = KeyFiles::StageDbk; step <= KeyFiles::RemoveMarker; ++step) {
        // A break at SwitchDbk or any later step happens after the marker is written, so recovery
        // must finish the switch to the new set.
        const bool newSet = step >= KeyFiles::SwitchDbk;
        QTest::addRow("%s fails", names[step]) << step << int(KeyFiles::Fail) << newSet;
        QTest::addRow("killed at %s", names[step]) << step << int(KeyFiles::Stop) << newSet;
    }
}

void TestKeyFiles::breakAtEveryStep()
{
    QFETCH(int, step);
    QFETCH(int, action);
    QFETCH(bool, newSet);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const KeyFiles files(dir.path());
    QString error;
    QCOMPARE(files.write(sets().before.dbkContent, sets().before.vkContent, sets().before.rs1Content, &error), 0);
    // A preflight file with limit 3 and count 0 is in place before UnlockPolicy opens the folder.
    QVERIFY(writePreflight(dir.path(), 3, 0));

    KeyFiles::setFaultHook(
        [&](KeyFiles::Step s) { return s == step ? KeyFiles::FaultAction(action) : KeyFiles::Proceed; });
    const int rc = files.write(sets().after.dbkContent, sets().after.vkContent, sets().after.rs1Content, &error);
    // The hook is cleared before unlocking, so recovery itself runs without faults.
    KeyFiles::setFaultHook(KeyFiles::FaultHook());
    // Only a failure before the switch is reported as no change.
    if (step < KeyFiles::RemoveMarker && action == KeyFiles::Fail)
        QCOMPARE(rc, 1);
    // A break while removing the marker still reports success, since the new files are already in
    // place.
    if (step == KeyFiles::RemoveMarker)
        QCOMPARE(rc, 0);

    // The next open recovers: one of the two passwords opens, the other is wrong.
    UnlockPolicy policy(dir.path());
    const QString right = newSet ? kNew : kOld;
    const QString wrong = newSet ? kOld : kNew;
    // The wrong password is tried first, then the right one, on the same policy.
    QCOMPARE(policy.unlock(wrong).status, UnlockPolicy::Wrong);
    const UnlockPolicy::Result r = policy.unlock(right);
    QCOMPARE(r.status, UnlockPolicy::Unlocked);
    const CryptoObjects& expected = newSet ? sets().after : sets().before;
    QCOMPARE(r.masterKey, expected.masterKey);
    // The storage key unwrapped from the dbk now on disk must be 32 bytes under the master key
    // just unlocked.
    QCOMPARE(storageKeyFrom(files.dbk(), r.masterKey).size(), 32);
    QVERIFY(!files.switchPending());
}

void TestKeyFiles::cardsSwitchWithKeys_data()
{
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("nth"); // which call of that step breaks
    QTest::addColumn<int>("action");
    QTest::addColumn<bool>("newSet");
    // With three cards, StageCard calls 1 and 3 are the first and last card staged, and SwitchCard
    // calls 1 and 2 break partway through the cards.
    const struct
    {
        const char* name;
        KeyFiles::Step step;
        int nth;
        bool newSet;
    } rows[] = {
        {"first card staged", KeyFiles::StageCard, 1, false},
        {"last card staged", KeyFiles::StageCard, 3, false},
        {"stage vk", KeyFiles::StageVk, 1, false},
        {"marker", KeyFiles::WriteMarker, 1, false},
        {"switch rs1", KeyFiles::SwitchRs1, 1, true},
        {"first card switched", KeyFiles::SwitchCard, 1, true},
        {"second card switched", KeyFiles::SwitchCard, 2, true},
        {"remove marker", KeyFiles::RemoveMarker, 1, true},
    };
    for (const auto& r : rows) {
        QTest::addRow("%s fails", r.name) << int(r.step) << r.nth << int(KeyFiles::Fail) << r.newSet;
        QTest::addRow("killed at %s", r.name) << int(r.step) << r.nth << int(KeyFiles::Stop) << r.newSet;
    }
}

// A key change carries its re-encrypted cards: after a failure or a kill anywhere and
// the next open, the cards on disk are the ones of the key files on disk, all of them.
void TestKeyFiles::cardsSwitchWithKeys()
{
    QFETCH(int, step);
    QFETCH(int, nth);
    QFETCH(int, action);
    QFETCH(bool, newSet);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const KeyFiles files(dir.path());
    QString error;
    QCOMPARE(files.write(sets().before.dbkContent, sets().before.vkContent, sets().before.rs1Content, &error), 0);
    // Each card starts on disk as "old <name>". The hash passed to write carries "new <name>" for
    // the same names.
    const QStringList names{QStringLiteral("a1.crd"), QStringLiteral("b2.crd"), QStringLiteral("c3.crd")};
    QHash<QString, QByteArray> cards;
    for (const QString& name : names) {
        QFile f(QDir(dir.path()).filePath(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("old " + name.toLatin1());
        cards.insert(name, "new " + name.toLatin1());
    }

    int calls = 0;
    KeyFiles::setFaultHook([&](KeyFiles::Step s) {
        // Because of the short-circuit, calls only counts calls of the chosen step. The break
        // happens on exactly the nth call of that step.
        return s == step && ++calls == nth ? KeyFiles::FaultAction(action) : KeyFiles::Proceed;
    });
    const int rc = files.write(sets().after.dbkContent, sets().after.vkContent, sets().after.rs1Content, &error, cards);
    KeyFiles::setFaultHook(KeyFiles::FaultHook());
    // Shows that the chosen step was reached nth times, with no further call of it after the
    // break.
    QCOMPARE(calls, nth);
    if (action == KeyFiles::Fail && !newSet)
        QCOMPARE(rc, 1);

    // Here KeyFiles::recover does the repair, without an unlock; only RecoveryFailed is ruled out.
    QVERIFY(files.recover() != KeyFiles::RecoveryFailed);
    const CryptoObjects& expected = newSet ? sets().after : sets().before;
    QCOMPARE(files.vk(), expected.vkContent);
    for (const QString& name : names) {
        QFile f(QDir(dir.path()).filePath(name));
        QVERIFY(f.open(QIODevice::ReadOnly));
        // Every card must come from the same set as vk.key: all old or all new, never mixed.
        QCOMPARE(f.readAll(), QByteArray(newSet ? "new " : "old ") + name.toLatin1());
    }
    QVERIFY(!files.switchPending());
    // No staged "*.new" file may survive recovery.
    QVERIFY(QDir(dir.path()).entryList({QStringLiteral("*.new")}, QDir::Files).isEmpty());
}

void TestKeyFiles::checkSizes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("state");
    // An empty name leaves the files as written. A size of -1 deletes the named file; any other
    // size truncates or zero-extends it to that length.
    QTest::newRow("all right") << QString() << 0 << int(KeyFiles::Complete);
    QTest::newRow("vk.key long") << QString::fromLatin1(kVkFileName) << 33 << int(KeyFiles::Damaged);
    QTest::newRow("enc_dbrrk.key short") << QString::fromLatin1(kDbkFileName) << 48 << int(KeyFiles::Damaged);
    QTest::newRow("rs1.key missing") << QString::fromLatin1(kRsFileName) << -1 << int(KeyFiles::Missing);
}

void TestKeyFiles::checkSizes()
{
    QFETCH(QString, name);
    QFETCH(int, size);
    QFETCH(int, state);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const KeyFiles files(dir.path());
    // An empty folder reports Missing before anything is written.
    QCOMPARE(files.check(), KeyFiles::Missing);
    QString error;
    QCOMPARE(files.write(sets().before.dbkContent, sets().before.vkContent, sets().before.rs1Content, &error), 0);
    if (!name.isEmpty()) {
        QFile f(dir.filePath(name));
        if (size < 0) {
            QVERIFY(f.remove());
        } else {
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.resize(size));
        }
    }
    QCOMPARE(int(files.check()), state);
    // Since at most one file is removed, some file is always present. allPresent is false only in
    // the deletion row.
    QCOMPARE(files.anyPresent(), true);
    QCOMPARE(files.allPresent(), size >= 0);
}

QTEST_GUILESS_MAIN(TestKeyFiles)
#include "tst_keyfiles.moc"
