/*
 * Tests UnlockPolicy against vault folders that makeVault builds from one shared set of key
 * material, plus a card file and a preflight record holding the failure limit and count. Each test
 * function, and each data row, gets a fresh temporary directory from init and loses it in cleanup.
 * The tests cover counting wrong passwords up to a wipe, clearing the count on success, a limit of
 * zero, missing and damaged key files, guesses racing from several threads, FolderLock contention
 * and nesting, a folder remounted read-only, reset, and a count written under an older machine
 * key.
 */
#include "crypto/cryptobytes.h"
#include "crypto/keyhierarchy.h"
#include "crypto/machinekey.h"
#include "vault/folderlock.h"
#include "vault/keyfiles.h"
#include "vault/preflight.h"
#include "vault/unlockpolicy.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

namespace {

// The only password the fixture's key material opens; every test that expects Unlocked uses it.
const QString kPassword = QStringLiteral("Correct-Horse-42");

// Built on the first call and kept in a function-local static, so every vault in the run shares
// one set of key files; an empty masterKey marks it as not yet built. A nonzero result from
// createCryptoObjects ends the whole run through qFatal, since no test can work without it.
const CryptoObjects& fixture()
{
    static CryptoObjects objects;
    if (objects.masterKey.isEmpty()) {
        const QByteArray entropy = QByteArray("1234") + QByteArray(1200, '\x5a');
        if (createCryptoObjects(entropy, kPassword, &objects) != 0)
            qFatal("no key material");
    }
    return objects;
}

// Writes the three key files, a four-byte card file and the preflight record with the given limit
// and count, returning false at the first step that fails. The card matters because after a wipe
// the tests expect only kvolock, kvopset and foreign files to remain.
bool makeVault(const QString& folder, int maxFailed, int failed)
{
    QString error;
    const CryptoObjects& o = fixture();
    if (writeKeyFiles(folder, o.dbkContent, o.vkContent, o.rs1Content, &error) != 0)
        return false;
    QFile card(QDir(folder).filePath(QStringLiteral("0123456789ABCDEF0123456789ABCDEF.crd")));
    // Comparing write's result with 4 checks that the whole content was written; the && chain
    // skips later steps once one fails.
    return card.open(QIODevice::WriteOnly) && card.write("card") == 4 && writePreflight(folder, maxFailed, failed);
}

// A small tmpfs that can be switched to read-only; needs root.
class ReadOnlyMount
{
public:
    // Creates the mount point and mounts a 1 MB tmpfs on it; m_mounted records whether that
    // worked, so tests can skip and the destructor only unmounts what was mounted.
    explicit ReadOnlyMount(const QString& path) : m_path(path)
    {
        QDir().mkpath(path);
        m_mounted = run({QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"), QStringLiteral("size=1m"),
                         QStringLiteral("tmpfs"), path});
    }
    ~ReadOnlyMount()
    {
        if (m_mounted)
            QProcess::execute(QStringLiteral("umount"), {m_path});
    }
    bool mounted() const { return m_mounted; }
    // Remounts the same tmpfs read-only; files written before the remount stay readable.
    bool makeReadOnly() { return run({QStringLiteral("-o"), QStringLiteral("remount,ro"), m_path}); }

private:
    // Waits up to ten seconds and counts success only for a normal exit with code 0, so a timeout,
    // a crash or a refused mount (for example without root) all return false.
    static bool run(const QStringList& args)
    {
        QProcess p;
        p.start(QStringLiteral("mount"), args);
        return p.waitForFinished(10000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    }
    QString m_path;
    bool m_mounted = false;
};

} // namespace

class TestUnlockPolicy : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void countsThenWipesAtLimit();
    void rightPasswordClearsCount();
    void limitZeroNeverWipes();
    void missingKeyFile();
    void damagedKeyFiles_data();
    void damagedKeyFiles();
    void parallelGuessesCannotPassTheLimit();
    void busyLockSaysWhoHoldsIt();
    void nestedLocksOfOneThread();
    void readOnlyFolder_data();
    void readOnlyFolder();
    void resetDeletesTheVault();
    void countUnderTheOldMachineKey();

private:
    QString folder() const { return m_dir->path(); }
    // Replaced in init and reset in cleanup, so the directory and everything in it are removed
    // after each test function or data row.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestUnlockPolicy::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestUnlockPolicy::cleanup()
{
    m_dir.reset();
}

// With a limit of 3 from 0, two wrong passwords leave 2 and then 1 attempts, and the third failure
// reaches 3 and wipes. The wipe keeps the foreign README, sets the count back to 0 but keeps the
// limit, and afterwards even the right password finds no vault.
void TestUnlockPolicy::countsThenWipesAtLimit()
{
    QVERIFY(makeVault(folder(), 3, 0));
    QFile own(QDir(folder()).filePath(QStringLiteral("README")));
    QVERIFY(own.open(QIODevice::WriteOnly));
    own.close();
    UnlockPolicy policy(folder());
    for (int left : {2, 1}) {
        const UnlockPolicy::Result r = policy.unlock(QStringLiteral("wrong"));
        QCOMPARE(r.status, UnlockPolicy::Wrong);
        QCOMPARE(r.attemptsLeft, left);
        QVERIFY(r.masterKey.isEmpty());
    }
    QCOMPARE(policy.failedAttempts(), 2);
    // An empty password is counted like any other wrong one.
    const UnlockPolicy::Result r = policy.unlock(QString());
    QCOMPARE(r.status, UnlockPolicy::Wiped);
    QCOMPARE(r.failedAttempts, 3);
    // entryList sorts by name by default, which is the order of the expected list.
    QCOMPARE(QDir(folder()).entryList(QDir::Files),
             (QStringList{QStringLiteral("kvolock"), QStringLiteral("kvopset"), QStringLiteral("README")}));
    QCOMPARE(policy.failedAttempts(), 0);
    QCOMPARE(policy.maxFailedAttempts(), 3);
    QCOMPARE(policy.unlock(kPassword).status, UnlockPolicy::NoVault);
}

void TestUnlockPolicy::rightPasswordClearsCount()
{
    // Starts at 3 failures of 5; the right password returns the fixture's master key, clears the
    // count and keeps the limit.
    QVERIFY(makeVault(folder(), 5, 3));
    UnlockPolicy policy(folder());
    const UnlockPolicy::Result r = policy.unlock(kPassword);
    QCOMPARE(r.status, UnlockPolicy::Unlocked);
    QCOMPARE(r.masterKey, fixture().masterKey);
    QCOMPARE(policy.failedAttempts(), 0);
    QCOMPARE(policy.maxFailedAttempts(), 5);
}

// A limit of 0 means no limit: attemptsLeft reads -1, the count still rises to 11, and the vault
// survives to be unlocked.
void TestUnlockPolicy::limitZeroNeverWipes()
{
    QVERIFY(makeVault(folder(), 0, 0));
    UnlockPolicy policy(folder());
    for (int i = 1; i <= 11; ++i) {
        const UnlockPolicy::Result r = policy.unlock(QStringLiteral("wrong-%1").arg(i));
        QCOMPARE(r.status, UnlockPolicy::Wrong);
        QCOMPARE(r.attemptsLeft, -1);
    }
    QCOMPARE(policy.failedAttempts(), 11);
    QCOMPARE(policy.unlock(kPassword).status, UnlockPolicy::Unlocked);
}

// With the rs1 key file removed, the vault reads as absent and the attempt is not counted: the
// count stays at 1.
void TestUnlockPolicy::missingKeyFile()
{
    QVERIFY(makeVault(folder(), 3, 1));
    QVERIFY(QFile::remove(QDir(folder()).filePath(QLatin1String(kRsFileName))));
    UnlockPolicy policy(folder());
    const UnlockPolicy::Result r = policy.unlock(kPassword);
    QCOMPARE(r.status, UnlockPolicy::NoVault);
    QCOMPARE(policy.failedAttempts(), 1);
}

// Each row resizes one key file: shorter than written, emptied, or grown past its length
// (QFile::resize pads with zero bytes).
void TestUnlockPolicy::damagedKeyFiles_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("size");
    QTest::newRow("vk.key truncated") << QString::fromLatin1(kVkFileName) << 31;
    QTest::newRow("rs1.key truncated") << QString::fromLatin1(kRsFileName) << 12;
    QTest::newRow("rs1.key empty") << QString::fromLatin1(kRsFileName) << 0;
    QTest::newRow("enc_dbrrk.key grown") << QString::fromLatin1(kDbkFileName) << 80;
}

// The count starts at 2 of 3, so a single counted failure would wipe; three Damaged results with
// the count still 2 and all files in place show that damage is neither counted nor punished.
void TestUnlockPolicy::damagedKeyFiles()
{
    QFETCH(QString, name);
    QFETCH(int, size);
    QVERIFY(makeVault(folder(), 3, 2));
    QFile f(QDir(folder()).filePath(name));
    QVERIFY(f.open(QIODevice::ReadWrite));
    QVERIFY(f.resize(size));
    f.close();
    UnlockPolicy policy(folder());
    // Even the right password, three times: nothing counted, nothing deleted.
    for (int i = 0; i < 3; ++i) {
        const UnlockPolicy::Result r = policy.unlock(kPassword);
        QCOMPARE(r.status, UnlockPolicy::Damaged);
        QVERIFY(r.masterKey.isEmpty());
    }
    QCOMPARE(policy.failedAttempts(), 2);
    QVERIFY(KeyFiles(folder()).allPresent());
    QVERIFY(QFile::exists(QDir(folder()).filePath(QStringLiteral("0123456789ABCDEF0123456789ABCDEF.crd"))));
    QCOMPARE(UnlockPolicy::statusMessage(policy.unlock(kPassword)),
             QStringLiteral("the key files of this vault are damaged"));
}

// Six threads, each with its own UnlockPolicy on one folder, spin on go so their guesses start
// together. The 60-second lock wait keeps any thread from giving up as Busy, which would land in
// other.
void TestUnlockPolicy::parallelGuessesCannotPassTheLimit()
{
    QVERIFY(makeVault(folder(), 3, 0));
    std::atomic<int> wrong{0}, wiped{0}, noVault{0}, other{0};
    std::atomic<bool> go{false};
    std::vector<std::thread> threads;
    for (int i = 0; i < 6; ++i) {
        // i is captured by value because the loop variable changes; the rest by reference, which
        // stays valid until the joins below.
        threads.emplace_back([&, i] {
            UnlockPolicy policy(folder());
            policy.setLockWait(60000);
            while (!go)
                std::this_thread::yield();
            const UnlockPolicy::Status s = policy.unlock(QStringLiteral("guess-%1").arg(i)).status;
            (s == UnlockPolicy::Wrong     ? wrong
             : s == UnlockPolicy::Wiped   ? wiped
             : s == UnlockPolicy::NoVault ? noVault
                                          : other)++;
        });
    }
    go = true;
    for (std::thread& t : threads)
        t.join();
    // The first three counted are 1, 2 and 3: at most two are merely wrong, at
    // least one wipes; the others find the vault gone.
    QVERIFY(wrong.load() <= 2);
    QVERIFY(wiped.load() >= 1);
    // The counts adding up to 6 with other at 0 shows that no thread got Busy, Damaged or any
    // other status; afterwards the keys are gone and the count reads 0.
    QCOMPARE(wrong.load() + wiped.load() + noVault.load(), 6);
    QCOMPARE(other.load(), 0);
    QVERIFY(!KeyFiles(folder()).anyPresent());
    QCOMPARE(readFailedAttempts(folder()), 0);
}

// A second thread takes the folder lock and holds it until done is set, while the main thread
// waits for held. With a 200 ms lock wait the unlock gives up as Busy, and its holder text names
// this process, since the holder is a thread of the same process. The busy attempt leaves the
// count at 1.
void TestUnlockPolicy::busyLockSaysWhoHoldsIt()
{
    QVERIFY(makeVault(folder(), 3, 1));
    std::atomic<bool> held{false}, done{false};
    std::thread holder([&] {
        FolderLock lock(folder());
        held = lock.acquire() == FolderLock::Acquired;
        while (!done)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    });
    while (!held)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    UnlockPolicy policy(folder());
    policy.setLockWait(200);
    const UnlockPolicy::Result r = policy.unlock(kPassword);
    done = true;
    holder.join();
    QCOMPARE(r.status, UnlockPolicy::Busy);
    QVERIFY2(r.holder.contains(QStringLiteral("process %1").arg(QCoreApplication::applicationPid())),
             qPrintable(r.holder));
    QCOMPARE(readFailedAttempts(folder()), 1);
    // Free again: the same policy opens the vault.
    QCOMPARE(policy.unlock(kPassword).status, UnlockPolicy::Unlocked);
}

// A second FolderLock of the same thread acquires with no wait while the outer one holds the
// folder. A lock on a folder that does not exist reports Unavailable.
void TestUnlockPolicy::nestedLocksOfOneThread()
{
    FolderLock outer(folder());
    QCOMPARE(outer.acquire(), FolderLock::Acquired);
    {
        FolderLock inner(folder());
        QCOMPARE(inner.acquire(0), FolderLock::Acquired);
    }
    // The inner release left the outer lock held: another thread still waits.
    std::atomic<int> other{-1};
    std::thread t([&] {
        FolderLock lock(folder());
        // The enum result is stored as an int so the main thread can read it after the join.
        other = lock.acquire(50);
    });
    t.join();
    QCOMPARE(other.load(), int(FolderLock::Busy));
    outer.release();
    std::thread t2([&] {
        FolderLock lock(folder());
        other = lock.acquire(50);
    });
    t2.join();
    QCOMPARE(other.load(), int(FolderLock::Acquired));
    QCOMPARE(FolderLock(m_dir->filePath(QStringLiteral("missing"))).acquire(0), FolderLock::Unavailable);
}

// Rows: limit 3 with a lock file left by an earlier acquire, limit 3 with none, and limit 0.
void TestUnlockPolicy::readOnlyFolder_data()
{
    QTest::addColumn<int>("maxFailed");
    QTest::addColumn<bool>("lockFileThere");
    QTest::newRow("limit 3") << 3 << true;
    QTest::newRow("limit 3, never locked before") << 3 << false;
    QTest::newRow("limit 0") << 0 << false;
}

// The vault is built on the tmpfs with one failure counted, then the folder is remounted
// read-only. With a limit, both a wrong and the right password come back Unrecorded without a
// master key, so an attempt that cannot be counted is never checked; the count stays 1 and the key
// files stay.
void TestUnlockPolicy::readOnlyFolder()
{
    QFETCH(int, maxFailed);
    QFETCH(bool, lockFileThere);
    ReadOnlyMount mount(m_dir->filePath(QStringLiteral("ro")));
    if (!mount.mounted())
        QSKIP("cannot mount a tmpfs here (not root?)");
    const QString vault = m_dir->filePath(QStringLiteral("ro"));
    QVERIFY(makeVault(vault, maxFailed, 1));
    if (lockFileThere)
        QCOMPARE(FolderLock(vault).acquire(0), FolderLock::Acquired);
    QVERIFY(mount.makeReadOnly());

    UnlockPolicy policy(vault);
    if (maxFailed == 0) {
        // Nothing to record without a limit: the password is checked.
        QCOMPARE(policy.unlock(QStringLiteral("wrong")).status, UnlockPolicy::Wrong);
        QCOMPARE(policy.unlock(kPassword).status, UnlockPolicy::Unlocked);
        return;
    }
    for (const QString& password : {QStringLiteral("wrong"), kPassword}) {
        const UnlockPolicy::Result r = policy.unlock(password);
        QCOMPARE(r.status, UnlockPolicy::Unrecorded);
        QVERIFY(r.masterKey.isEmpty());
    }
    QCOMPARE(policy.failedAttempts(), 1);
    QVERIFY(KeyFiles(vault).allPresent());
    QCOMPARE(UnlockPolicy::statusMessage(policy.unlock(kPassword)),
             QStringLiteral("this attempt cannot be recorded: the vault folder is not writable"));
}

// Starting at 2 of 4, reset removes every key file, clears the count and keeps the limit.
void TestUnlockPolicy::resetDeletesTheVault()
{
    QVERIFY(makeVault(folder(), 4, 2));
    UnlockPolicy policy(folder());
    QVERIFY(policy.reset());
    QVERIFY(!KeyFiles(folder()).anyPresent());
    QCOMPARE(policy.failedAttempts(), 0);
    QCOMPARE(policy.maxFailedAttempts(), 4);
}

void TestUnlockPolicy::countUnderTheOldMachineKey()
{
    // The count written before a reboot changed the address the key was made from.
    const QByteArray stable = sha256Bytes("stable machine key");
    const QByteArray old = sha256Bytes("machine key of the first interface");
    QVERIFY(makeVault(folder(), 4, 0));
    const QString path = preflightPath(folder());
    QVERIFY(writePreflightTo(path, old, 4, 2));

    // Keys are tried in list order; the record written under old is read through the second key.
    UnlockPolicy policy(folder(), {stable, old});
    QCOMPARE(policy.maxFailedAttempts(), 4);
    QCOMPARE(policy.failedAttempts(), 2);
    const UnlockPolicy::Result wrong = policy.unlock(QStringLiteral("wrong"));
    QCOMPARE(wrong.status, UnlockPolicy::Wrong);
    QCOMPARE(wrong.failedAttempts, 3);
    QCOMPARE(wrong.attemptsLeft, 1);
    // After the wrong guess the record was rewritten under the first key (keyIndex 0) with count
    // 3, and the old key can no longer read it (keyIndex -1).
    const PreflightValues rewritten = readPreflightFrom(path, {stable});
    QCOMPARE(rewritten.keyIndex, 0);
    QCOMPARE(rewritten.maxFailed, 4);
    QCOMPARE(rewritten.failedAttempts, 3);
    QCOMPARE(readPreflightFrom(path, {old}).keyIndex, -1);

    QCOMPARE(policy.unlock(kPassword).status, UnlockPolicy::Unlocked);
    QCOMPARE(readPreflightFrom(path, {stable}).failedAttempts, 0);
}

// Supplies main with a QCoreApplication, which applicationPid needs; the moc include is required
// because the Q_OBJECT class is declared in this file.
QTEST_GUILESS_MAIN(TestUnlockPolicy)
#include "tst_unlockpolicy.moc"
