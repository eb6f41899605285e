/*
 * Runs start-up: first use when any key file is missing, else the login loop. Both paths build
 * main windows through the MainWindowFactory and run QApplication::exec(), building a fresh window
 * on the restart code. A lock code leads back to the login dialog. Dialogs and prompts go through
 * StartupDialogs and Prompter, which fall back to the widget versions, so tests can drive the
 * flow. The stored language is applied again before every dialog and window, and typed passwords
 * and master keys are wiped after use.
 */
#include "app/startup.h"

#include "access/firstusedialog.h"
#include "access/logindialog.h"
#include "crypto/cryptobytes.h"
#include "crypto/keyhierarchy.h"
#include "passwords/pwdstrength.h"
#include "resources/translationloader.h"
#include "ui/prompter.h"
#include "vault/keyfiles.h"
#include "vault/preflight.h"
#include "vault/unlockpolicy.h"
#include "vault/vaultlocation.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTranslator>
#include <QWidget>

#include <memory>

namespace {

// Handed to login-mode main windows where first use passes the master key.
const QByteArray& processEmptyArray()
{
    // The same empty array object is passed to every login-mode window.
    static const QByteArray empty;
    return empty;
}

void wipeText(QString& text)
{
    // Overwrites the characters before clearing, so the text does not stay in the string's buffer.
    text.fill(QLatin1Char('\0'));
    text.clear();
}

} // namespace

bool WidgetStartupDialogs::login(QString* password)
{
    LoginDialog dialog(m_folder);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    *password = dialog.password();
    // The password is copied out first, then the field is emptied before the dialog is destroyed.
    dialog.clearPassword();
    return true;
}

bool WidgetStartupDialogs::firstUse(CryptoObjects* objects)
{
    FirstUseDialog dialog;
    // A failed key generation is treated like Cancel, so runFirstUse() ends with the normal code.
    if (dialog.exec() != QDialog::Accepted || dialog.generationFailed())
        return false;
    *objects = dialog.takeCryptoObjects();
    return true;
}

QTranslator* processTranslator()
{
    // Made once and parented to the application object, which deletes it.
    static QTranslator* translator = nullptr;
    if (!translator)
        translator = new QTranslator(QCoreApplication::instance());
    return translator;
}

Startup::Startup(MainWindowFactory* factory, StartupDialogs* dialogs, Prompter* prompter)
    : m_factory(factory), m_dialogs(dialogs ? dialogs : &m_widgetDialogs),
      m_prompter(prompter ? prompter : Prompter::instance()), m_folder(dataFolderPath())
{
    m_widgetDialogs.setFolder(m_folder);
    applyStoredLanguage();
}

void Startup::applyStoredLanguage()
{
    // Read again before every dialog and window: a restart or lock follows a settings save
    // that may have stored a new choice.
    const QString language = readPreflightLanguage(m_folder);
    const QString path = TranslationLoader::pathForLanguage(language);
    // Installs only when the translation path changes, e.g. a second call with "it_IT" still
    // stored returns here.
    if (path == m_translationPath)
        return;
    m_translationPath = path;
    TranslationLoader::install(processTranslator(), language);
}

QString Startup::title() const
{
    return QCoreApplication::translate("Startup", "KIVO");
}

bool Startup::keyFilesMissing()
{
    // Any missing key file sends run() to first use.
    return !KeyFiles(dataFolderPath()).allPresent();
}

int Startup::run()
{
    return keyFilesMissing() ? runFirstUse() : runLogin();
}

int Startup::runFirstUse()
{
    applyStoredLanguage();
    CryptoObjects objects;
    if (!m_dialogs->firstUse(&objects)) {
        objects.wipe();
        return kExitNormal;
    }
    // The folder is made only after the dialog is accepted; mkpath also succeeds when the folder
    // exists.
    if (!QDir().mkpath(m_folder)) {
        objects.wipe();
        m_prompter->message(nullptr, title(),
                            QCoreApplication::translate("Startup", "Error: could not create data folder"));
        return kExitFatal;
    }
    const int code = firstUseLoop(objects);
    // The crypto objects are wiped once the windows are closed, whatever the exit code.
    objects.wipe();
    // A lock leads to the login, as after any other start; the vault exists now.
    if (code == kExitLock)
        return runLogin();
    return code;
}

int Startup::firstUseLoop(const CryptoObjects& objects)
{
    // Every exit code other than restart ends this loop; a lock goes on to the login.
    return runWindows(
        [&] { return m_factory->createFirstUse(m_folder, objects, processTranslator(), m_translationPath); });
}

int Startup::runWindows(const std::function<QWidget*()>& create)
{
    for (;;) {
        applyStoredLanguage();
        std::unique_ptr<QWidget> window(create());
        // A null window or a failed init ends with the fatal code without entering the event loop.
        if (!window || m_factory->initFailed(window.get()))
            return kExitFatal;
        window->show();
        const int code = QApplication::exec();
        // The window is destroyed before the next one is built, so only one main window exists at
        // a time.
        window.reset();
        // Only kExitRestart loops; a restart after a language change gets the new language from
        // the call at the top.
        if (code != kExitRestart)
            return code;
    }
}

int Startup::loginLoop(int passwordScore, const QByteArray& masterKey)
{
    return runWindows([&] {
        return m_factory->createLogin(m_folder, processEmptyArray(), passwordScore, masterKey, processTranslator(),
                                      m_translationPath);
    });
}

int Startup::runLogin()
{
    // One policy object for the whole loop, so it keeps its state across attempts.
    UnlockPolicy policy(m_folder);
    for (;;) {
        applyStoredLanguage();
        QString password;
        if (!m_dialogs->login(&password))
            return kExitNormal;

        UnlockPolicy::Result result = policy.unlock(password);
        if (result.status == UnlockPolicy::Unlocked) {
            // The strength score is taken before the password is wiped and goes to the window.
            const int score = PwdStrength::evaluate(password, nullptr);
            wipeText(password);
            const int code = loginLoop(score, result.masterKey);
            wipeBytes(result.masterKey);
            // Any other code, a lock among them, brings the login dialog back; restarts never
            // reach here, since runWindows handles them.
            if (code == kExitNormal || code == kExitFatal)
                return code;
            // Lock: back to the login dialog.
            continue;
        }
        wipeText(password);

        switch (result.status) {
        // The data is gone, so the program ends after telling the user.
        case UnlockPolicy::Wiped:
            m_prompter->message(nullptr, title(),
                                QCoreApplication::translate("Startup", "User data deleted after %1 failed attempts")
                                    .arg(result.failedAttempts));
            return kExitNormal;
        case UnlockPolicy::NoVault:
        case UnlockPolicy::Damaged:
            // Nothing was counted; another password cannot help.
            m_prompter->message(nullptr, title(), UnlockPolicy::statusMessage(result));
            return kExitFatal;
        // A message is shown, then the password is asked again.
        case UnlockPolicy::Unrecorded:
        case UnlockPolicy::Busy:
            m_prompter->message(nullptr, title(), UnlockPolicy::statusMessage(result));
            continue;
        case UnlockPolicy::Unlocked:
        case UnlockPolicy::Wrong:
            break;
        }

        // A negative attemptsLeft gives the text without a count; 2 gives "Only 2 attempts left
        // before wiping all data!".
        const QString text =
            result.attemptsLeft >= 0
                ? QCoreApplication::translate(
                      "Startup", "Error: wrong password\nOnly %1 attempts left before wiping all data!\nTry again?")
                      .arg(result.attemptsLeft)
                : QCoreApplication::translate("Startup", "Error: wrong password. Try again?");
        const Prompter::WrongPasswordAnswer answer =
            m_prompter->askWrongPassword(nullptr, QCoreApplication::translate("Startup", "Wrong password"), text);
        if (answer == Prompter::Quit)
            return kExitNormal;
        if (answer == Prompter::TryAgain)
            continue;

        // The third answer asks for confirmation first, with No preselected; declining returns to
        // the login dialog.
        const bool reset = m_prompter->ask(
            nullptr, QCoreApplication::translate("Startup", "Reset password (and data)"),
            QCoreApplication::translate(
                "Startup", "By resetting your Master Password, you WILL LOSE ALL YOUR DATA!\nAre you sure?"),
            false);
        if (!reset)
            continue;
        // After the reset, first use starts again in this process.
        policy.reset();
        m_prompter->message(nullptr, title(),
                            QCoreApplication::translate("Startup", "Master password and user data deleted"));
        return runFirstUse();
    }
}
