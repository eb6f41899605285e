// KIVO Desktop entry point.

#include "app/startup.h"
#include "resources/kivoresources.h"
#include "vault/vaultlocation.h"

#include "crypto/keyhierarchy.h"
#include "mainwindow/mainwindow.h"
#include "programversion.h"

#include <QApplication>
#include <QIcon>

#include <cstdio>
#include <cstring>

namespace {

// Creates the main window in first-use or login mode for Startup, and starts the network services
// only with the first window of the process.
class RealMainWindowFactory : public MainWindowFactory
{
public:
    QWidget* createFirstUse(const QString& folder, const CryptoObjects& objects, QTranslator* translator,
                            const QString& translationPath) override
    {
        // The first-use window gets all crypto objects, the master key among them; the login
        // window gets the master key from the unlock instead.
        auto* window = new MainWindow(folder, objects.masterKey, objects.vkContent, objects.dbkContent,
                                      objects.rs1Content, translator, translationPath);
        startOnce(window);
        return window;
    }
    QWidget* createLogin(const QString& folder, const QByteArray& emptyArray, int passwordScore,
                         const QByteArray& masterKey, QTranslator* translator, const QString& translationPath) override
    {
        auto* window = new MainWindow(folder, emptyArray, passwordScore, masterKey, translator, translationPath);
        startOnce(window);
        return window;
    }
    bool initFailed(const QWidget* window) const override
    {
        // The cast relies on every window passed here having been made by this factory as a
        // MainWindow.
        return static_cast<const MainWindow*>(window)->initFailed();
    }

private:
    // The clock check runs once per start of the program, not after every lock or restart.
    void startOnce(MainWindow* window)
    {
        // m_started lives as long as the factory in main(), so windows re-created after a lock or
        // restart skip the start.
        if (m_started)
            return;
        m_started = true;
        window->startNetworkServices();
    }

    bool m_started = false;
};

} // namespace

int main(int argc, char** argv)
{
    // Answered before QApplication exists, which would need a display.
    for (int i = 1; i < argc; ++i) {
        // --version is found anywhere among the arguments and ends the program before any display
        // is opened.
        if (std::strcmp(argv[i], "--version") == 0) {
            std::printf("kivo %s\n", KIVO_PROGRAM_VERSION);
            return 0;
        }
    }
    QApplication app(argc, argv);
    // The names are set before Startup reads stored data or shows any dialog.
    setApplicationIdentity();
    // Ties the windows to the installed desktop file and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("invalid.kivo.Desktop"));
    initKivoResources();
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/Icons/kivo_logo.png")));

    // Declared before startup so it outlives it; Startup keeps only the pointer.
    RealMainWindowFactory factory;
    Startup startup(&factory);
    return startup.run();
}
