// The window's settings button, the master-password change it leads to, the
// idle lock after the dialog, and the news button.

#include "access/idlelock.h"
#include "cards/card.h"
#include "cards/cardstore.h"
#include "crypto/keyhierarchy.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/newsdialog.h"
#include "net/newsfiles.h"
#include "resources/kivoresources.h"
#include "settings/settings.h"
#include "settings/ui/settingsdialog.h"
#include "vault/keyfiles.h"
#include "vault/unlockpolicy.h"
#include "vault/vaultlocation.h"
#include "windowtestbase.h"

#include <QAbstractTextDocumentLayout>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QSlider>
#include <QTextBrowser>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {

// Drives the main window through a dialog runner that takes over every dialog it opens. Each
// `SettingsDialog` is counted and handed to `m_onSettings`, and every other dialog goes to
// `m_onOther`. `init` opens a fresh data folder and clears both handlers and the counter, so
// nothing set by one test reaches the next. The tests cover the idle lock's timeout, the
// weak-password question, a full master-password change, a write that fails at each key-file step,
// password changes crossing between kivo-cli and the window, and the news button and dialog. After
// a change they check the key files on disk with `unlockMasterKey` and `storageKeyFrom` against
// the storage key the base class holds.
const char* const kPassword = "Settings-Window-77";
// The master password that every change in these tests sets.
const QString kNewPassword = QStringLiteral("Brand-New#Master-9");

// Gives an empty array both for a missing file and an empty one; used to compare card files byte
// for byte before and after a change.
QByteArray readRaw(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Truncates first and is true only when every byte was written.
bool writeRaw(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// A failing `QVERIFY` here marks the test failed but returns only from this helper, so the caller
// goes on.
void clickButton(QDialog* d, QDialogButtonBox::StandardButton which)
{
    auto* box = d->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    QVERIFY(box && box->button(which));
    QTest::mouseClick(box->button(which), Qt::LeftButton);
}

// kivo-cli of this build on the test's vault, with input on standard input; its exit
// code, -1 when it did not finish, -2 when it crashed.
int runCli(const QStringList& args, const QString& input, QString* out = nullptr)
{
    QProcess p;
    // `KIVO_BINARY_DIR` is fixed at build time; `--data-dir` comes before the subcommand's own
    // arguments.
    p.start(QStringLiteral(KIVO_BINARY_DIR "/cli/kivo-cli"),
            QStringList{QStringLiteral("--data-dir"), dataFolderPath()} + args);
    if (!p.waitForStarted(10000))
        return -1;
    // All input is written at once and the channel is closed, so the CLI sees end of input after
    // the last line instead of waiting.
    p.write(input.toUtf8());
    p.closeWriteChannel();
    // Allows two minutes; on a timeout the process is killed and reaped so `QProcess` is not
    // destroyed while it still runs.
    if (!p.waitForFinished(120000)) {
        p.kill();
        p.waitForFinished();
        return -1;
    }
    if (out)
        *out = QString::fromUtf8(p.readAllStandardOutput());
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2;
}

} // namespace

class TestMainWindowSettings : public WindowTestBase
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void idleLockFollowsTheDialog_data();
    void idleLockFollowsTheDialog();
    void weakPasswordLeadsToSettings();
    void passwordChangeEndToEnd();
    void passwordChangeWriteFails_data();
    void passwordChangeWriteFails();
    void passwordChangesCrossBetweenCliAndWindow();
    void newsButton();
    void newsDialogLoadsNothing();

private:
    // An empty `masterKey` means the base's key; a score of 1 makes the window ask about a weak
    // password, as `weakPasswordLeadsToSettings` relies on.
    std::unique_ptr<MainWindow> openWindow(int score = 3, const QByteArray& masterKey = QByteArray());
    // The change-password dialog as a user fills it in.
    static std::function<int(QDialog*)> typePasswords(const QString& oldPassword, const QString& newPassword);
    // Returns the new card's id, or an empty string when saving failed; callers check for the
    // empty string.
    QString storeCard(const QString& description);

    // What the dialogs opened from the window should do.
    std::function<void(SettingsDialog*)> m_onSettings;
    // Runs every dialog that is not a `SettingsDialog`; when unset, such dialogs count as rejected
    // without being shown.
    std::function<int(QDialog*)> m_onOther;
    // Counts the settings dialogs that pass through the runner in the current test.
    int m_settingsOpened = 0;
};

void TestMainWindowSettings::initTestCase()
{
    createVault(QString::fromLatin1(kPassword), 29, 3);
    initKivoResources();
}

void TestMainWindowSettings::init()
{
    openDataFolder();
    m_settingsOpened = 0;
    m_onSettings = nullptr;
    m_onOther = nullptr;
}

void TestMainWindowSettings::cleanup()
{
    closeDataFolder();
}

std::unique_ptr<MainWindow> TestMainWindowSettings::openWindow(int score, const QByteArray& masterKey)
{
    auto w = std::make_unique<MainWindow>(dataFolderPath(), QByteArray(), score,
                                          masterKey.isEmpty() ? m_objects.masterKey : masterKey, nullptr, QString());
    // Replaces the window's modal run of each dialog; what the lambda returns is taken as that
    // dialog's result.
    w->setDialogRunner([this](QDialog* d) {
        if (auto* s = qobject_cast<SettingsDialog*>(d)) {
            ++m_settingsOpened;
            s->show();
            if (m_onSettings)
                m_onSettings(s);
            // A handler that clicked Ok has already hidden the dialog with Accepted; a dialog
            // still open is rejected, so no settings dialog is ever left showing.
            if (s->isVisible())
                s->reject();
            return s->result();
        }
        return m_onOther ? m_onOther(d) : int(QDialog::Rejected);
    });
    showWindow(w.get());
    return w;
}

std::function<int(QDialog*)> TestMainWindowSettings::typePasswords(const QString& oldPassword,
                                                                   const QString& newPassword)
{
    // The passwords are captured by value, so the returned function can run after the arguments
    // are gone.
    return [oldPassword, newPassword](QDialog* d) {
        d->show();
        QTest::keyClicks(d->findChild<QLineEdit*>(QStringLiteral("oldPasswordLineEdit")), oldPassword);
        QTest::keyClicks(d->findChild<QLineEdit*>(QStringLiteral("passwordLineEdit")), newPassword);
        QTest::keyClicks(d->findChild<QLineEdit*>(QStringLiteral("repeatPasswordLineEdit")), newPassword);
        clickButton(d, QDialogButtonBox::Ok);
        return d->result();
    };
}

QString TestMainWindowSettings::storeCard(const QString& description)
{
    Card card(1);
    card.setDescription(description);
    // Only the first field gets content, and only if the card has any field.
    if (card.fieldCount() > 0)
        card.fieldAt(0)->setContent(description + QStringLiteral(" content"));
    if (saveCard(card, dataFolderPath(), m_storageKey, CardSaveNew) != 0)
        return QString();
    return card.id();
}

// The lock takes the time-out chosen in the dialog when it closes; "No timeout" stops it.
void TestMainWindowSettings::idleLockFollowsTheDialog_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<bool>("accept");
    QTest::addColumn<int>("interval");
    // Slider position 4 must give two hours and position 6 no timeout; a cancelled dialog keeps
    // the five-minute default checked before the click.
    QTest::newRow("2 hours") << 4 << true << 7200 * 1000;
    QTest::newRow("no timeout") << 6 << true << 0;
    QTest::newRow("cancelled") << 4 << false << 300 * 1000;
}

void TestMainWindowSettings::idleLockFollowsTheDialog()
{
    QFETCH(int, position);
    QFETCH(bool, accept);
    QFETCH(int, interval);
    auto w = openWindow();
    auto* lock = w->findChild<IdleLock*>();
    QVERIFY(lock);
    // The window starts with a five-minute idle lock before any dialog runs.
    QCOMPARE(lock->interval(), 300 * 1000);
    m_onSettings = [&](SettingsDialog* d) {
        d->findChild<QSlider*>(QStringLiteral("timeoutSlider"))->setValue(position);
        clickButton(d, accept ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel);
    };
    QTest::mouseClick(w->findChild<QToolButton*>(QStringLiteral("SettingsButton")), Qt::LeftButton);
    QCOMPARE(m_settingsOpened, 1);
    // Clicking the button must open the settings dialog, not the not-yet-available message.
    QVERIFY(!m_prompter.messages.contains(QStringLiteral("This feature is not available yet")));
    QCOMPARE(lock->interval(), interval);
    // The lock is armed exactly when the interval is positive, so "no timeout" also disarms it.
    QCOMPARE(lock->isArmed(), interval > 0);
}

void TestMainWindowSettings::weakPasswordLeadsToSettings()
{
    // The queued answer true accepts the weak-password question, which must then lead to the
    // settings dialog.
    m_prompter.answers << true;
    auto w = openWindow(1);
    QCOMPARE(m_prompter.questions.size(), 1);
    QCOMPARE(m_prompter.questions.first().first, QStringLiteral("Weak password"));
    QVERIFY(m_prompter.questions.first().second.contains(
        QStringLiteral("We recommend to change your password (in Settings)")));
    // The settings dialog opens after the constructor returns, so the count is polled rather than
    // checked once.
    QTRY_COMPARE(m_settingsOpened, 1);
}

void TestMainWindowSettings::passwordChangeEndToEnd()
{
    const QDir dir(dataFolderPath());
    QStringList ids;
    for (const char* name : {"Bank", "Mail", "Forum"})
        ids << storeCard(QLatin1String(name));
    QVERIFY(!ids.contains(QString()));
    // Raw card bytes are kept from before the change to prove that no card file is rewritten.
    QMap<QString, QByteArray> cardFiles;
    for (const QString& id : ids)
        cardFiles.insert(id, readRaw(dir.filePath(id + QStringLiteral(".crd"))));
    {
        // Sync credentials stored under the old keys by an earlier session.
        Settings s(dataFolderPath(), m_objects.dbkContent, m_objects.masterKey);
        // A fresh folder has no settings yet, so loading saves the defaults; the credentials are
        // then stored under the old master key.
        QVERIFY(s.load() == Settings::DefaultsSaved);
        QVERIFY(s.setSyncCredentials(QStringLiteral("alice"), QStringLiteral("sync-pass")));
        QCOMPARE(s.save(), int(Settings::Saved));
    }

    auto w = openWindow();
    m_onOther = [](QDialog* d) {
        d->show();
        QTest::keyClicks(d->findChild<QLineEdit*>(QStringLiteral("oldPasswordLineEdit")), QLatin1String(kPassword));
        QTest::keyClicks(d->findChild<QLineEdit*>(QStringLiteral("passwordLineEdit")), kNewPassword);
        QTest::keyClicks(d->findChild<QLineEdit*>(QStringLiteral("repeatPasswordLineEdit")), kNewPassword);
        clickButton(d, QDialogButtonBox::Ok);
        return d->result();
    };
    // Clicking `changeMPButton` runs the password dialog through `m_onOther`; Ok on settings then
    // saves, which the message below says is what enables the new password.
    m_onSettings = [](SettingsDialog* d) {
        QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("changeMPButton")), Qt::LeftButton);
        clickButton(d, QDialogButtonBox::Ok);
    };
    QTest::mouseClick(w->findChild<QToolButton*>(QStringLiteral("SettingsButton")), Qt::LeftButton);
    QCOMPARE(m_prompter.messages, QStringList{"Save settings to enable new Master Password"});

    const QByteArray rs1 = readKeyFile(dataFolderPath(), kRsFileName);
    const QByteArray vk = readKeyFile(dataFolderPath(), kVkFileName);
    const QByteArray dbk = readKeyFile(dataFolderPath(), kDbkFileName);
    QByteArray master;
    // Against the new key files the old password now gives 10, while the new one gives 0 and fills
    // `master`.
    QCOMPARE(unlockMasterKey(QString::fromLatin1(kPassword), rs1, vk, &master), 10);
    QCOMPARE(unlockMasterKey(kNewPassword, rs1, vk, &master), 0);
    // The master key changes, but DBK with the new key still gives the same storage key, which is
    // why cards need no re-encryption.
    QVERIFY(master != m_objects.masterKey);
    QCOMPARE(storageKeyFrom(dbk, master), m_storageKey);
    // The window goes on under the new keys.
    QCOMPARE(w->storageKey(), m_storageKey);

    // Cards are never re-encrypted, and every one still opens.
    for (const QString& id : ids) {
        QCOMPARE(readRaw(dir.filePath(id + QStringLiteral(".crd"))), cardFiles.value(id));
        Card card;
        QCOMPARE(loadCardById(card, id, dataFolderPath(), storageKeyFrom(dbk, master)), 0);
    }
    // The sync values read under the new keys, from the file as the next start reads them.
    w.reset();
    // Built from the new DBK and master key, this must read credentials that were written under
    // the old keys.
    Settings after(dataFolderPath(), dbk, master);
    QCOMPARE(after.load(), int(Settings::Loaded));
    QCOMPARE(after.syncCredentials().user, QStringLiteral("alice"));
    QCOMPARE(after.syncCredentials().password, QStringLiteral("sync-pass"));
}

// A write that fails at any step of the key-file set leaves a vault that opens
// with one of the two passwords, and the window says which.
void TestMainWindowSettings::passwordChangeWriteFails_data()
{
    QTest::addColumn<int>("step");
    QTest::addColumn<bool>("newWins");
    // A fault up to and including the marker write keeps the old password; a fault once switching
    // has begun leaves the new one after recovery.
    QTest::newRow("staging DBK") << int(KeyFiles::StageDbk) << false;
    QTest::newRow("staging VK") << int(KeyFiles::StageVk) << false;
    QTest::newRow("staging RS") << int(KeyFiles::StageRs1) << false;
    QTest::newRow("recording the switch") << int(KeyFiles::WriteMarker) << false;
    QTest::newRow("switching DBK") << int(KeyFiles::SwitchDbk) << true;
    QTest::newRow("switching VK") << int(KeyFiles::SwitchVk) << true;
    QTest::newRow("switching RS") << int(KeyFiles::SwitchRs1) << true;
}

void TestMainWindowSettings::passwordChangeWriteFails()
{
    QFETCH(int, step);
    QFETCH(bool, newWins);
    auto w = openWindow();
    m_onOther = [](QDialog* d) {
        d->show();
        QTest::keyClicks(d->findChild<QLineEdit*>(QStringLiteral("oldPasswordLineEdit")), QLatin1String(kPassword));
        QTest::keyClicks(d->findChild<QLineEdit*>(QStringLiteral("passwordLineEdit")), kNewPassword);
        QTest::keyClicks(d->findChild<QLineEdit*>(QStringLiteral("repeatPasswordLineEdit")), kNewPassword);
        clickButton(d, QDialogButtonBox::Ok);
        return d->result();
    };
    m_onSettings = [](SettingsDialog* d) {
        QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("changeMPButton")), Qt::LeftButton);
        clickButton(d, QDialogButtonBox::Ok);
    };
    // Only the row's step fails, and every other step proceeds.
    KeyFiles::setFaultHook([step](KeyFiles::Step s) { return s == step ? KeyFiles::Fail : KeyFiles::Proceed; });
    QTest::mouseClick(w->findChild<QToolButton*>(QStringLiteral("SettingsButton")), Qt::LeftButton);
    // The hook is cleared right after the click, so the recovery below runs without injected
    // faults.
    KeyFiles::setFaultHook(KeyFiles::FaultHook());
    QCOMPARE(m_prompter.messages.last(),
             newWins ? QStringLiteral("Master password changed, but the key files are switched only when the vault "
                                      "is next opened")
                     : QStringLiteral("Internal saving cryptographic objects:\nMaster Password not changed"));
    // The window goes on with the cards either way.
    QCOMPARE(w->storageKey(), m_storageKey);
    w.reset();

    // The next open: recovery, then exactly one of the two passwords.
    KeyFiles files(dataFolderPath());
    // Recovery must settle any half-done switch, so no switch is pending afterwards.
    files.recover();
    QVERIFY(!files.switchPending());
    QByteArray master;
    const QString winner = newWins ? kNewPassword : QString::fromLatin1(kPassword);
    const QString loser = newWins ? QString::fromLatin1(kPassword) : kNewPassword;
    // The losing password gets 10 and only the winner gets 0.
    QCOMPARE(unlockMasterKey(loser, files.rs1(), files.vk(), &master), 10);
    QCOMPARE(unlockMasterKey(winner, files.rs1(), files.vk(), &master), 0);
    // Whichever password wins, the storage key is unchanged, so the cards still open.
    QCOMPARE(storageKeyFrom(files.dbk(), master), m_storageKey);
}

// kivo-cli and the window change the password through the same steps: each opens the
// vault the other changed, with its cards and protected sync values as they were.
void TestMainWindowSettings::passwordChangesCrossBetweenCliAndWindow()
{
    QVERIFY(!storeCard(QStringLiteral("Bank")).isEmpty());
    {
        Settings s(dataFolderPath(), m_objects.dbkContent, m_objects.masterKey);
        QVERIFY(s.load() == Settings::DefaultsSaved);
        QVERIFY(s.setSyncCredentials(QStringLiteral("alice"), QStringLiteral("sync-pass")));
        QCOMPARE(s.save(), int(Settings::Saved));
    }
    // Reads DBK from disk on each call, so it always uses the current key files; a failed load
    // gives empty credentials and false.
    auto syncValuesRead = [](const QByteArray& masterKey) {
        Settings s(dataFolderPath(), readKeyFile(dataFolderPath(), kDbkFileName), masterKey);
        const SyncCredentials c = s.load() == Settings::Loaded ? s.syncCredentials() : SyncCredentials();
        return c.user == QLatin1String("alice") && c.password == QLatin1String("sync-pass");
    };

    // kivo-cli changes it; the window's start-up opens with the new password only.
    const QString cliPassword = QStringLiteral("Cli-Chosen#Pass-31");
    // `passwd` reads the old and then the new password, one per line, from standard input.
    QCOMPARE(runCli({QStringLiteral("passwd")},
                    QString::fromLatin1(kPassword) + QLatin1Char('\n') + cliPassword + QLatin1Char('\n')),
             0);
    UnlockPolicy policy(dataFolderPath());
    // `UnlockPolicy` reads the folder's key files as written by the CLI; the old password must now
    // be Wrong.
    QCOMPARE(policy.unlock(QString::fromLatin1(kPassword)).status, UnlockPolicy::Wrong);
    UnlockPolicy::Result opened = policy.unlock(cliPassword);
    QCOMPARE(opened.status, UnlockPolicy::Unlocked);
    QVERIFY(syncValuesRead(opened.masterKey));
    // The window is opened with the master key from the CLI-changed files rather than the base's
    // key.
    auto w = openWindow(3, opened.masterKey);
    QCOMPARE(w->storageKey(), m_storageKey);
    QCOMPARE(listedDescriptions(w.get()), QStringList{QStringLiteral("Bank")});

    // The window changes it back to one of its own; kivo-cli opens with that one only.
    m_onOther = typePasswords(cliPassword, kNewPassword);
    m_onSettings = [](SettingsDialog* d) {
        QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("changeMPButton")), Qt::LeftButton);
        clickButton(d, QDialogButtonBox::Ok);
    };
    QTest::mouseClick(w->findChild<QToolButton*>(QStringLiteral("SettingsButton")), Qt::LeftButton);
    QCOMPARE(m_prompter.messages, QStringList{"Save settings to enable new Master Password"});
    w.reset();
    // With the CLI's password, which the window has replaced, kivo-cli now exits with 2.
    QCOMPARE(runCli({QStringLiteral("ls")}, cliPassword + QLatin1Char('\n')), 2);
    QString listed;
    // `--json` comes before the subcommand; the listing must hold the description as a quoted
    // string.
    QCOMPARE(runCli({QStringLiteral("--json"), QStringLiteral("ls")}, kNewPassword + QLatin1Char('\n'), &listed), 0);
    QVERIFY2(listed.contains(QLatin1String("\"Bank\"")), qPrintable(listed));
    QByteArray master;
    QCOMPARE(unlockMasterKey(kNewPassword, readKeyFile(dataFolderPath(), kRsFileName),
                             readKeyFile(dataFolderPath(), kVkFileName), &master),
             0);
    QVERIFY(syncValuesRead(master));
}

void TestMainWindowSettings::newsButton()
{
    NewsFiles files(dataFolderPath());
    // A stored page plus an empty not-read file is the unread-news state the window picks up when
    // it opens.
    QVERIFY(writeRaw(files.latestPath(), "<h1>Fresh</h1><p>news</p>"));
    QVERIFY(writeRaw(files.notReadPath(), QByteArray()));
    auto w = openWindow();
    auto* button = w->findChild<QToolButton*>(QStringLiteral("NewsButton"));
    QVERIFY(button);
    QSettings store;
    // On opening, the window records the unread state as the string "true" in the application's
    // `QSettings`.
    QCOMPARE(store.value(QStringLiteral("newsnotread")).toString(), QStringLiteral("true"));
    // Icons are compared as 32×32 images with the on and off resources; both must load, or the
    // comparisons prove nothing.
    const QImage on = button->icon().pixmap(32, 32).toImage();
    const QImage off = QIcon(QStringLiteral(":/Icons/icn_sys_news_off.png")).pixmap(32, 32).toImage();
    QVERIFY(!on.isNull() && !off.isNull());
    QCOMPARE(on, QIcon(QStringLiteral(":/Icons/icn_sys_news_on.png")).pixmap(32, 32).toImage());

    QString shown;
    // Reads the news dialog's title and plain text without running it; every dialog counts as
    // rejected.
    m_onOther = [&shown](QDialog* d) {
        if (auto* news = qobject_cast<NewsDialog*>(d)) {
            shown = news->windowTitle() + QLatin1Char('|') + news->browser()->toPlainText();
            return int(QDialog::Rejected);
        }
        return int(QDialog::Rejected);
    };
    QTest::mouseClick(button, Qt::LeftButton);
    // The `h1` and `p` blocks come out as two lines of plain text.
    QCOMPARE(shown, QStringLiteral("KIVO News|Fresh\nnews"));
    // Showing the page clears the marker file and the setting, and switches the icon off.
    QVERIFY(!files.hasUnreadNews());
    QCOMPARE(store.value(QStringLiteral("newsnotread")).toString(), QStringLiteral("false"));
    QCOMPARE(button->icon().pixmap(32, 32).toImage(), off);

    // No page kept: the button only clears the mark.
    QVERIFY(QFile::remove(files.latestPath()));
    shown.clear();
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(shown.isEmpty());
    // With no page, the click shows neither the dialog nor any message.
    QVERIFY(m_prompter.messages.isEmpty());
}

// The page may name images, style sheets and links anywhere; none is fetched
// and only web links leave the program.
void TestMainWindowSettings::newsDialogLoadsNothing()
{
    // A real image exists on disk, so its absence from the document below cannot come from a
    // missing file.
    QTemporaryDir dir;
    const QString image = dir.filePath(QStringLiteral("local.png"));
    QImage pixel(4, 4, QImage::Format_RGB32);
    pixel.fill(Qt::red);
    QVERIFY(pixel.save(image));
    const QString html =
        QStringLiteral("<html><head><link rel=stylesheet href=\"https://news.invalid/s.css\"></head>"
                       "<body><img src=\"file://%1\"><img src=\"https://news.invalid/t.png\">"
                       "<a href=\"https://kivo.invalid/a\">web</a> <a href=\"file:///etc/passwd\">f</a>"
                       " <a href=\"javascript:alert(1)\">j</a> <a href=\"rel.html\">r</a>"
                       "</body></html>")
            .arg(image);
    NewsDialog d(html);
    QList<QUrl> opened;
    d.setLinkOpener([&opened](const QUrl& u) { opened << u; });
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    QTextDocument* doc = d.browser()->document();
    // A positive height shows the page was laid out even though nothing was fetched.
    QVERIFY(doc->documentLayout()->documentSize().height() > 0);
    QVERIFY(!doc->resource(QTextDocument::ImageResource, QUrl(QStringLiteral("file://") + image)).isValid());
    // Each link is passed straight to `linkClicked`; only the https and http ones may reach the
    // opener, in that order.
    for (const char* link :
         {"https://kivo.invalid/a", "http://kivo.invalid/b", "file:///etc/passwd", "javascript:alert(1)", "rel.html"})
        d.linkClicked(QUrl(QLatin1String(link)));
    QCOMPARE(opened, (QList<QUrl>{QUrl("https://kivo.invalid/a"), QUrl("http://kivo.invalid/b")}));
}

// Creates the application object and runs the private slots in order.
QTEST_MAIN(TestMainWindowSettings)
#include "tst_mainwindow_settings.moc"
