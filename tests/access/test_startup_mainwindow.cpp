// End to end through the real main window: first use writes the key files, the
// idle lock ends that run with the lock code, the next start asks for the
// password, and a lock in login mode brings the login dialog back.

#include "access/idlelock.h"
#include "app/startup.h"
#include "keyfixture.h"
#include "tests/common/recordingprompter.h"

#include "mainwindow/mainwindow.h"
#include "ui/prompter.h"
#include "vault/vaultlocation.h"

#include <QApplication>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

class RealFactory : public MainWindowFactory
{
public:
    QWidget* createFirstUse(const QString& folder, const CryptoObjects& o, QTranslator* t, const QString& path) override
    {
        ++firstUseWindows;
        return arm(new MainWindow(folder, o.masterKey, o.vkContent, o.dbkContent, o.rs1Content, t, path));
    }
    QWidget* createLogin(const QString& folder, const QByteArray& empty, int score, const QByteArray& key,
                         QTranslator* t, const QString& path) override
    {
        ++loginWindows;
        return arm(new MainWindow(folder, empty, score, key, t, path));
    }
    bool initFailed(const QWidget* w) const override { return static_cast<const MainWindow*>(w)->initFailed(); }

    // Once the window runs, let its idle lock expire: the lock's own timeout path.
    QWidget* arm(MainWindow* window)
    {
        QTimer::singleShot(50, window, [window, this] {
            IdleLock* lock = window->findChild<IdleLock*>();
            lockArmed = lock && lock->isArmed();
            if (lock)
                lock->idleTimerTimeoutSlot();
            else
                QCoreApplication::exit(kExitNormal);
        });
        return window;
    }
    int firstUseWindows = 0;
    int loginWindows = 0;
    bool lockArmed = false;
};

class ScriptedDialogs : public StartupDialogs
{
public:
    bool login(QString* password) override
    {
        ++logins;
        if (passwords.isEmpty())
            return false;
        *password = passwords.takeFirst();
        return true;
    }
    bool firstUse(CryptoObjects* objects) override
    {
        ++firstUses;
        *objects = firstUseObjects;
        return true;
    }
    QStringList passwords;
    CryptoObjects firstUseObjects;
    int logins = 0;
    int firstUses = 0;
};

} // namespace

class TestStartupMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void firstUseLockThenLogin();
    void cleanupTestCase();

private:
    QTemporaryDir m_dir;
    RecordingPrompter m_windowPrompter;
};

void TestStartupMainWindow::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_dir.isValid());
    setApplicationIdentity();
    setDataFolderOverride(m_dir.filePath(QStringLiteral("KVOData")));
    Prompter::setInstance(&m_windowPrompter);
}

void TestStartupMainWindow::cleanupTestCase()
{
    Prompter::setInstance(nullptr);
    setDataFolderOverride(QString());
}

void TestStartupMainWindow::firstUseLockThenLogin()
{
    // Key material for the fixture password, as the first-use dialog would hand it over.
    QTemporaryDir scratch;
    CryptoObjects objects;
    QVERIFY(writeFixtureKeys(scratch.path(), &objects));

    // The start-up's questions go to this one, the windows' to m_windowPrompter.
    RecordingPrompter prompter;
    Prompter::setInstance(&m_windowPrompter);
    ScriptedDialogs dialogs;
    dialogs.firstUseObjects = objects;
    RealFactory factory;
    {
        // The lock leads to the login, cancelled here.
        Startup startup(&factory, &dialogs, &prompter);
        QCOMPARE(startup.run(), kExitNormal);
    }
    QCOMPARE(dialogs.firstUses, 1);
    QCOMPARE(factory.firstUseWindows, 1);
    QCOMPARE(dialogs.logins, 1);
    QVERIFY(factory.lockArmed);
    QVERIFY(!Startup::keyFilesMissing());

    // The next start: login, a lock, the login dialog again, then cancel.
    dialogs.passwords << kFixturePassword;
    Startup again(&factory, &dialogs, &prompter);
    QCOMPARE(again.run(), kExitNormal);
    QCOMPARE(dialogs.firstUses, 1);
    QCOMPARE(factory.loginWindows, 1);
    QCOMPARE(dialogs.logins, 3);
    QVERIFY(prompter.messages.isEmpty());
    QVERIFY(prompter.wrongPasswordTexts.isEmpty());
}

QTEST_MAIN(TestStartupMainWindow)
#include "test_startup_mainwindow.moc"
