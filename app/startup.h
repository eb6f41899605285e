#pragma once
// The start-up sequence after the application object exists: pre-flight values,
// translation of the stored language, first use or the login loop (its count and wipe are UnlockPolicy's),
// and the loop that runs and re-creates the main window by its exit code.

#include <QByteArray>
#include <QString>

#include <functional>

class Prompter;
class QTranslator;
class QWidget;
struct CryptoObjects;

// Exit codes of one main-window run of the event loop.
inline constexpr int kExitNormal = 0;
inline constexpr int kExitFatal = 1;
inline constexpr int kExitLock = 2;
inline constexpr int kExitRestart = 42;

// Builds main windows for the loop, on the vault folder it unlocked; the caller owns
// each window it gets.
class MainWindowFactory
{
public:
    virtual ~MainWindowFactory() = default;
    virtual QWidget* createFirstUse(const QString& folder, const CryptoObjects& objects, QTranslator* translator,
                                    const QString& translationPath) = 0;
    virtual QWidget* createLogin(const QString& folder, const QByteArray& emptyArray, int passwordScore,
                                 const QByteArray& masterKey, QTranslator* translator,
                                 const QString& translationPath) = 0;
    virtual bool initFailed(const QWidget* window) const = 0;
};

// The two dialogs the loop shows; tests replace them.
class StartupDialogs
{
public:
    virtual ~StartupDialogs() = default;
    // The login dialog; true and the typed password when accepted.
    virtual bool login(QString* password) = 0;
    // The first-use dialog; true and the key material when accepted and generated.
    virtual bool firstUse(CryptoObjects* objects) = 0;
};

// LoginDialog and FirstUseDialog, shown modally.
class WidgetStartupDialogs : public StartupDialogs
{
public:
    // The vault the login dialog reads the hint of.
    void setFolder(const QString& folder) { m_folder = folder; }
    bool login(QString* password) override;
    bool firstUse(CryptoObjects* objects) override;

private:
    QString m_folder;
};

// The process-wide translator, created on first use and owned by the application object.
QTranslator* processTranslator();

class Startup
{
public:
    // dialogs and prompter may be null for the real dialogs and message boxes. None is owned.
    Startup(MainWindowFactory* factory, StartupDialogs* dialogs = nullptr, Prompter* prompter = nullptr);

    // Runs first use or login; returns the process exit code.
    int run();
    // The two branches, callable alone.
    int runFirstUse();
    int runLogin();

    QString translationPath() const { return m_translationPath; }
    // True when any of the three key files is missing from the data folder.
    static bool keyFilesMissing();

private:
    int firstUseLoop(const CryptoObjects& objects);
    // One login-mode run of main windows: the exit code that ends it.
    int loginLoop(int passwordScore, const QByteArray& masterKey);
    int runWindows(const std::function<QWidget*()>& create);
    // Takes the language of the pre-flight file and installs its translation when it changed.
    void applyStoredLanguage();
    QString title() const;

    MainWindowFactory* m_factory;
    WidgetStartupDialogs m_widgetDialogs;
    StartupDialogs* m_dialogs;
    Prompter* m_prompter;
    QString m_folder;
    QString m_translationPath;
};
