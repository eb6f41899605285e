// KIVO Desktop entry point.

#include "app/startup.h"
#include "resources/kivoresources.h"
#include "vault/vaultlocation.h"

#include "crypto/keyhierarchy.h"
#include "mainwindow/mainwindow.h"

#include <QApplication>
#include <QIcon>

namespace {

class RealMainWindowFactory : public MainWindowFactory
{
public:
    QWidget* createFirstUse(const CryptoObjects& objects, QTranslator* translator,
                            const QString& translationPath) override
    {
        auto* window = new MainWindow(objects.masterKey, objects.vkContent, objects.dbkContent, objects.rs1Content,
                                      translator, translationPath);
        startOnce(window);
        return window;
    }
    QWidget* createLogin(const QByteArray& emptyArray, int passwordScore, const QByteArray& masterKey,
                         QTranslator* translator, const QString& translationPath) override
    {
        auto* window = new MainWindow(emptyArray, passwordScore, masterKey, translator, translationPath);
        startOnce(window);
        return window;
    }
    bool initFailed(const QWidget* window) const override
    {
        return static_cast<const MainWindow*>(window)->initFailed();
    }

private:
    // The clock check runs once per start of the program, not after every lock or restart.
    void startOnce(MainWindow* window)
    {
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
    QApplication app(argc, argv);
    setApplicationIdentity();
    initKivoResources();
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/Icons/kivo_logo.png")));

    RealMainWindowFactory factory;
    Startup startup(&factory);
    return startup.run();
}
