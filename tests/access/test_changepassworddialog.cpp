// Changing the master password: the dialog's checks and the key material it computes.

#include "access/changepassworddialog.h"
#include "keyfixture.h"
#include "tests/common/recordingprompter.h"

#include "crypto/cryptobytes.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Typed into both new-password fields in every row; the successful row later unlocks the returned
// key material with it.
const QString kNewPassword = QStringLiteral("N3w-Master#Pass");
}

class TestChangePasswordDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void outcomes_data();
    void outcomes();
};

void TestChangePasswordDialog::outcomes_data()
{
    QTest::addColumn<QString>("oldPassword");
    QTest::addColumn<bool>("removeRs");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("staysOpen");
    QTest::addColumn<bool>("changed");
    // staysOpen means the attempt failed but the dialog stayed visible for a retry; changed means
    // passwordChanged() reports new key material, and only this row expects no message at all.
    QTest::newRow("right old password") << kFixturePassword << false << QString() << false << true;
    // Differs from the fixture password only in its last digit, so the key files are intact and
    // only the check of the password fails.
    QTest::newRow("wrong old password") << "Correct-Horse-41" << false << "Wrong Master Password" << true << false;
    // This row expects a three-character old password to end in the internal-error message with
    // the dialog closed, unlike a wrong password of full length, which leaves it open.
    QTest::newRow("old password too short")
        << "abc" << false << "Internal error during password verification" << false << false;
    QTest::newRow("rs1.key missing") << kFixturePassword << true << "Internal error retrieving crypto objects" << false
                                     << false;
}

void TestChangePasswordDialog::outcomes()
{
    QFETCH(QString, oldPassword);
    QFETCH(bool, removeRs);
    QFETCH(QString, message);
    QFETCH(bool, staysOpen);
    QFETCH(bool, changed);

    QTemporaryDir keys;
    QVERIFY(writeFixtureKeys(keys.path(), nullptr));
    // Deleting rs1.key after the fixture writes it leaves the other key files in place; this row
    // expects the crypto-objects error and a closed dialog.
    if (removeRs)
        QVERIFY(QFile::remove(keys.filePath(QLatin1String(kRsFileName))));

    // Created before the click so every message the dialog raises lands in prompter.messages,
    // which is compared below.
    RecordingPrompter prompter;
    ChangePasswordDialog dialog(nullptr, keys.path());
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Changing Master Password"));
    dialog.show();
    auto* old = dialog.findChild<QLineEdit*>(QStringLiteral("oldPasswordLineEdit"));
    auto* password = dialog.findChild<QLineEdit*>(QStringLiteral("passwordLineEdit"));
    auto* repeat = dialog.findChild<QLineEdit*>(QStringLiteral("repeatPasswordLineEdit"));
    QPushButton* ok = dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok);
    QVERIFY(old && password && repeat && ok);
    QTest::keyClicks(old, oldPassword);
    QTest::keyClicks(password, kNewPassword);
    QTest::keyClicks(repeat, kNewPassword);
    // Confirms the typed values enable OK, so the click below really submits the form.
    QVERIFY(ok->isEnabled());
    QTest::mouseClick(ok, Qt::LeftButton);

    QCOMPARE(prompter.messages, message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(dialog.isVisible(), staysOpen);
    QCOMPARE(dialog.passwordChanged(), changed);
    // After a rejected password the old-password field is expected to be emptied and to get the
    // focus again.
    if (staysOpen) {
        QVERIFY(old->text().isEmpty());
        QCOMPARE(dialog.focusWidget(), static_cast<QWidget*>(old));
    }
    // The new material is checked by a round trip: the new password with the returned rs1 and vk
    // contents must unwrap exactly the masterKey the dialog reports.
    if (changed) {
        const CryptoObjects objects = dialog.newCryptoObjects();
        QByteArray key;
        QCOMPARE(unlockMasterKey(kNewPassword, objects.rs1Content, objects.vkContent, &key), 0);
        QCOMPARE(key, objects.masterKey);
    }
}

QTEST_MAIN(TestChangePasswordDialog)
#include "test_changepassworddialog.moc"
