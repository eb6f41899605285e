/*
 * Exercises the key hierarchy. createCryptoObjects turns entropy and a password into a master key,
 * its SHA-256 digest (vkContent), a 24-byte rs1Content and a wrapped storage key (dbkContent).
 * unlockMasterKey recovers the master key from a password, rs1 and vk, and changeCryptoObjects
 * rebuilds the set under a new password. initTestCase builds one set into m_objects, and the later
 * slots read it, so it must run first. Return codes checked are 0 for success, 1 or 3 for refused
 * input and UC_WRONG_PASSWORD for a mismatch; writeKeyFiles must write its three files as one set
 * or not at all.
 */
#include <QTemporaryDir>
#include <QtTest>

#include "crypto/cryptobytes.h"
#include "crypto/keyhierarchy.h"
#include "crypto/ucrypto.h"
#include "vault/keyfiles.h"

namespace {

// Builds n bytes that depend only on position and seed, so repeated calls give identical entropy
// and the derived keys can be compared. For n=3 and seed 1 the bytes are 1, 32 and 63.
QByteArray entropy(int n, char seed = 1)
{
    QByteArray e(n, '\0');
    for (int i = 0; i < n; ++i)
        e[i] = char(seed + i * 31);
    return e;
}

} // namespace

// Each derivation costs bcrypt at cost 11, so one vault is made once and shared.
class TestKeyHierarchy : public QObject
{
    Q_OBJECT

private:
    // Built once by initTestCase and only read afterwards; slots that alter a value copy it first.
    CryptoObjects m_objects;
    // Holds a non-ASCII character; the wrong password in unlockRightAndWrong differs from it only
    // in that letter.
    const QString m_password = QStringLiteral("Str0ng-Pässword");

private slots:
    void initTestCase();
    void outputsHaveTheirSizes();
    void sameInputsSameKeysButEnvelope();
    void onlyFirst1024EntropyBytesMatter();
    void unlockRightAndWrong();
    void unlockBadInput_data();
    void unlockBadInput();
    void createBadInput_data();
    void createBadInput();
    void changePassword();
    void tamperedRs1IsWrongPassword();
    void keyFilesWrittenInOrder();
};

void TestKeyHierarchy::initTestCase()
{
    // 2000 bytes is more than the 1024 that onlyFirst1024EntropyBytesMatter shows are used, so the
    // extra tail is ignored.
    QCOMPARE(createCryptoObjects(entropy(2000), m_password, &m_objects), 0);
}

void TestKeyHierarchy::outputsHaveTheirSizes()
{
    QCOMPARE(m_objects.masterKey.size(), 32);
    QCOMPARE(m_objects.vkContent.size(), 32);
    QCOMPARE(m_objects.dbkContent.size(), 64);
    QCOMPARE(m_objects.rs1Content.size(), 24);
    // vkContent must be exactly the SHA-256 digest of the master key.
    QCOMPARE(m_objects.vkContent, sha256Bytes(m_objects.masterKey));
    // The 64-byte dbkContent is a 32-byte key in the envelope (32 plain bytes give 64 cipher
    // bytes, as envelopeSizes checks), and the master key unwraps it back to 32.
    QCOMPARE(storageKeyFrom(m_objects.dbkContent, m_objects.masterKey).size(), 32);
}

// Master key, vk and rs1 depend only on entropy and password. dbkContent differs on each run
// because the envelope starts with a random block, yet it unwraps to the same storage key.
void TestKeyHierarchy::sameInputsSameKeysButEnvelope()
{
    CryptoObjects again;
    QCOMPARE(createCryptoObjects(entropy(2000), m_password, &again), 0);
    QCOMPARE(again.masterKey, m_objects.masterKey);
    QCOMPARE(again.vkContent, m_objects.vkContent);
    QCOMPARE(again.rs1Content, m_objects.rs1Content);
    QVERIFY(again.dbkContent != m_objects.dbkContent);
    QCOMPARE(storageKeyFrom(again.dbkContent, again.masterKey),
             storageKeyFrom(m_objects.dbkContent, m_objects.masterKey));
}

void TestKeyHierarchy::onlyFirst1024EntropyBytesMatter()
{
    CryptoObjects longer, different;
    QByteArray e = entropy(2000);
    // Byte 1500 lies past the first 1024, so flipping it must change neither the storage key nor
    // rs1.
    e[1500] = char(e[1500] ^ 0x55);
    QCOMPARE(createCryptoObjects(e, m_password, &longer), 0);
    QCOMPARE(storageKeyFrom(longer.dbkContent, longer.masterKey),
             storageKeyFrom(m_objects.dbkContent, m_objects.masterKey));
    QCOMPARE(longer.rs1Content, m_objects.rs1Content);

    QByteArray f = entropy(2000);
    // Byte 1000 lies inside the first 1024, so flipping it must change the storage key.
    f[1000] = char(f[1000] ^ 0x55);
    QCOMPARE(createCryptoObjects(f, m_password, &different), 0);
    QVERIFY(storageKeyFrom(different.dbkContent, different.masterKey) !=
            storageKeyFrom(m_objects.dbkContent, m_objects.masterKey));
}

void TestKeyHierarchy::unlockRightAndWrong()
{
    QByteArray mk;
    QCOMPARE(unlockMasterKey(m_password, m_objects.rs1Content, m_objects.vkContent, &mk), 0);
    QCOMPARE(mk, m_objects.masterKey);
    QByteArray wrong;
    QCOMPARE(unlockMasterKey(QStringLiteral("Str0ng-Password"), m_objects.rs1Content, m_objects.vkContent, &wrong),
             int(UC_WRONG_PASSWORD));
    // A failed unlock must leave the output empty, not partly filled.
    QVERIFY(wrong.isEmpty());
}

void TestKeyHierarchy::unlockBadInput_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<QByteArray>("rs1");
    QTest::addColumn<QByteArray>("vk");
    QTest::addColumn<int>("expected");
    // Well-formed sizes (24-byte rs1, 32-byte vk), so each row breaks exactly one input.
    const QByteArray rs1(24, 'r'), vk(32, 'v');
    // Rows expect 1 for a wrong-size vk, an empty password or a null rs1, and 3 for a password of
    // 3 or 257 characters or a 3-byte rs1.
    QTest::newRow("vk 31 bytes") << "password" << rs1 << QByteArray(31, 'v') << 1;
    QTest::newRow("vk 33 bytes") << "password" << rs1 << QByteArray(33, 'v') << 1;
    QTest::newRow("empty password") << "" << rs1 << vk << 1;
    QTest::newRow("null rs1") << "password" << QByteArray() << vk << 1;
    QTest::newRow("3-char password") << "abc" << rs1 << vk << 3;
    QTest::newRow("257-char password") << QString(257, 'a') << rs1 << vk << 3;
    QTest::newRow("rs1 3 bytes") << "password" << QByteArray(3, 'r') << vk << 3;
}

void TestKeyHierarchy::unlockBadInput()
{
    QFETCH(QString, password);
    QFETCH(QByteArray, rs1);
    QFETCH(QByteArray, vk);
    QFETCH(int, expected);
    QByteArray mk;
    QElapsedTimer t;
    t.start();
    QCOMPARE(unlockMasterKey(password, rs1, vk, &mk), expected);
    QVERIFY(mk.isEmpty());
    // Refused before any bcrypt round is spent.
    QVERIFY(t.elapsed() < 50);
}

void TestKeyHierarchy::createBadInput_data()
{
    QTest::addColumn<QByteArray>("entropy");
    QTest::addColumn<QString>("password");
    // Every row here is refused with 1, including the password lengths that unlockMasterKey
    // answers with 3.
    QTest::newRow("empty entropy") << QByteArray() << "password";
    QTest::newRow("3 bytes of entropy") << QByteArray("abc") << "password";
    QTest::newRow("3-char password") << entropy(100) << "abc";
    QTest::newRow("257-char password") << entropy(100) << QString(257, 'p');
}

void TestKeyHierarchy::createBadInput()
{
    QFETCH(QByteArray, entropy);
    QFETCH(QString, password);
    CryptoObjects out;
    QCOMPARE(createCryptoObjects(entropy, password, &out), 1);
    // A refused call must leave the outputs empty.
    QVERIFY(out.masterKey.isEmpty() && out.dbkContent.isEmpty());
}

void TestKeyHierarchy::changePassword()
{
    const QString newPassword = QStringLiteral("An0ther#Passphrase");
    CryptoObjects changed;
    // Takes the old password and the stored rs1 and yields a new set whose master key differs.
    QCOMPARE(changeCryptoObjects(m_password, newPassword, m_objects.rs1Content, &changed), 0);
    QVERIFY(changed.masterKey != m_objects.masterKey);

    // The caller re-wraps the unchanged storage key under the new master key.
    const QByteArray storage = storageKeyFrom(m_objects.dbkContent, m_objects.masterKey);
    const QByteArray newDbk = encryptBytes(storage, changed.masterKey);

    QByteArray mk;
    // After the change the old password no longer opens the new rs1 and vk.
    QCOMPARE(unlockMasterKey(m_password, changed.rs1Content, changed.vkContent, &mk), int(UC_WRONG_PASSWORD));
    QCOMPARE(unlockMasterKey(newPassword, changed.rs1Content, changed.vkContent, &mk), 0);
    QCOMPARE(mk, changed.masterKey);
    QCOMPARE(storageKeyFrom(newDbk, mk), storage);

    CryptoObjects refused;
    // A 3-character new password is refused with 3, the same code unlockMasterKey gives.
    QCOMPARE(changeCryptoObjects(m_password, "abc", m_objects.rs1Content, &refused), 3);
}

void TestKeyHierarchy::tamperedRs1IsWrongPassword()
{
    QByteArray rs1 = m_objects.rs1Content;
    // The tampered rs1 keeps its 24 bytes, so it passes the size checks and is reported as a wrong
    // password, not as bad input.
    rs1[3] = char(rs1[3] ^ 1);
    QByteArray mk;
    QCOMPARE(unlockMasterKey(m_password, rs1, m_objects.vkContent, &mk), int(UC_WRONG_PASSWORD));
}

void TestKeyHierarchy::keyFilesWrittenInOrder()
{
    QTemporaryDir dir;
    QString error;
    // An empty dbk is refused before anything is written: no vk.key appears.
    QCOMPARE(writeKeyFiles(dir.path(), QByteArray(), "vk", "rs", &error), 1);
    QCOMPARE(error, QStringLiteral("Internal error loading cryptographic objects"));
    QVERIFY(!QFile::exists(dir.filePath("vk.key")));

    QCOMPARE(writeKeyFiles(dir.path(), m_objects.dbkContent, m_objects.vkContent, m_objects.rs1Content, &error), 0);
    // Each file reads back byte for byte under its name constant; a missing file reads as empty.
    QCOMPARE(readKeyFile(dir.path(), kDbkFileName), m_objects.dbkContent);
    QCOMPARE(readKeyFile(dir.path(), kVkFileName), m_objects.vkContent);
    QCOMPARE(readKeyFile(dir.path(), kRsFileName), m_objects.rs1Content);
    QVERIFY(readKeyFile(dir.path(), "missing.key").isEmpty());

    // "vk.key" cannot be replaced: a folder stands in its way. The set changes as one:
    // nothing is written, nothing staged stays behind.
    QTemporaryDir dir2;
    // A directory named vk.key makes the vk write fail partway through the set.
    QVERIFY(QDir(dir2.path()).mkdir("vk.key"));
    QCOMPARE(writeKeyFiles(dir2.path(), "dbk", "vk", "rs", &error), 1);
    QCOMPARE(error, QStringLiteral("Internal error writing VK"));
    QVERIFY(!QFile::exists(dir2.filePath("enc_dbrrk.key")));
    QVERIFY(!QFile::exists(dir2.filePath("rs1.key")));
    // No staged leftovers matching *.new or kvokeys.* may remain after the failed write.
    QCOMPARE(QDir(dir2.path()).entryList({QStringLiteral("*.new"), QStringLiteral("kvokeys.*")}, QDir::Files),
             QStringList());
}

QTEST_GUILESS_MAIN(TestKeyHierarchy)
#include "tst_keyhierarchy.moc"
