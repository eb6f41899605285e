// The real main window on a private D-Bus bus: suspending the machine or locking the
// screen locks the vault, and the secret we copied is off the clipboard by then.

#include "../access/privatebus.h"
#include "access/screenlockwatch.h"
#include "cards/card.h"
#include "cards/cardstore.h"
#include "mainwindow/mainwindow.h"
#include "windowtestbase.h"

#include <QApplication>
#include <QClipboard>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QToolButton>
#include <QtTest>

#include <cstdio>
#include <memory>

namespace {

// Runs the real main window against a private dbus-daemon whose address `main` exports as both the
// system and the session bus before the application object exists, so the window's D-Bus
// connections reach that daemon. Each data row saves a card with a PIN field and clicks that
// field's clipboard button. It then sends one D-Bus signal with the argument true, from a
// connection that owns the row's service name. The application's event loop runs until the window
// exits it with `MainWindow::kExitLock`. Then the clipboard must be empty if the window's copy was
// still there, or hold the user's own later text unchanged.
const char* const kPassword = "Correct-Horse-Lamp-77";
// Matched against each field's `templateId()`; the field with this id receives "90210" and is the
// one whose copy button is clicked.
constexpr int kPin = 9;

// Started before the application object, so the window's buses are this one.
PrivateBus* g_bus = nullptr;

} // namespace

class TestMainWindowScreenLock : public WindowTestBase
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void locksWithTheScreen_data();
    void locksWithTheScreen();

private:
    // Returns a connection to the private bus that holds the given service name, so signals sent
    // on it come from that name's owner.
    QDBusConnection owner(const QString& name);
};

QDBusConnection TestMainWindowScreenLock::owner(const QString& name)
{
    // Qt hands back the existing connection when one with this name is already open, so later rows
    // reuse the same connection and may already own the name.
    QDBusConnection c = QDBusConnection::connectToBus(g_bus->address(), QStringLiteral("owner-") + name);
    // Registers only when this connection is not yet the owner; a failed registration is not
    // checked here, only `isConnected()` by the caller.
    if (c.isConnected() && c.interface()->serviceOwner(name).value() != c.baseService())
        c.interface()->registerService(name);
    return c;
}

void TestMainWindowScreenLock::initTestCase()
{
    // `g_bus` is set only after the daemon gave an address, so this fails the whole run instead of
    // letting each row time out.
    QVERIFY2(g_bus && !g_bus->address().isEmpty(), "dbus-daemon did not start");
    createVault(QString::fromLatin1(kPassword), 53, 3);
}

void TestMainWindowScreenLock::init()
{
    openDataFolder();
}

void TestMainWindowScreenLock::cleanup()
{
    closeDataFolder();
}

void TestMainWindowScreenLock::locksWithTheScreen_data()
{
    QTest::addColumn<QString>("service");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("interface");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("userCopiedAfter");
    const QString logind = QLatin1String(ScreenLockWatch::kLogindService);
    const QString saver = QStringLiteral("org.freedesktop.ScreenSaver");
    QTest::newRow("suspend") << logind << QString::fromLatin1(ScreenLockWatch::kLogindPath)
                             << QString::fromLatin1(ScreenLockWatch::kLogindManager) << "PrepareForSleep" << false;
    QTest::newRow("screen locked") << saver << "/org/freedesktop/ScreenSaver" << saver << "ActiveChanged" << false;
    QTest::newRow("screen locked, user copied since")
        << saver << "/org/freedesktop/ScreenSaver" << saver << "ActiveChanged" << true;
}

void TestMainWindowScreenLock::locksWithTheScreen()
{
    QFETCH(QString, service);
    QFETCH(QString, path);
    QFETCH(QString, interface);
    QFETCH(QString, name);
    QFETCH(bool, userCopiedAfter);

    Card card(3);
    card.setDescription(QStringLiteral("Visa"));
    // Stays -1 when no field has the PIN template; then no button matches and the `QVERIFY` on
    // `copyPin` fails.
    int pinField = -1;
    // If several fields matched, the last one's sequence number would win.
    for (int i = 0; i < card.fieldCount(); ++i) {
        if (card.fieldAt(i)->templateId() == kPin) {
            card.fieldAt(i)->setContent(QStringLiteral("90210"));
            pinField = card.fieldAt(i)->sequenceNumber();
        }
    }
    // `saveCard` gives 0 on success; the card must be on disk before the window is built so that
    // the window lists it.
    QCOMPARE(saveCard(card, dataFolderPath(), m_storageKey, CardSaveNew), 0);

    auto w = std::make_unique<MainWindow>(dataFolderPath(), QByteArray(), 3, m_objects.masterKey, nullptr, QString());
    showWindow(w.get());
    QToolButton* copyPin = nullptr;
    // Each clipboard button carries the sequence number of its field in the `FieldID` property;
    // that is how the PIN's button is told apart.
    for (QToolButton* b : w->findChildren<QToolButton*>(QStringLiteral("ClipboardFieldButton"))) {
        if (b->property("FieldID").toInt() == pinField)
            copyPin = b;
    }
    QVERIFY(copyPin);
    QTest::mouseClick(copyPin, Qt::LeftButton);
    // Proves the PIN really reached the clipboard, so an empty clipboard later can only come from
    // the lock.
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("90210"));
    // Third row: the user's text replaces the PIN, and the lock must leave it alone rather than
    // clear whatever the clipboard holds.
    if (userCopiedAfter)
        QApplication::clipboard()->setText(QStringLiteral("the user's own text"));
    const QString expected = userCopiedAfter ? QStringLiteral("the user's own text") : QString();

    const QDBusConnection from = owner(service);
    QVERIFY(from.isConnected());
    // With true as its argument this is logind's about-to-sleep signal in the first row and the
    // screensaver's became-active signal in the others.
    QDBusMessage signal = QDBusMessage::createSignal(path, interface, name);
    signal << true;
    // The signal goes out once the loop runs; a guard ends the loop with a code no path uses.
    QTimer::singleShot(0, [from, signal] { from.send(signal); });
    QTimer::singleShot(5000, qApp, [] { qApp->exit(-7); });
    // `exec` returns the code passed to `exit`, so only the window's own lock path can make this
    // pass; the guard's -7 fails it after five seconds.
    QCOMPARE(qApp->exec(), int(MainWindow::kExitLock));
    // The window still exists: the lock itself took our secret off the clipboard.
    QCOMPARE(QApplication::clipboard()->text(), expected);
    // The window is destroyed here, while the data folder opened in `init` still exists.
    w.reset();
}

int main(int argc, char** argv)
{
    // The daemon must run before `QApplication` and before any D-Bus use, since the addresses set
    // below are read from the environment.
    PrivateBus bus;
    const QString address = bus.start();
    // An empty address means the daemon did not start; no test runs and the process reports
    // failure.
    if (address.isEmpty()) {
        std::fprintf(stderr, "dbus-daemon did not start\n");
        return 1;
    }
    // `bus` lives on `main`'s stack until `qExec` returns, so `g_bus` stays valid for every test.
    g_bus = &bus;
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", address.toUtf8());
    qputenv("DBUS_SESSION_BUS_ADDRESS", address.toUtf8());
    QApplication app(argc, argv);
    TestMainWindowScreenLock test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_mainwindow_screenlock.moc"
