#include "app/startup.h"

#include "access/accessprompter.h"
#include "access/firstusedialog.h"
#include "access/logindialog.h"
#include "app/datafolder.h"
#include "app/preflight.h"
#include "crypto/cryptobytes.h"
#include "crypto/keyhierarchy.h"
#include "passwords/pwdstrength.h"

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
    static const QByteArray empty;
    return empty;
}

void wipeText(QString& text)
{
    text.fill(QLatin1Char('\0'));
    text.clear();
}

void storeFailedAttempts(int failedAttempts)
{
    // An unwritable pre-flight file keeps its old content; the wipe rule still
    // works on the in-memory count for this run.
    if (!writePreflight(failedAttempts))
        qWarning("Unable to write the pre-flight file");
}

} // namespace

bool WidgetStartupDialogs::login(QString* password)
{
    LoginDialog dialog;
    if (dialog.exec() != QDialog::Accepted)
        return false;
    *password = dialog.password();
    dialog.clearPassword();
    return true;
}

bool WidgetStartupDialogs::firstUse(CryptoObjects* objects)
{
    FirstUseDialog dialog;
    if (dialog.exec() != QDialog::Accepted || dialog.generationFailed())
        return false;
    *objects = dialog.takeCryptoObjects();
    return true;
}

QTranslator* processTranslator()
{
    static QTranslator* translator = nullptr;
    if (!translator)
        translator = new QTranslator(QCoreApplication::instance());
    return translator;
}

Startup::Startup(MainWindowFactory* factory, StartupDialogs* dialogs, AccessPrompter* prompter)
    : m_factory(factory), m_dialogs(dialogs ? dialogs : &m_widgetDialogs),
      m_prompter(prompter ? prompter : AccessPrompter::instance()),
      m_translationPath(QStringLiteral("Languages/kvo_") + readPreflightLanguage())
{
    processTranslator();
}

QString Startup::title() const
{
    return QCoreApplication::translate("Startup", "KIVO");
}

bool Startup::keyFilesMissing()
{
    const QString folder = dataFolderPath();
    for (const char* name : {kDbkFileName, kVkFileName, kRsFileName}) {
        if (!QFileInfo::exists(folder + QLatin1String(name)))
            return true;
    }
    return false;
}

int Startup::run()
{
    return keyFilesMissing() ? runFirstUse() : runLogin();
}

int Startup::runFirstUse()
{
    CryptoObjects objects;
    if (!m_dialogs->firstUse(&objects)) {
        objects.wipe();
        return kExitNormal;
    }
    const QString folder = dataFolderPath();
    if (!QDir().mkpath(folder)) {
        objects.wipe();
        m_prompter->message(nullptr, title(),
                            QCoreApplication::translate("Startup", "Error: could not create data folder"));
        return kExitFatal;
    }
    const int code = firstUseLoop(objects);
    objects.wipe();
    return code;
}

int Startup::firstUseLoop(const CryptoObjects& objects)
{
    // Every exit code other than restart ends the program, a lock included.
    return runWindows([&] { return m_factory->createFirstUse(objects, processTranslator(), m_translationPath); });
}

int Startup::runWindows(const std::function<QWidget*()>& create)
{
    for (;;) {
        std::unique_ptr<QWidget> window(create());
        if (!window || m_factory->initFailed(window.get()))
            return kExitFatal;
        window->show();
        const int code = QApplication::exec();
        window.reset();
        if (code != kExitRestart)
            return code;
    }
}

int Startup::loginLoop(int passwordScore, const QByteArray& masterKey)
{
    return runWindows([&] {
        return m_factory->createLogin(processEmptyArray(), passwordScore, masterKey, processTranslator(),
                                      m_translationPath);
    });
}

int Startup::runLogin()
{
    const QString folder = dataFolderPath();
    setMaxFailedAttempts(readMaxFailedAttempts());
    int failedAttempts = readFailedAttempts();
    const bool wipeEnabled = maxFailedAttempts() > 0;

    for (;;) {
        QString password;
        if (!m_dialogs->login(&password))
            return kExitNormal;

        QByteArray masterKey;
        bool unlocked = false;
        if (!password.isEmpty()) {
            const QByteArray rs1 = readKeyFile(folder, kRsFileName);
            const QByteArray vk = readKeyFile(folder, kVkFileName);
            unlocked = !rs1.isEmpty() && !vk.isEmpty() && unlockMasterKey(password, rs1, vk, &masterKey) == 0;
        }

        if (unlocked) {
            storeFailedAttempts(0);
            const int score = PwdStrength::evaluate(password, nullptr);
            wipeText(password);
            const int code = loginLoop(score, masterKey);
            wipeBytes(masterKey);
            if (code == kExitNormal || code == kExitFatal)
                return code;
            // Lock: back to the login dialog with a fresh count.
            failedAttempts = 0;
            continue;
        }

        wipeText(password);
        wipeBytes(masterKey);
        ++failedAttempts;
        storeFailedAttempts(failedAttempts);

        // The limit may have been changed by a settings save during this run.
        const int maxFailed = maxFailedAttempts();
        if (wipeEnabled && maxFailed > 0 && failedAttempts >= maxFailed) {
            wipeUserData();
            storeFailedAttempts(0);
            m_prompter->message(nullptr, title(),
                                QCoreApplication::translate("Startup", "User data deleted after %1 failed attempts")
                                    .arg(failedAttempts));
            return kExitNormal;
        }

        const QString text =
            (wipeEnabled && maxFailed > 0)
                ? QCoreApplication::translate(
                      "Startup", "Error: wrong password\nOnly %1 attempts left before wiping all data!\nTry again?")
                      .arg(maxFailed - failedAttempts)
                : QCoreApplication::translate("Startup", "Error: wrong password. Try again?");
        const AccessPrompter::WrongPasswordAnswer answer =
            m_prompter->askWrongPassword(nullptr, QCoreApplication::translate("Startup", "Wrong password"), text);
        if (answer == AccessPrompter::Quit)
            return kExitNormal;
        if (answer == AccessPrompter::TryAgain)
            continue;

        const bool reset = m_prompter->ask(
            nullptr, QCoreApplication::translate("Startup", "Reset password (and data)"),
            QCoreApplication::translate(
                "Startup", "By resetting your Master Password, you WILL LOSE ALL YOUR DATA!\nAre you sure?"),
            false);
        if (!reset)
            continue;
        wipeUserData();
        storeFailedAttempts(0);
        m_prompter->message(nullptr, title(),
                            QCoreApplication::translate("Startup", "Master password and user data deleted"));
        return runFirstUse();
    }
}
