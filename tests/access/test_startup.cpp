// The start-up loop: wrong-password counting across runs, the wipe, the reset
// path, first use on missing key files, and the main-window exit codes.

#include "app/startup.h"
#include "keyfixture.h"
#include "tests/common/recordingprompter.h"

#include "crypto/machinekey.h"
#include "resources/translationloader.h"
#include "vault/preflight.h"
#include "vault/vaultlocation.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace {

// login refuses when the queue is empty or its head is kCancel. The sentinel is never taken off,
// so every later login refuses too.
const QString kCancel = QStringLiteral("<cancel>");

// ScriptedDialogs stands in for the login and first-use dialogs. Passwords are consumed in order,
// and the calls are counted.
class ScriptedDialogs : public StartupDialogs
{
public:
    bool login(QString* password) override
    {
        ++logins;
        // What a text of the login dialog reads as in the installed language.
        loginLanguages << QCoreApplication::translate("LoginDialog", "Show hint");
        if (passwords.isEmpty() || passwords.first() == kCancel)
            return false;
        *password = passwords.takeFirst();
        return true;
    }
    // firstUse hands out firstUseObjects only when firstUseAccepts is set; otherwise it reports a
    // cancelled first use.
    bool firstUse(CryptoObjects* objects) override
    {
        ++firstUses;
        if (!firstUseAccepts)
            return false;
        *objects = firstUseObjects;
        return true;
    }
    QStringList passwords;
    QStringList loginLanguages;
    int logins = 0;
    int firstUses = 0;
    bool firstUseAccepts = false;
    CryptoObjects firstUseObjects;
};

// A window that leaves the event loop with the next scripted code once shown.
class ExitingWindow : public QWidget
{
public:
    // alive points into the factory and counts live windows. Tests expect 0 after run(), so
    // Startup deletes every window it receives.
    ExitingWindow(int code, bool initFailed, int* alive) : m_code(code), m_initFailed(initFailed), m_alive(alive)
    {
        ++*m_alive;
    }
    ~ExitingWindow() override { --*m_alive; }
    bool initFailed() const { return m_initFailed; }

protected:
    void showEvent(QShowEvent*) override
    {
        const int code = m_code;
        // The exit is deferred with a zero timer because QCoreApplication::exit does nothing while
        // no event loop runs. The code reaches the loop once it is running.
        QTimer::singleShot(0, [code] { QCoreApplication::exit(code); });
    }

private:
    int m_code;
    bool m_initFailed;
    int* m_alive;
};

struct Created
{
    bool firstUse;
    QByteArray firstArray; // first-use master key, or the login empty array
    // First-use windows take no score, so -99 marks them in the record.
    int score;
    QByteArray masterKey;
    QString translationPath;
    QString menuText; // a window text as the installed translation reads it
};

class FakeFactory : public MainWindowFactory
{
public:
    // The first-use master key is stored in firstArray, and masterKey stays empty, matching how
    // login records are read.
    QWidget* createFirstUse(const QString&, const CryptoObjects& objects, QTranslator* translator,
                            const QString& path) override
    {
        created.append({true, objects.masterKey, -99, QByteArray(), path, menuText()});
        translators << translator;
        return next();
    }
    QWidget* createLogin(const QString&, const QByteArray& empty, int score, const QByteArray& masterKey,
                         QTranslator* translator, const QString& path) override
    {
        created.append({false, empty, score, masterKey, path, menuText()});
        translators << translator;
        return next();
    }
    // The cast holds because next() is the only source of windows and always returns an
    // ExitingWindow.
    bool initFailed(const QWidget* window) const override
    {
        return static_cast<const ExitingWindow*>(window)->initFailed();
    }
    static QString menuText() { return QCoreApplication::translate("MainWindow", "Language"); }
    QWidget* next()
    {
        // created already includes the window being made, so afterCreate receives 1 for the first
        // window.
        if (afterCreate)
            afterCreate(created.size());
        // Once the scripted codes run out, windows end with kExitNormal, so a factory without
        // codes closes after one window.
        const int code = exitCodes.isEmpty() ? kExitNormal : exitCodes.takeFirst();
        return new ExitingWindow(code, failInit, &alive);
    }
    QList<int> exitCodes;
    bool failInit = false;
    int alive = 0;
    QList<Created> created;
    QList<QTranslator*> translators;
    // Runs as each window is made, with the number made so far.
    std::function<void(int)> afterCreate;
};

} // namespace

class TestStartup : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void wrongPasswordCountedAcrossRuns();
    void wipeAtLimit();
    void wrongPasswordPrompt_data();
    void wrongPasswordPrompt();
    void limitZeroNeverWipes();
    void missingKeyFileRunsFirstUse_data();
    void missingKeyFileRunsFirstUse();
    void resetPath();
    void resetDeclinedAsksAgain();
    void lockReturnsToLoginWithFreshCount();
    void loginExitCodes_data();
    void loginExitCodes();
    void firstUseExitCodes_data();
    void firstUseExitCodes();
    void dataFolderCannotBeCreated();
    void storedLanguageReachesEveryWindow();

private:
    void writeCards();
    bool keyFilesPresent() const;
    QString path(const QString& name) const { return m_dir->filePath(name); }

    // A new temporary folder for each test function keeps counts, wipes and removed keys from
    // leaking into the next test.
    std::unique_ptr<QTemporaryDir> m_dir;
    CryptoObjects m_objects;
    // The machine key is passed to every writePreflightTo and writeSettingsPreflightTo call that
    // seeds a preflight file.
    QByteArray m_machineKey;
};

void TestStartup::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    m_machineKey = computeMachineKey();
    QCOMPARE(m_machineKey.size(), 32);
}

void TestStartup::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    setDataFolderOverride(m_dir->path());
    QVERIFY(writeFixtureKeys(m_dir->path(), &m_objects));
    writeCards();
}

void TestStartup::cleanup()
{
    // The override is cleared before the folder is deleted, so nothing keeps pointing at a path
    // that no longer exists.
    setDataFolderOverride(QString());
    m_dir.reset();
}

void TestStartup::writeCards()
{
    // These two files stand for user data. Wipe tests check that they are gone, and the first-use
    // test checks that the .crd file survives.
    for (const char* name : {"0123456789ABCDEF0123456789ABCDEF.crd", "kvosettings.xml"}) {
        QFile f(path(QLatin1String(name)));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("data");
    }
}

bool TestStartup::keyFilesPresent() const
{
    for (const char* name : {kDbkFileName, kVkFileName, kRsFileName}) {
        if (!QFile::exists(m_dir->filePath(QLatin1String(name))))
            return false;
    }
    return true;
}

void TestStartup::wrongPasswordCountedAcrossRuns()
{
    // Each run uses a new Startup. A wrong password then a refused login ends it normally, and the
    // stored count still goes 1, then 2, so the count persists in the data folder.
    for (int run = 1; run <= 2; ++run) {
        RecordingPrompter prompter;
        ScriptedDialogs dialogs;
        dialogs.passwords << QStringLiteral("not-the-password");
        FakeFactory factory;
        Startup startup(&factory, &dialogs, &prompter);
        QCOMPARE(startup.run(), kExitNormal);
        QCOMPARE(readFailedAttempts(m_dir->path()), run);
        QCOMPARE(prompter.wrongPasswordTexts.size(), 1);
        QVERIFY(factory.created.isEmpty());
    }
    // A right password resets the stored count and opens the main window.
    RecordingPrompter prompter;
    ScriptedDialogs dialogs;
    dialogs.passwords << kFixturePassword;
    FakeFactory factory;
    Startup startup(&factory, &dialogs, &prompter);
    QCOMPARE(startup.run(), kExitNormal);
    QCOMPARE(readFailedAttempts(m_dir->path()), 0);
    QCOMPARE(factory.created.size(), 1);
    QVERIFY(!factory.created.first().firstUse);
    QVERIFY(factory.created.first().firstArray.isEmpty());
    QCOMPARE(factory.created.first().masterKey, m_objects.masterKey);
    QCOMPARE(factory.created.first().score, 3);
    QCOMPARE(factory.created.first().translationPath, startup.translationPath());
    QVERIFY(startup.translationPath().startsWith(QStringLiteral("Languages/kvo_")));
    QVERIFY(factory.translators.first() != nullptr);
    QCOMPARE(factory.translators.first(), processTranslator());
    // After a normal close, the one window created has been destroyed.
    QCOMPARE(factory.alive, 0);
}

void TestStartup::wipeAtLimit()
{
    // The limit is 3 with 2 failures stored, so the next wrong password is the third and triggers
    // the wipe.
    QVERIFY(writePreflightTo(preflightPath(m_dir->path()), m_machineKey, 3, 2));
    RecordingPrompter prompter;
    ScriptedDialogs dialogs;
    // The right password is queued but never asked for: logins stays at 1 because the wipe ends
    // the run.
    dialogs.passwords << QStringLiteral("wrong-again") << kFixturePassword;
    FakeFactory factory;
    Startup startup(&factory, &dialogs, &prompter);
    QCOMPARE(startup.run(), kExitNormal);

    QCOMPARE(prompter.messages, QStringList{QStringLiteral("User data deleted after 3 failed attempts")});
    QVERIFY(prompter.wrongPasswordTexts.isEmpty());
    QCOMPARE(dialogs.logins, 1);
    // Only kvolock and kvopset survive the wipe. The count restarts at 0, and the limit of 3 is
    // kept.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files),
             (QStringList{QStringLiteral("kvolock"), QStringLiteral("kvopset")}));
    QCOMPARE(readFailedAttempts(m_dir->path()), 0);
    QCOMPARE(readMaxFailedAttempts(m_dir->path()), 3);
}

void TestStartup::wrongPasswordPrompt_data()
{
    QTest::addColumn<int>("maxFailed");
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("text");
    // A maxFailed of -1 writes no preflight file. The attempts left are the limit minus the stored
    // count plus one: 6 - 1 = 5, 10 - 8 = 2, 4 - 1 = 3.
    QTest::newRow("default limit 6")
        << -1 << 0 << "wrong"
        << "Error: wrong password\nOnly 5 attempts left before wiping all data!\nTry again?";
    QTest::newRow("limit 10, 7 stored")
        << 10 << 7 << "wrong"
        << "Error: wrong password\nOnly 2 attempts left before wiping all data!\nTry again?";
    QTest::newRow("empty password counts")
        << 4 << 0 << ""
        << "Error: wrong password\nOnly 3 attempts left before wiping all data!\nTry again?";
    // A limit of 0 shows no count in the text.
    QTest::newRow("limit 0") << 0 << 3 << "wrong"
                             << "Error: wrong password. Try again?";
}

void TestStartup::wrongPasswordPrompt()
{
    QFETCH(int, maxFailed);
    QFETCH(int, stored);
    QFETCH(QString, typed);
    QFETCH(QString, text);

    if (maxFailed >= 0)
        QVERIFY(writePreflightTo(preflightPath(m_dir->path()), m_machineKey, maxFailed, stored));
    RecordingPrompter prompter;
    ScriptedDialogs dialogs;
    // One password is queued, so the login after the prompt refuses and the run ends.
    dialogs.passwords << typed;
    FakeFactory factory;
    Startup startup(&factory, &dialogs, &prompter);
    QCOMPARE(startup.run(), kExitNormal);
    QCOMPARE(prompter.wrongPasswordTexts, QStringList{text});
    QCOMPARE(prompter.titles, QStringList{QStringLiteral("Wrong password")});
    QCOMPARE(readFailedAttempts(m_dir->path()), stored + 1);
    QVERIFY(keyFilesPresent());
}

void TestStartup::limitZeroNeverWipes()
{
    // Twelve wrong passwords each answered with TryAgain, then a refused login: the count grows to
    // 12, but a limit of 0 never wipes or mentions a count.
    QVERIFY(writePreflightTo(preflightPath(m_dir->path()), m_machineKey, 0, 0));
    RecordingPrompter prompter;
    ScriptedDialogs dialogs;
    for (int i = 0; i < 12; ++i) {
        dialogs.passwords << QStringLiteral("wrong-%1").arg(i);
        prompter.wrongAnswers << Prompter::TryAgain;
    }
    dialogs.passwords << kCancel;
    FakeFactory factory;
    Startup startup(&factory, &dialogs, &prompter);
    QCOMPARE(startup.run(), kExitNormal);
    QCOMPARE(prompter.wrongPasswordTexts.size(), 12);
    for (const QString& t : prompter.wrongPasswordTexts)
        QCOMPARE(t, QStringLiteral("Error: wrong password. Try again?"));
    QVERIFY(prompter.messages.isEmpty());
    QVERIFY(keyFilesPresent());
    QCOMPARE(readFailedAttempts(m_dir->path()), 12);
}

void TestStartup::missingKeyFileRunsFirstUse_data()
{
    QTest::addColumn<QString>("missing");
    QTest::newRow("enc_dbrrk.key") << QString::fromLatin1(kDbkFileName);
    QTest::newRow("vk.key") << QString::fromLatin1(kVkFileName);
    QTest::newRow("rs1.key") << QString::fromLatin1(kRsFileName);
}

void TestStartup::missingKeyFileRunsFirstUse()
{
    QFETCH(QString, missing);
    // Removing any one of the three key files is enough for keyFilesMissing, and run() goes
    // straight to first use without a login.
    QVERIFY(QFile::remove(path(missing)));
    QVERIFY(Startup::keyFilesMissing());

    RecordingPrompter prompter;
    ScriptedDialogs dialogs;
    dialogs.firstUseAccepts = true;
    dialogs.firstUseObjects = m_objects;
    FakeFactory factory;
    Startup startup(&factory, &dialogs, &prompter);
    QCOMPARE(startup.run(), kExitNormal);
    QCOMPARE(dialogs.firstUses, 1);
    QCOMPARE(dialogs.logins, 0);
    QCOMPARE(factory.created.size(), 1);
    QVERIFY(factory.created.first().firstUse);
    // The first-use window receives the master key of the objects the first-use dialog returned,
    // and the card file is left in place.
    QCOMPARE(factory.created.first().firstArray, m_objects.masterKey);
    QVERIFY(QFile::exists(path(QStringLiteral("0123456789ABCDEF0123456789ABCDEF.crd"))));
}

void TestStartup::resetPath()
{
    QVERIFY(writePreflightTo(preflightPath(m_dir->path()), m_machineKey, 5, 1));
    RecordingPrompter prompter;
    // The wrong-password prompt is answered with ResetPassword, and the confirmation that follows,
    // asked with default false, is answered yes.
    prompter.wrongAnswers << Prompter::ResetPassword;
    prompter.answers << true;
    ScriptedDialogs dialogs;
    dialogs.passwords << QStringLiteral("forgotten");
    FakeFactory factory;
    Startup startup(&factory, &dialogs, &prompter);
    QCOMPARE(startup.run(), kExitNormal);

    QCOMPARE(
        prompter.questionTexts(),
        QStringList{QStringLiteral("By resetting your Master Password, you WILL LOSE ALL YOUR DATA!\nAre you sure?")});
    QCOMPARE(prompter.askDefaults, QList<bool>{false});
    QCOMPARE(prompter.messages, QStringList{QStringLiteral("Master password and user data deleted")});
    // After the wipe, first use runs once. firstUseAccepts is false here, so it is refused and the
    // run ends, leaving a reset count and the kept limit of 5.
    QCOMPARE(dialogs.firstUses, 1);
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files),
             (QStringList{QStringLiteral("kvolock"), QStringLiteral("kvopset")}));
    QCOMPARE(readFailedAttempts(m_dir->path()), 0);
    QCOMPARE(readMaxFailedAttempts(m_dir->path()), 5);
}

void TestStartup::resetDeclinedAsksAgain()
{
    RecordingPrompter prompter;
    prompter.wrongAnswers << Prompter::ResetPassword;
    // Declining the confirmation returns to the login, which then refuses. Nothing is wiped and
    // first use never runs.
    prompter.answers << false;
    ScriptedDialogs dialogs;
    dialogs.passwords << QStringLiteral("forgotten") << kCancel;
    FakeFactory factory;
    Startup startup(&factory, &dialogs, &prompter);
    QCOMPARE(startup.run(), kExitNormal);
    QCOMPARE(dialogs.logins, 2);
    QCOMPARE(dialogs.firstUses, 0);
    QVERIFY(keyFilesPresent());
}

void TestStartup::lockReturnsToLoginWithFreshCount()
{
    QVERIFY(writePreflightTo(preflightPath(m_dir->path()), m_machineKey, 3, 0));
    RecordingPrompter prompter;
    prompter.wrongAnswers << Prompter::TryAgain << Prompter::TryAgain << Prompter::Quit;
    ScriptedDialogs dialogs;
    // One failure before the unlock, then two after the lock: the limit of 3 is not reached.
    dialogs.passwords << QStringLiteral("typo") << kFixturePassword << QStringLiteral("typo") << QStringLiteral("typo");
    FakeFactory factory;
    factory.exitCodes << kExitLock;
    Startup startup(&factory, &dialogs, &prompter);
    QCOMPARE(startup.run(), kExitNormal);

    QCOMPARE(dialogs.logins, 4);
    QCOMPARE(factory.created.size(), 1);
    QCOMPARE(factory.alive, 0);
    QCOMPARE(prompter.wrongPasswordTexts.last(),
             QStringLiteral("Error: wrong password\nOnly 1 attempts left before wiping all data!\nTry again?"));
    QVERIFY(keyFilesPresent());
    QCOMPARE(readFailedAttempts(m_dir->path()), 2);
}

void TestStartup::loginExitCodes_data()
{
    QTest::addColumn<QList<int>>("codes");
    QTest::addColumn<bool>("failInit");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("windows");
    // Per the row names, 42 restarts with a new window and no new login, and 1 ends the run
    // fatally. An initialisation failure makes the result 1 even when the window closes with 0.
    QTest::newRow("normal close") << QList<int>{0} << false << 0 << 1;
    QTest::newRow("fatal") << QList<int>{1} << false << 1 << 1;
    QTest::newRow("restart twice then close") << QList<int>{42, 42, 0} << false << 0 << 3;
    QTest::newRow("restart then fatal") << QList<int>{42, 1} << false << 1 << 2;
    QTest::newRow("initialisation failure") << QList<int>{0} << true << 1 << 1;
}

void TestStartup::loginExitCodes()
{
    QFETCH(QList<int>, codes);
    QFETCH(bool, failInit);
    QFETCH(int, result);
    QFETCH(int, windows);

    RecordingPrompter prompter;
    ScriptedDialogs dialogs;
    dialogs.passwords << kFixturePassword;
    FakeFactory factory;
    factory.exitCodes = codes;
    factory.failInit = failInit;
    Startup startup(&factory, &dialogs, &prompter);
    QCOMPARE(startup.run(), result);
    QCOMPARE(factory.created.size(), windows);
    for (const Created& c : factory.created)
        QCOMPARE(c.masterKey, m_objects.masterKey);
    QCOMPARE(factory.alive, 0);
    QCOMPARE(dialogs.logins, 1);
}

void TestStartup::firstUseExitCodes_data()
{
    QTest::addColumn<bool>("accepts");
    QTest::addColumn<QList<int>>("codes");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("windows");
    QTest::addColumn<int>("logins");
    // A refused first use creates no window and still ends with 0. Only the lock row reaches a
    // login, which then refuses.
    QTest::newRow("cancelled") << false << QList<int>{} << 0 << 0 << 0;
    QTest::newRow("normal close") << true << QList<int>{0} << 0 << 1 << 0;
    // The login follows, as after any start with a vault; cancelling it ends the program.
    QTest::newRow("lock goes to the login") << true << QList<int>{2} << 0 << 1 << 1;
    QTest::newRow("restart") << true << QList<int>{42, 0} << 0 << 2 << 0;
}

void TestStartup::firstUseExitCodes()
{
    QFETCH(bool, accepts);
    QFETCH(QList<int>, codes);
    QFETCH(int, result);
    QFETCH(int, windows);
    QFETCH(int, logins);

    // All three key files go, so every row starts in first use. The remove results are not
    // checked.
    for (const char* name : {kDbkFileName, kVkFileName, kRsFileName})
        QFile::remove(path(QLatin1String(name)));
    RecordingPrompter prompter;
    ScriptedDialogs dialogs;
    dialogs.firstUseAccepts = accepts;
    dialogs.firstUseObjects = m_objects;
    FakeFactory factory;
    factory.exitCodes = codes;
    Startup startup(&factory, &dialogs, &prompter);
    QCOMPARE(startup.run(), result);
    QCOMPARE(factory.created.size(), windows);
    for (const Created& c : factory.created) {
        QVERIFY(c.firstUse);
        // Each window after a restart is again a first-use window, with the same master key.
        QCOMPARE(c.firstArray, m_objects.masterKey);
    }
    QCOMPARE(dialogs.logins, logins);
}

void TestStartup::dataFolderCannotBeCreated()
{
    // A plain file where a parent folder should be.
    const QString blocker = path(QStringLiteral("blocker.bin"));
    QFile f(blocker);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.close();
    // The override points below a plain file, so the data folder cannot be created. run() returns
    // kExitFatal with one message and creates no window.
    setDataFolderOverride(blocker + QStringLiteral("/KVOData"));

    RecordingPrompter prompter;
    ScriptedDialogs dialogs;
    dialogs.firstUseAccepts = true;
    dialogs.firstUseObjects = m_objects;
    FakeFactory factory;
    Startup startup(&factory, &dialogs, &prompter);
    QCOMPARE(startup.run(), kExitFatal);
    QCOMPARE(prompter.messages, QStringList{QStringLiteral("Error: could not create data folder")});
    QVERIFY(factory.created.isEmpty());
}

void TestStartup::storedLanguageReachesEveryWindow()
{
    // The compiled translations from the build directory are loaded, so German and Italian texts
    // can actually be installed.
    TranslationLoader::setFolderOverride(QStringLiteral(KIVO_BINARY_DIR "/translations"));
    // Chosen earlier and saved with the settings.
    QVERIFY(writeSettingsPreflightTo(preflightPath(m_dir->path()), m_machineKey, QStringLiteral("6"),
                                     QStringLiteral("de_DE")));
    RecordingPrompter prompter;
    ScriptedDialogs dialogs;
    // A wrong password first: its count write must not drop the language.
    dialogs.passwords << QStringLiteral("wrong") << kFixturePassword << kFixturePassword;
    prompter.wrongAnswers << Prompter::TryAgain;
    FakeFactory factory;
    // Restart, lock, then a normal end.
    factory.exitCodes << kExitRestart << kExitLock << kExitNormal;
    // The first window's language menu stores Italian; its settings save writes the file.
    factory.afterCreate = [this](int made) {
        // This runs after the first window has been recorded, so only the restart and later
        // windows can see the Italian setting.
        if (made == 1)
            QVERIFY(writeSettingsPreflightTo(preflightPath(m_dir->path()), m_machineKey, QStringLiteral("6"),
                                             QStringLiteral("it_IT")));
    };
    Startup startup(&factory, &dialogs, &prompter);
    QCOMPARE(startup.run(), kExitNormal);
    // English and the default folder are restored before any comparison, so a failing check cannot
    // leave a translator installed for later tests.
    TranslationLoader::install(processTranslator(), QStringLiteral("en_EN"));
    TranslationLoader::setFolderOverride(QString());

    QCOMPARE(factory.created.size(), 3);
    QCOMPARE(factory.created.at(0).translationPath, QStringLiteral("Languages/kvo_de_DE"));
    QCOMPARE(factory.created.at(0).menuText, QStringLiteral("Sprache"));
    // The restart takes the new choice.
    QCOMPARE(factory.created.at(1).translationPath, QStringLiteral("Languages/kvo_it_IT"));
    QCOMPARE(factory.created.at(1).menuText, QStringLiteral("Lingua"));
    QCOMPARE(factory.created.at(2).menuText, QStringLiteral("Lingua"));
    // The login dialog speaks the stored language from the start, and the new one after the lock.
    QCOMPARE(dialogs.loginLanguages,
             (QStringList{QStringLiteral("Hinweis anzeigen"), QStringLiteral("Hinweis anzeigen"),
                          QStringLiteral("Mostra il suggerimento")}));
    // The preflight file keeps the language chosen last, after the count writes and the lock.
    QCOMPARE(readPreflightLanguage(m_dir->path()), QStringLiteral("it_IT"));
}

QTEST_MAIN(TestStartup)
#include "test_startup.moc"
