// The shared commit step of a master-password change: the storage key re-wrapped, the
// key files switched as one set, and every failure leaves a vault one password opens.

#include "crypto/cryptobytes.h"
#include "crypto/keyhierarchy.h"
#include "vault/keyfiles.h"
#include "vault/passwordchange.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString kOld = QStringLiteral("Old-Password-1");
const QString kNew = QStringLiteral("New-Password-2");

} // namespace

class TestPasswordChange : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void refusals_data();
    void refusals();
    void failureAtEveryStep_data();
    void failureAtEveryStep();

private:
    // The password that opens folder's key files now (after the recovery of the next
    // open), with its master key; empty when neither does.
    QString openingPassword(const QString& folder, QByteArray* masterKey) const;

    CryptoObjects m_before;
    CryptoObjects m_changed; // new master key, vk.key and rs1.key; no dbk
    QByteArray m_storage;
};

void TestPasswordChange::initTestCase()
{
    const QByteArray entropy = QByteArray("2468") + QByteArray(1100, '\x5a');
    QCOMPARE(createCryptoObjects(entropy, kOld, &m_before), 0);
    QCOMPARE(changeCryptoObjects(kOld, kNew, m_before.rs1Content, &m_changed), 0);
    m_storage = storageKeyFrom(m_before.dbkContent, m_before.masterKey);
    QCOMPARE(m_storage.size(), 32);
}

void TestPasswordChange::cleanup()
{
    KeyFiles::setFaultHook(KeyFiles::FaultHook());
}

QString TestPasswordChange::openingPassword(const QString& folder, QByteArray* masterKey) const
{
    KeyFiles files(folder);
    files.recover();
    if (files.switchPending())
        return QString();
    for (const QString& password : {kOld, kNew}) {
        if (unlockMasterKey(password, files.rs1(), files.vk(), masterKey) == 0)
            return password;
    }
    return QString();
}

// What cannot be re-wrapped changes nothing and says why.
void TestPasswordChange::refusals_data()
{
    QTest::addColumn<bool>("removeDbk");
    QTest::addColumn<bool>("wrongOldKey");
    QTest::addColumn<QString>("message");
    QTest::newRow("enc_dbrrk.key missing")
        << true << false << "Internal error reading cryptographic objects:\nMaster Password not changed";
    QTest::newRow("old master key does not unwrap")
        << false << true << "Internal error generating cryptographic objects:\nMaster Password not changed";
}

void TestPasswordChange::refusals()
{
    QFETCH(bool, removeDbk);
    QFETCH(bool, wrongOldKey);
    QFETCH(QString, message);
    QTemporaryDir dir;
    QString error;
    QCOMPARE(writeKeyFiles(dir.path(), m_before.dbkContent, m_before.vkContent, m_before.rs1Content, &error), 0);
    if (removeDbk)
        QVERIFY(QFile::remove(dir.filePath(QLatin1String(kDbkFileName))));
    const QByteArray rs1 = readKeyFile(dir.path(), kRsFileName);

    QByteArray newDbk("untouched");
    QCOMPARE(commitPasswordChange(dir.path(), wrongOldKey ? QByteArray(32, 'x') : m_before.masterKey, m_changed,
                                  &newDbk, &error),
             int(PasswordNotChanged));
    QCOMPARE(error, message);
    QCOMPARE(newDbk, QByteArray("untouched"));
    QCOMPARE(readKeyFile(dir.path(), kRsFileName), rs1);
}

// A write broken at each step: before the switch is recorded the old password stays,
// after it the new one holds; the storage key is the same either way.
void TestPasswordChange::failureAtEveryStep_data()
{
    QTest::addColumn<int>("step"); // 0: no failure
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("opens");
    QTest::newRow("no failure") << 0 << int(PasswordCommitted) << kNew;
    QTest::newRow("staging DBK") << int(KeyFiles::StageDbk) << int(PasswordNotChanged) << kOld;
    QTest::newRow("staging VK") << int(KeyFiles::StageVk) << int(PasswordNotChanged) << kOld;
    QTest::newRow("staging RS") << int(KeyFiles::StageRs1) << int(PasswordNotChanged) << kOld;
    QTest::newRow("recording the switch") << int(KeyFiles::WriteMarker) << int(PasswordNotChanged) << kOld;
    QTest::newRow("switching DBK") << int(KeyFiles::SwitchDbk) << int(PasswordSwitchPending) << kNew;
    QTest::newRow("switching RS") << int(KeyFiles::SwitchRs1) << int(PasswordSwitchPending) << kNew;
}

void TestPasswordChange::failureAtEveryStep()
{
    QFETCH(int, step);
    QFETCH(int, result);
    QFETCH(QString, opens);
    QTemporaryDir dir;
    QString error;
    QCOMPARE(writeKeyFiles(dir.path(), m_before.dbkContent, m_before.vkContent, m_before.rs1Content, &error), 0);

    KeyFiles::setFaultHook([step](KeyFiles::Step s) { return s == step ? KeyFiles::Fail : KeyFiles::Proceed; });
    QByteArray newDbk;
    QString detail;
    error.clear();
    QCOMPARE(commitPasswordChange(dir.path(), m_before.masterKey, m_changed, &newDbk, &error, &detail), result);
    KeyFiles::setFaultHook(KeyFiles::FaultHook());
    QCOMPARE(error.isEmpty(), result == PasswordCommitted);
    QCOMPARE(detail.isEmpty(), result == PasswordCommitted);
    // The caller goes on under the new keys whenever the new password holds.
    QCOMPARE(newDbk.isEmpty(), result == PasswordNotChanged);
    if (!newDbk.isEmpty())
        QCOMPARE(storageKeyFrom(newDbk, m_changed.masterKey), m_storage);

    QByteArray master;
    QCOMPARE(openingPassword(dir.path(), &master), opens);
    QCOMPARE(storageKeyFrom(readKeyFile(dir.path(), kDbkFileName), master), m_storage);
}

QTEST_MAIN(TestPasswordChange)
#include "tst_passwordchange.moc"
