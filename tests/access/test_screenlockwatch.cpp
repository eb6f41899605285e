// The screen lock watch on a private bus: logind and screensaver signals from their
// owners ask for a lock; wake-ups, other sessions and forged senders do not.

#include "access/screenlockwatch.h"
#include "privatebus.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QSignalSpy>
#include <QtTest>

#include <unistd.h>

namespace {

// FakeLogind builds session paths from this prefix, and the rows use it for "our" session c7,
// derived from XDG_SESSION_ID 7.
const QString kSessionPrefix = QStringLiteral("/org/freedesktop/login1/session/");

// Answers the session lookups the watch makes at start.
class FakeLogind : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.login1.Manager")
public slots:
    // The path is the prefix, "c" and the id. Id 7 gives ".../session/c7" and id 42 gives
    // ".../session/c42".
    QDBusObjectPath GetSession(const QString& id) { return QDBusObjectPath(kSessionPrefix + QStringLiteral("c") + id); }
    // "self" comes back only for this process's pid, so the by-process lookup row shows that the
    // watch asks with its own pid.
    QDBusObjectPath GetSessionByPID(uint pid)
    {
        return QDBusObjectPath(kSessionPrefix +
                               (pid == uint(::getpid()) ? QStringLiteral("self") : QStringLiteral("x")));
    }
};

} // namespace

// Every connection here, "system" and "session" included, goes to one private bus started in
// initTestCase. The name owners stay connected for the whole test, while watches and forgers get
// new connections.
class TestScreenLockWatch : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void lockSignals_data();
    void lockSignals();
    void sessionLookup_data();
    void sessionLookup();
    void missingBuses();

private:
    // connectAs opens a separately named connection each time, because connectToBus returns the
    // existing connection when a name is reused. When owns is set, it also claims that well-known
    // name.
    QDBusConnection connectAs(const QString& name, const QString& owns = QString());
    static void emitSignal(const QDBusConnection& from, const QString& path, const QString& interface,
                           const QString& name, const QVariantList& args);

    PrivateBus m_bus;
    QString m_address;
    FakeLogind m_logind;
    // Connection names of the owners of logind's and the screensavers' names, by sender.
    QHash<QString, QString> m_owners;
    // The counter makes every connection name unique: the first call gives "logind1", the next
    // "screensaver2", and so on.
    int m_connections = 0;
};

QDBusConnection TestScreenLockWatch::connectAs(const QString& name, const QString& owns)
{
    QDBusConnection c = QDBusConnection::connectToBus(m_address, name + QString::number(++m_connections));
    if (c.isConnected() && !owns.isEmpty()) {
        c.interface()->registerService(owns);
        // registerService alone does not prove ownership, so comparing the owner with this
        // connection's unique name confirms that the claim took effect.
        if (c.interface()->serviceOwner(owns).value() != c.baseService())
            qWarning("could not own %s", qPrintable(owns));
    }
    return c;
}

void TestScreenLockWatch::emitSignal(const QDBusConnection& from, const QString& path, const QString& interface,
                                     const QString& name, const QVariantList& args)
{
    // The bus stamps the sending connection's unique name on the signal. This is how owners and a
    // forger sending identical signals can be told apart.
    QDBusMessage signal = QDBusMessage::createSignal(path, interface, name);
    signal.setArguments(args);
    QVERIFY(from.send(signal));
}

void TestScreenLockWatch::initTestCase()
{
    // start() returns an empty address when the daemon could not run, and every later step needs
    // that address.
    m_address = m_bus.start();
    QVERIFY2(!m_address.isEmpty(), "dbus-daemon did not start");
    // The logind owner exports FakeLogind at the watch's logind path with all slots, so GetSession
    // and GetSessionByPID can be called over the bus.
    QDBusConnection logind = connectAs(QStringLiteral("logind"), QLatin1String(ScreenLockWatch::kLogindService));
    QVERIFY(logind.isConnected());
    QVERIFY(
        logind.registerObject(QLatin1String(ScreenLockWatch::kLogindPath), &m_logind, QDBusConnection::ExportAllSlots));
    // Only connection names are stored. QDBusConnection(name) later finds the same open
    // connection, which still owns its well-known name.
    m_owners.insert(QStringLiteral("logind"), logind.name());
    m_owners.insert(QStringLiteral("screensaver"),
                    connectAs(QStringLiteral("screensaver"), QStringLiteral("org.freedesktop.ScreenSaver")).name());
    m_owners.insert(QStringLiteral("gnome"),
                    connectAs(QStringLiteral("gnome"), QStringLiteral("org.gnome.ScreenSaver")).name());
    for (const QString& name : qAsConst(m_owners))
        QVERIFY(QDBusConnection(name).isConnected());
    // With session id 7, the watch's own session resolves to c7, which every lockSignals row
    // treats as "ours".
    qputenv("XDG_SESSION_ID", "7");
}

void TestScreenLockWatch::cleanupTestCase()
{
    m_bus.stop();
}

void TestScreenLockWatch::lockSignals_data()
{
    // sender: the connection that sends (by its owned name, or "forger" that owns nothing).
    QTest::addColumn<QString>("sender");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("interface");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QVariantList>("args");
    QTest::addColumn<bool>("locks");

    const QString manager = QLatin1String(ScreenLockWatch::kLogindManager);
    const QString session = QLatin1String(ScreenLockWatch::kLogindSession);
    const QString root = QLatin1String(ScreenLockWatch::kLogindPath);
    const QString ours = kSessionPrefix + QStringLiteral("c7");
    const QString fdo = QStringLiteral("org.freedesktop.ScreenSaver");
    const QString gnome = QStringLiteral("org.gnome.ScreenSaver");

    // A lock needs the owner of the right name as sender. logind session signals must also come on
    // our session path. PrepareForSleep and ActiveChanged lock only with true, and Unlock never
    // locks.
    QTest::newRow("going to sleep") << "logind" << root << manager << "PrepareForSleep" << QVariantList{true} << true;
    QTest::newRow("waking up") << "logind" << root << manager << "PrepareForSleep" << QVariantList{false} << false;
    QTest::newRow("our session locked") << "logind" << ours << session << "Lock" << QVariantList{} << true;
    QTest::newRow("other session locked")
        << "logind" << kSessionPrefix + QStringLiteral("c8") << session << "Lock" << QVariantList{} << false;
    QTest::newRow("our session unlocked") << "logind" << ours << session << "Unlock" << QVariantList{} << false;
    QTest::newRow("screensaver on") << "screensaver"
                                    << "/org/freedesktop/ScreenSaver" << fdo << "ActiveChanged" << QVariantList{true}
                                    << true;
    // The freedesktop screensaver interface locks on the short "/ScreenSaver" path as well as the
    // full one.
    QTest::newRow("screensaver on, short path")
        << "screensaver"
        << "/ScreenSaver" << fdo << "ActiveChanged" << QVariantList{true} << true;
    QTest::newRow("screensaver off") << "screensaver"
                                     << "/org/freedesktop/ScreenSaver" << fdo << "ActiveChanged" << QVariantList{false}
                                     << false;
    QTest::newRow("gnome screensaver on")
        << "gnome"
        << "/org/gnome/ScreenSaver" << gnome << "ActiveChanged" << QVariantList{true} << true;
    // These rows copy a locking row exactly, except that the sender owns no name, and neither may
    // lock.
    QTest::newRow("forged sleep") << "forger" << root << manager << "PrepareForSleep" << QVariantList{true} << false;
    QTest::newRow("forged session lock") << "forger" << ours << session << "Lock" << QVariantList{} << false;
}

void TestScreenLockWatch::lockSignals()
{
    QFETCH(QString, sender);
    QFETCH(QString, path);
    QFETCH(QString, interface);
    QFETCH(QString, name);
    QFETCH(QVariantList, args);
    QFETCH(bool, locks);

    // Each row builds a new watch with new system and session connections to the same private bus.
    ScreenLockWatch watch(connectAs(QStringLiteral("system")), connectAs(QStringLiteral("session")));
    QVERIFY(watch.watchesSystemBus());
    QVERIFY(watch.watchesSessionBus());
    // The test waits until the asynchronous lookup through FakeLogind reports c7 before sending,
    // so session signals meet a known session path.
    QTRY_COMPARE(watch.sessionPath(), kSessionPrefix + QStringLiteral("c7"));
    QSignalSpy spy(&watch, &ScreenLockWatch::lockRequested);

    // The owners of the names were connected once for the whole test; a forger owns nothing.
    const QDBusConnection from =
        m_owners.contains(sender) ? QDBusConnection(m_owners.value(sender)) : connectAs(sender);
    QVERIFY(from.isConnected());
    emitSignal(from, path, interface, name, args);
    if (locks) {
        QTRY_COMPARE(spy.count(), 1);
    } else {
        // Nothing to wait for: give the bus time to deliver, then nothing may have come.
        QTest::qWait(300);
        QCOMPARE(spy.count(), 0);
    }
}

void TestScreenLockWatch::sessionLookup_data()
{
    QTest::addColumn<QByteArray>("sessionId");
    QTest::addColumn<QString>("path");
    QTest::newRow("by session id") << QByteArray("42") << kSessionPrefix + QStringLiteral("c42");
    // An empty id unsets the variable, so the watch must fall back to the lookup by process and
    // get "self".
    QTest::newRow("by process") << QByteArray() << kSessionPrefix + QStringLiteral("self");
}

void TestScreenLockWatch::sessionLookup()
{
    QFETCH(QByteArray, sessionId);
    QFETCH(QString, path);
    const QByteArray saved = qgetenv("XDG_SESSION_ID");
    if (sessionId.isEmpty())
        qunsetenv("XDG_SESSION_ID");
    else
        qputenv("XDG_SESSION_ID", sessionId);
    ScreenLockWatch watch(connectAs(QStringLiteral("system")), connectAs(QStringLiteral("session")));
    // The variable is restored right after construction, yet the row's path is still expected. The
    // watch therefore reads it while being constructed.
    qputenv("XDG_SESSION_ID", saved);
    QTRY_COMPARE(watch.sessionPath(), path);
}

void TestScreenLockWatch::missingBuses()
{
    // Neither bus exists: nothing is watched, nothing breaks.
    const QDBusConnection none = QDBusConnection::connectToBus(
        QStringLiteral("unix:path=") + QDir::tempPath() + QStringLiteral("/kivo-no-such-bus"), QStringLiteral("none"));
    QVERIFY(!none.isConnected());
    ScreenLockWatch watch(none, none);
    QSignalSpy finished(&watch, &ScreenLockWatch::sessionLookupFinished);
    QVERIFY(!watch.watchesSystemBus());
    QVERIFY(!watch.watchesSessionBus());
    QTest::qWait(100);
    // Without a system bus, no session lookup finishes and sessionPath stays empty.
    QCOMPARE(finished.count(), 0);
    QVERIFY(watch.sessionPath().isEmpty());

    // Only the session bus: the screensaver still locks.
    ScreenLockWatch half(none, connectAs(QStringLiteral("session")));
    QVERIFY(!half.watchesSystemBus());
    QVERIFY(half.watchesSessionBus());
    QSignalSpy spy(&half, &ScreenLockWatch::lockRequested);
    emitSignal(QDBusConnection(m_owners.value(QStringLiteral("screensaver"))),
               QStringLiteral("/org/freedesktop/ScreenSaver"), QStringLiteral("org.freedesktop.ScreenSaver"),
               QStringLiteral("ActiveChanged"), {true});
    QTRY_COMPARE(spy.count(), 1);
}

QTEST_GUILESS_MAIN(TestScreenLockWatch)
#include "test_screenlockwatch.moc"
