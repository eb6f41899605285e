// The settings dialog: where the scales open, what OK writes and that Cancel
// writes nothing, the master-password change it starts and the log it shows.

#include "tests/access/keyfixture.h"
#include "tests/common/recordingprompter.h"

#include "crypto/cryptobytes.h"
#include "net/ui/logdialog.h"
#include "resources/kivoresources.h"
#include "settings/settings.h"
#include "settings/ui/licensedialog.h"
#include "settings/ui/settingsdialog.h"
#include "vault/preflight.h"
#include "vault/vaultlocation.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSlider>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

#include <memory>

namespace {

const QString kNewPassword = QStringLiteral("N3w-Master#Pass");

// Reads the whole file. If the file cannot be opened, it returns an empty array, so a missing file
// and an empty file look the same. For that reason cancelWritesNothing first checks that its
// snapshots are not empty before it compares them.
QByteArray readRaw(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Builds a QSettings object for the same organisation and application in the native user scope,
// only to learn the path of its backing store. The test can then snapshot that store as raw bytes.
QString storeFilePath()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QString::fromLatin1(kOrganisationName),
                     QString::fromLatin1(kApplicationName))
        .fileName();
}

// Finds the dialog's button box by its object name and clicks the real OK button, so the dialog's
// own accept path runs. If the box is missing, QVERIFY returns only from this helper, and the
// caller goes on.
void clickOk(QDialog* dialog)
{
    auto* box = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    QVERIFY(box);
    QTest::mouseClick(box->button(QDialogButtonBox::Ok), Qt::LeftButton);
}

// Clicks Cancel in the same way as clickOk, so the dialog's reject path runs.
void clickCancel(QDialog* dialog)
{
    auto* box = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    QVERIFY(box);
    QTest::mouseClick(box->button(QDialogButtonBox::Cancel), Qt::LeftButton);
}

// Answers the change-password dialog: the old password, then the new one twice.
int answerChangePassword(QDialog* d, const QString& oldPassword, bool cancel)
{
    // Shows the dialog so that key clicks reach its fields, and so that isVisible below tells
    // whether OK actually closed it.
    d->show();
    auto* old = d->findChild<QLineEdit*>(QStringLiteral("oldPasswordLineEdit"));
    auto* password = d->findChild<QLineEdit*>(QStringLiteral("passwordLineEdit"));
    auto* repeat = d->findChild<QLineEdit*>(QStringLiteral("repeatPasswordLineEdit"));
    // Returns -1, which is neither Accepted nor Rejected, when any of the three fields is missing.
    // The caller then sees an outcome that is neither success nor a normal refusal.
    if (!old || !password || !repeat)
        return -1;
    QTest::keyClicks(old, oldPassword);
    QTest::keyClicks(password, kNewPassword);
    QTest::keyClicks(repeat, kNewPassword);
    if (cancel)
        clickCancel(d);
    else
        clickOk(d);
    if (d->isVisible()) // a wrong old password keeps it open: give up
        d->reject();
    // This value stands in for what exec() would return. Accepted means the change went through;
    // Rejected covers a cancel, and also a wrong old password after the forced reject above.
    return d->result();
}

} // namespace

// Each private slot is one test. QtTest calls init before every slot and cleanup after it, so
// every test starts with a fresh temporary data folder, newly written fixture keys, a cleared
// native store and a default settings file.
class TestSettingsDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void layoutAndLimits();
    void scalesOpenAndSave_data();
    void scalesOpenAndSave();
    void okWritesTheValues();
    void cancelWritesNothing();
    void changeMasterPassword_data();
    void changeMasterPassword();
    void syncRowAndLog();
    void licenceOpens();

private:
    // Every test goes through this factory, so each Settings object shares the same data folder,
    // fixture keys and machine key. Rereading through a second object then sees what the first one
    // wrote.
    std::unique_ptr<Settings> makeSettings();

    // A new directory is made per test; cleanup resets it, which deletes the directory and
    // everything the test wrote there.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Filled by writeFixtureKeys in init. It holds the key file contents and the master key that
    // makeSettings and the comparisons rely on.
    CryptoObjects m_keys;
    // Stays fixed for the whole run, so the preflight file written by the dialog can be read back
    // with the same key.
    QByteArray m_machineKey;
};

void TestSettingsDialog::initTestCase()
{
    // Test mode sends QStandardPaths locations to test directories, which keeps the run away from
    // the user's real data.
    QStandardPaths::setTestModeEnabled(true);
    setApplicationIdentity();
    initKivoResources();
    m_machineKey = sha256Bytes("settings dialog machine");
}

void TestSettingsDialog::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // The override must be set before dataFolderPath is used below. Otherwise the keys and
    // settings would land in the real data folder.
    setDataFolderOverride(m_dir->path());
    QVERIFY(writeFixtureKeys(dataFolderPath(), &m_keys));
    // Clears the native store so that values one test leaves behind, such as autosync or the
    // clipboard timeout, cannot leak into the next test.
    QSettings(QSettings::NativeFormat, QSettings::UserScope, QString::fromLatin1(kOrganisationName),
              QString::fromLatin1(kApplicationName))
        .clear();
    auto settings = makeSettings();
    // Writes a default settings file and store entries. cancelWritesNothing relies on both
    // existing and being non-empty.
    QVERIFY(settings->resetToDefaults(QString()));
}

void TestSettingsDialog::cleanup()
{
    // The override is dropped before the directory is deleted, so nothing keeps pointing at a path
    // that no longer exists.
    setDataFolderOverride(QString());
    m_dir.reset();
}

std::unique_ptr<Settings> TestSettingsDialog::makeSettings()
{
    auto s = std::make_unique<Settings>(dataFolderPath(), m_keys.dbkContent, m_keys.masterKey);
    // Lets the preflight file be read back with m_machineKey through readMaxFailedAttemptsFrom.
    s->setMachineKeyOverride(m_machineKey);
    return s;
}

void TestSettingsDialog::layoutAndLimits()
{
    auto settings = makeSettings();
    SettingsDialog dialog(settings.get(), nullptr, dataFolderPath());
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Settings and preferences"));
    QStringList headings;
    for (const QLabel* l : dialog.findChildren<QLabel*>()) {
        // Headings are recognised only by this exact style sheet string. The list is compared in
        // the order findChildren returns the labels.
        if (l->styleSheet() == QLatin1String("QLabel { color: rgb(140,27,27); font: bold; }"))
            headings << l->text();
    }
    QCOMPARE(headings, (QStringList{"GENERAL INFO", "SECURITY", "BACKUP AND SYNC", "INFORMATIONS"}));
    for (const char* name : {"name", "surname", "email"}) {
        auto* edit = dialog.findChild<QLineEdit*>(QLatin1String(name));
        QVERIFY2(edit, name);
        // Types 70 characters, so the comparison below shows input is capped at 64.
        QTest::keyClicks(edit, QString(70, QLatin1Char('x')));
        QCOMPARE(edit->text().size(), 64);
    }
    auto* hint = dialog.findChild<QTextEdit*>(QStringLiteral("hint"));
    QVERIFY(hint);
    QVERIFY(hint->maximumHeight() <= 60);
    for (const char* name : {"timeoutSlider", "pwderrorsSlider"}) {
        auto* slider = dialog.findChild<QSlider*>(QLatin1String(name));
        QVERIFY2(slider, name);
        // Both scales run over six positions, 1 to 6, which the data rows below map to labels and
        // saved values.
        QCOMPARE(slider->minimum(), 1);
        QCOMPARE(slider->maximum(), 6);
        QCOMPARE(slider->tickPosition(), QSlider::TicksBelow);
    }
    // The sync user field cannot be typed into; syncRowAndLog shows it changing only through the
    // account editor.
    QVERIFY(dialog.findChild<QLineEdit*>(QStringLiteral("syncUser"))->isReadOnly());
    QCOMPARE(dialog.findChild<QCheckBox*>(QStringLiteral("autosyncCheckbox"))->text(),
             QStringLiteral("Enable auto sync"));
}

// Stored values open at a position, and OK alone saves that position's value.
void TestSettingsDialog::scalesOpenAndSave_data()
{
    QTest::addColumn<int>("storedTimeout");
    QTest::addColumn<int>("storedPwdErrs");
    QTest::addColumn<int>("timeoutPosition");
    QTest::addColumn<QString>("timeoutLabel");
    QTest::addColumn<int>("savedTimeout");
    QTest::addColumn<int>("pwdErrorsPosition");
    QTest::addColumn<QString>("pwdErrorsLabel");
    QTest::addColumn<int>("savedPwdErrs");
    // Worked example: a stored 1000 s opens the timeout scale at position 3, labelled "30
    // minutes", and OK saves 1800. Two stored errors open at position 1 and save 3. The value
    // saved is always the position's own value, not the stored one.
    QTest::newRow("1000 s, 2 errors") << 1000 << 2 << 3 << "30 minutes" << 1800 << 1 << "Delete all data after 3 errors"
                                      << 3;
    // Defaults: 300 s opens at position 1 and saves 180. Zero errors opens at the last position,
    // "Never delete data", and saves 0.
    QTest::newRow("defaults") << 300 << 0 << 1 << "3 minutes" << 180 << 6 << "Never delete data" << 0;
    // A stored timeout of 0 opens at position 6 and saves 0. Eight errors open at position 5 and
    // save 10.
    QTest::newRow("off, 8") << 0 << 8 << 6 << "No timeout" << 0 << 5 << "Delete all data after 10 errors" << 10;
    // A day, 86400 s, opens at the highest timed position, 5, and saves 28800. Six errors match
    // position 4 exactly.
    QTest::newRow("a day, 6") << 86400 << 6 << 5 << "8 hours" << 28800 << 4 << "Delete all data after 6 errors" << 6;
}

void TestSettingsDialog::scalesOpenAndSave()
{
    QFETCH(int, storedTimeout);
    QFETCH(int, storedPwdErrs);
    QFETCH(int, timeoutPosition);
    QFETCH(QString, timeoutLabel);
    QFETCH(int, savedTimeout);
    QFETCH(int, pwdErrorsPosition);
    QFETCH(QString, pwdErrorsLabel);
    QFETCH(int, savedPwdErrs);

    auto settings = makeSettings();
    // The timeout goes in as a string through the generic setter, while the error count uses its
    // own setter, which can refuse a value.
    settings->setValue(QStringLiteral("autolocktimeout"), QString::number(storedTimeout));
    QVERIFY(settings->setPwdErrs(storedPwdErrs));
    // Saves to the file before the dialog is built, so the dialog opens on stored values rather
    // than unsaved ones.
    QCOMPARE(settings->save(), int(Settings::Saved));

    // Records the messages shown while it lives. An empty list after OK means saving raised no
    // prompt.
    RecordingPrompter prompter;
    SettingsDialog dialog(settings.get(), nullptr, dataFolderPath());
    dialog.show();
    QCOMPARE(dialog.findChild<QSlider*>(QStringLiteral("timeoutSlider"))->value(), timeoutPosition);
    QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("TimeoutValueLabel"))->text(), timeoutLabel);
    QCOMPARE(dialog.findChild<QSlider*>(QStringLiteral("pwderrorsSlider"))->value(), pwdErrorsPosition);
    QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("PwdErrorsValue"))->text(), pwdErrorsLabel);
    clickOk(&dialog);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(prompter.messages.isEmpty());

    // Read back through a fresh object from the file, as the next start would.
    auto reread = makeSettings();
    QCOMPARE(reread->load(), int(Settings::Loaded));
    QCOMPARE(reread->autoLockTimeout(), savedTimeout);
    QCOMPARE(reread->pwdErrs(), savedPwdErrs);
    // The error limit is also written to the preflight file, which is read with the machine key,
    // and it must match the saved settings.
    QCOMPARE(readMaxFailedAttemptsFrom(preflightPath(dataFolderPath()), m_machineKey), savedPwdErrs);
}

void TestSettingsDialog::okWritesTheValues()
{
    auto settings = makeSettings();
    QVERIFY(settings->setSyncCredentials(QStringLiteral("alice"), QStringLiteral("s3cret")));
    const QString storedUser = settings->value(QStringLiteral("syncUser"));
    QCOMPARE(settings->save(), int(Settings::Saved));

    RecordingPrompter prompter;
    SettingsDialog dialog(settings.get(), nullptr, dataFolderPath());
    dialog.show();
    auto* syncUser = dialog.findChild<QLineEdit*>(QStringLiteral("syncUser"));
    QCOMPARE(syncUser->text(), QStringLiteral("alice"));
    syncUser->setText(QStringLiteral("mallory")); // shown only: never written back
    QTest::keyClicks(dialog.findChild<QLineEdit*>(QStringLiteral("name")), QStringLiteral("Ada"));
    QTest::keyClicks(dialog.findChild<QLineEdit*>(QStringLiteral("surname")), QStringLiteral("Lovelace"));
    QTest::keyClicks(dialog.findChild<QLineEdit*>(QStringLiteral("email")), QStringLiteral("ada@example.org"));
    QTest::keyClicks(dialog.findChild<QTextEdit*>(QStringLiteral("hint")), QStringLiteral("first engine"));
    // Position 4 reads "2 hours" and is saved as 7200; position 3 on the error scale is saved as
    // 5.
    dialog.findChild<QSlider*>(QStringLiteral("timeoutSlider"))->setValue(4);
    QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("TimeoutValueLabel"))->text(), QStringLiteral("2 hours"));
    dialog.findChild<QSlider*>(QStringLiteral("pwderrorsSlider"))->setValue(3);
    QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("PwdErrorsValue"))->text(),
             QStringLiteral("Delete all data after 5 errors"));
    dialog.findChild<QCheckBox*>(QStringLiteral("autosyncCheckbox"))->setChecked(true);
    dialog.findChild<QSpinBox*>(QStringLiteral("clipboardTimeoutSpinBox"))->setValue(45);
    clickOk(&dialog);
    QVERIFY(prompter.messages.isEmpty());
    // No password change was started, so OK leaves the flag false.
    QVERIFY(!dialog.masterPasswordChanged());

    // The file holds the values; the store-only keys stay out of it.
    auto reread = makeSettings();
    QCOMPARE(reread->load(), int(Settings::Loaded));
    QCOMPARE(reread->value(QStringLiteral("name")), QStringLiteral("Ada"));
    QCOMPARE(reread->value(QStringLiteral("surname")), QStringLiteral("Lovelace"));
    QCOMPARE(reread->value(QStringLiteral("email")), QStringLiteral("ada@example.org"));
    QCOMPARE(reread->hint(), QStringLiteral("first engine"));
    QCOMPARE(reread->autoLockTimeout(), 7200);
    QCOMPARE(reread->pwdErrs(), 5);
    QCOMPARE(reread->value(QStringLiteral("syncUser")), storedUser);
    QCOMPARE(reread->syncCredentials().user, QStringLiteral("alice"));
    QCOMPARE(reread->value(QLatin1String(Settings::kAutoSyncKey)), QStringLiteral("true"));
    QCOMPARE(reread->clipboardClearTimeout(), 45);
    // The raw bytes are checked because value() still returns autosync and the clipboard timeout
    // from the store, so only the file shows where they were written.
    const QByteArray file = readRaw(reread->settingsFilePath());
    QVERIFY(!file.contains("<autosync>"));
    QVERIFY(!file.contains("clipboardcleartimeout"));
}

void TestSettingsDialog::cancelWritesNothing()
{
    auto settings = makeSettings();
    const QString settingsFile = settings->settingsFilePath();
    const QString store = storeFilePath();
    const QByteArray fileBefore = readRaw(settingsFile);
    const QByteArray storeBefore = readRaw(store);
    const QByteArray preflightBefore = readRaw(preflightPath(dataFolderPath()));
    QVERIFY(!fileBefore.isEmpty());
    QVERIFY(!storeBefore.isEmpty());

    RecordingPrompter prompter;
    SettingsDialog dialog(settings.get(), nullptr, dataFolderPath());
    // The runner takes the place of running the child dialog modally. Here it answers the
    // change-password dialog with the right old password and OK.
    dialog.setDialogRunner([](QDialog* d) { return answerChangePassword(d, kFixturePassword, false); });
    dialog.show();
    QTest::keyClicks(dialog.findChild<QLineEdit*>(QStringLiteral("name")), QStringLiteral("Ada"));
    QTest::keyClicks(dialog.findChild<QTextEdit*>(QStringLiteral("hint")), QStringLiteral("hint"));
    dialog.findChild<QSlider*>(QStringLiteral("timeoutSlider"))->setValue(5);
    dialog.findChild<QSlider*>(QStringLiteral("pwderrorsSlider"))->setValue(2);
    dialog.findChild<QCheckBox*>(QStringLiteral("autosyncCheckbox"))->setChecked(true);
    dialog.findChild<QSpinBox*>(QStringLiteral("clipboardTimeoutSpinBox"))->setValue(5);
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("changeMPButton")), Qt::LeftButton);
    // The change succeeded before Cancel, so the test can show that Cancel takes it back.
    QVERIFY(dialog.masterPasswordChanged());
    // Snapshot taken after the change, to show that the change itself did not rewrite the key
    // file.
    const QByteArray keysAfterChange = readRaw(QDir(dataFolderPath()).filePath(QLatin1String(kVkFileName)));
    clickCancel(&dialog);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    // Cancel clears the changed flag and leaves no new key material to take.
    QVERIFY(!dialog.masterPasswordChanged());
    QVERIFY(dialog.takeNewCryptoObjects().masterKey.isEmpty());

    QCOMPARE(readRaw(settingsFile), fileBefore);
    QCOMPARE(readRaw(store), storeBefore);
    QCOMPARE(readRaw(preflightPath(dataFolderPath())), preflightBefore);
    // The password change only computes: the key files are the window's to write.
    QCOMPARE(keysAfterChange, m_keys.vkContent);
}

void TestSettingsDialog::changeMasterPassword_data()
{
    QTest::addColumn<QString>("oldPassword");
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<bool>("changed");
    // A successful change gives one prompt, telling the user to save settings to enable the new
    // password.
    QTest::newRow("changed") << kFixturePassword << false << QStringList{"Save settings to enable new Master Password"}
                             << true;
    // A wrong old password leaves the child dialog open; answerChangePassword rejects it, and two
    // messages follow.
    QTest::newRow("wrong old password") << "Not-The-Password-1" << false
                                        << QStringList{"Wrong Master Password", "Master Password was not changed"}
                                        << false;
    QTest::newRow("change cancelled") << kFixturePassword << true << QStringList{"Master Password was not changed"}
                                      << false;
}

void TestSettingsDialog::changeMasterPassword()
{
    QFETCH(QString, oldPassword);
    QFETCH(bool, cancel);
    QFETCH(QStringList, messages);
    QFETCH(bool, changed);

    auto settings = makeSettings();
    RecordingPrompter prompter;
    SettingsDialog dialog(settings.get(), nullptr, dataFolderPath());
    // oldPassword is captured by reference; it outlives the dialog because both live in this
    // test's scope.
    dialog.setDialogRunner([&oldPassword, cancel](QDialog* d) { return answerChangePassword(d, oldPassword, cancel); });
    dialog.show();
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("changeMPButton")), Qt::LeftButton);
    // Messages are compared in order and in full, so an extra prompt fails the row.
    QCOMPARE(prompter.messages, messages);
    // Unlike Cancel, OK keeps a completed change, so the flag matches the row.
    clickOk(&dialog);
    QCOMPARE(dialog.masterPasswordChanged(), changed);
    CryptoObjects objects = dialog.takeNewCryptoObjects();
    if (!changed) {
        QVERIFY(objects.masterKey.isEmpty());
        return;
    }
    // The new material unlocks with the new password and holds the same key secret.
    QByteArray master;
    QCOMPARE(unlockMasterKey(kNewPassword, objects.rs1Content, objects.vkContent, &master), 0);
    QCOMPARE(master, objects.masterKey);
    // The old password must no longer unlock the new material, and the return code must be the 10
    // this row expects.
    QCOMPARE(unlockMasterKey(kFixturePassword, objects.rs1Content, objects.vkContent, &master), 10);
    objects.wipe();
}

void TestSettingsDialog::syncRowAndLog()
{
    auto settings = makeSettings();
    SettingsDialog dialog(settings.get(), nullptr, dataFolderPath());
    auto* logButton = dialog.findChild<QPushButton*>(QStringLiteral("syncLogButton"));
    auto* accountButton = dialog.findChild<QPushButton*>(QStringLiteral("syncAccountButton"));
    QVERIFY(logButton && accountButton);
    dialog.show();
    // The account button stays hidden until an editor is set with setSyncAccountEditor.
    QVERIFY(!accountButton->isVisible());

    QStringList shown;
    // Records the text of each log dialog it is handed and rejects every dialog, so no window
    // stays open.
    dialog.setDialogRunner([&shown](QDialog* d) {
        if (auto* log = qobject_cast<LogDialog*>(d))
            shown << log->text();
        return int(QDialog::Rejected);
    });
    QCOMPARE(dialog.syncLogPath(), QDir(dataFolderPath()).filePath(QStringLiteral("kvosync.log")));
    QTest::mouseClick(logButton, Qt::LeftButton);
    QVERIFY(shown.isEmpty()); // no log yet: nothing to show
    {
        QFile log(dialog.syncLogPath());
        QVERIFY(log.open(QIODevice::WriteOnly));
        log.write("20260101120000 STEP11 failed\n");
    }
    // With the log file now present, the button hands its exact contents to the log dialog.
    QTest::mouseClick(logButton, Qt::LeftButton);
    QCOMPARE(shown, QStringList{"20260101120000 STEP11 failed\n"});

    // The account editor stores new credentials; the row shows them on return.
    dialog.setSyncAccountEditor(
        [&settings](QWidget*) { QVERIFY(settings->setSyncCredentials(QStringLiteral("bob"), QStringLiteral("pw"))); });
    QVERIFY(accountButton->isVisible());
    QTest::mouseClick(accountButton, Qt::LeftButton);
    QCOMPARE(dialog.findChild<QLineEdit*>(QStringLiteral("syncUser"))->text(), QStringLiteral("bob"));
}

void TestSettingsDialog::licenceOpens()
{
    auto settings = makeSettings();
    SettingsDialog dialog(settings.get(), nullptr, dataFolderPath());
    bool loaded = false;
    // The runner receives the licence dialog and records whether it loaded its text, then rejects
    // it.
    dialog.setDialogRunner([&loaded](QDialog* d) {
        if (auto* licence = qobject_cast<LicenseDialog*>(d))
            loaded = licence->loaded();
        return int(QDialog::Rejected);
    });
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("licenseButton")), Qt::LeftButton);
    QVERIFY(loaded);
}

// QTEST_MAIN supplies main, creates the application object and runs every slot. The moc include is
// needed because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestSettingsDialog)
#include "tst_settingsdialog.moc"
