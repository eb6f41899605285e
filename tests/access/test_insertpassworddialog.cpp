// Re-asking the master password while the main window runs.

#include "access/insertpassworddialog.h"
#include "keyfixture.h"
#include "tests/common/recordingprompter.h"

#include "vault/preflight.h"
#include "vault/vaultlocation.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

class TestInsertPasswordDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void answers_data();
    void answers();
    void wrongPasswordsNeverCount();

private:
    QTemporaryDir m_dir;
    CryptoObjects m_objects;
};

void TestInsertPasswordDialog::initTestCase()
{
    // Test mode points QStandardPaths lookups at test locations, so nothing touches the user's
    // real folders.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_dir.isValid());
    // The data-folder override sends the preflight file that wrongPasswordsNeverCount writes and
    // reads into this temporary folder.
    setDataFolderOverride(m_dir.path());
    // m_objects receives the objects behind the fixture files. answers compares the dialog's key
    // with m_objects.masterKey even though its own key folder is written separately, so the
    // fixture writer must give the same master key on every call.
    QVERIFY(writeFixtureKeys(m_dir.path(), &m_objects));
}

void TestInsertPasswordDialog::answers_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("removeVk");
    QTest::addColumn<QString>("message");
    // message holds the single prompter text each row expects; an empty message means the dialog
    // accepts. A three-character input and a key folder without the vk file both end as "Internal
    // error", not "Wrong password".
    QTest::newRow("empty") << QString() << false << "Please insert the Master Password";
    QTest::newRow("wrong") << "Correct-Horse-43" << false << "Wrong password";
    QTest::newRow("too short for a check") << "abc" << false << "Internal error";
    QTest::newRow("vk.key missing") << kFixturePassword << true << "Internal error";
    QTest::newRow("right") << kFixturePassword << false << QString();
}

void TestInsertPasswordDialog::answers()
{
    QFETCH(QString, typed);
    QFETCH(bool, removeVk);
    QFETCH(QString, message);

    // Each row gets its own key folder, so removing the vk file leaves m_dir and the other rows
    // untouched.
    QTemporaryDir keys;
    QVERIFY(writeFixtureKeys(keys.path(), nullptr));
    if (removeVk)
        QVERIFY(QFile::remove(keys.filePath(QLatin1String(kVkFileName))));

    // The prompter is never handed to the dialog. The message checks below rely on constructing it
    // being enough for the dialog's messages to reach it.
    RecordingPrompter prompter;
    InsertPasswordDialog dialog(nullptr, keys.path());
    QCOMPARE(dialog.objectName(), QStringLiteral("InsertPasswordDialog"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Dialog"));
    dialog.show();
    auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("passwordLineEdit"));
    QVERIFY(field);
    // keyClicks with an empty QString types nothing, which is how the "empty" row submits an empty
    // field.
    QTest::keyClicks(field, typed);
    QTest::mouseClick(dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok),
                      Qt::LeftButton);

    if (message.isEmpty()) {
        QVERIFY(prompter.messages.isEmpty());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.masterKey(), m_objects.masterKey);
    } else {
        QCOMPARE(prompter.messages, QStringList{message});
        QCOMPARE(prompter.titles, QStringList{QStringLiteral("Master Password required")});
        // On a failed check the dialog stays open for another try, and masterKey stays empty.
        QVERIFY(dialog.isVisible());
        QVERIFY(dialog.masterKey().isEmpty());
    }
}

void TestInsertPasswordDialog::wrongPasswordsNeverCount()
{
    // The limit is 3 with 2 failures already stored, so a single counted failure would reach the
    // limit. The dialog gets three wrong passwords, yet the stored count must stay at 2 and all
    // three key files must still exist.
    QVERIFY(writePreflight(m_dir.path(), 3, 2));
    RecordingPrompter prompter;
    InsertPasswordDialog dialog(nullptr, m_dir.path());
    dialog.show();
    auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("passwordLineEdit"));
    QPushButton* ok = dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok);
    for (int i = 0; i < 3; ++i) {
        // keyClicks appends to the field, so it is cleared first to keep each attempt to its own
        // text.
        field->clear();
        QTest::keyClicks(field, QStringLiteral("wrong-password-%1").arg(i));
        QTest::mouseClick(ok, Qt::LeftButton);
    }
    // Each wrong attempt produces one message, and none of them is counted.
    QCOMPARE(prompter.messages.size(), 3);
    QCOMPARE(readFailedAttempts(m_dir.path()), 2);
    QCOMPARE(readMaxFailedAttempts(m_dir.path()), 3);
    for (const char* name : {kDbkFileName, kVkFileName, kRsFileName})
        QVERIFY(QFile::exists(m_dir.filePath(QLatin1String(name))));
}

QTEST_MAIN(TestInsertPasswordDialog)
#include "test_insertpassworddialog.moc"
