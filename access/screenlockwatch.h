#pragma once
// Screen lock watch: asks for a lock when the desktop locks the screen or the
// machine is about to sleep. It listens on D-Bus for
//   - logind's Manager.PrepareForSleep(true) (system bus),
//   - logind's Session.Lock of the session this process runs in (system bus),
//   - the screensaver's ActiveChanged(true) (session bus, freedesktop and GNOME names).
// logind's signals count only when sent by the current owner of its bus name, so
// another process on the system bus cannot forge them. A bus that is not there
// (no system bus in a container, no session bus over ssh) leaves that source out.
//
// The owner (the main window) connects lockRequested() to its lock path.

#include <QDBusConnection>
#include <QDBusContext>
#include <QObject>
#include <QString>

class QDBusPendingCallWatcher;

class ScreenLockWatch : public QObject, protected QDBusContext
{
    Q_OBJECT
public:
    static constexpr const char* kLogindService = "org.freedesktop.login1";
    static constexpr const char* kLogindPath = "/org/freedesktop/login1";
    static constexpr const char* kLogindManager = "org.freedesktop.login1.Manager";
    static constexpr const char* kLogindSession = "org.freedesktop.login1.Session";

    // Watches the process's own system and session buses.
    explicit ScreenLockWatch(QObject* parent = nullptr);
    // Watches the given connections (tests hand in a private bus).
    ScreenLockWatch(const QDBusConnection& systemBus, const QDBusConnection& sessionBus, QObject* parent = nullptr);
    ~ScreenLockWatch() override;

    // The logind session object whose Lock signal is watched; empty until found.
    QString sessionPath() const { return m_sessionPath; }
    bool watchesSystemBus() const { return m_systemWatched; }
    bool watchesSessionBus() const { return m_sessionWatched; }

signals:
    void lockRequested();
    // Once the session lookup has finished, found or not.
    void sessionLookupFinished();

private slots:
    void prepareForSleep(bool start);
    void sessionLock();
    void screenSaverActiveChanged(bool active);
    void sessionFound(QDBusPendingCallWatcher* call);

private:
    void watch();
    // True when the signal being delivered comes from logind's current owner.
    bool fromLogind() const;

    QDBusConnection m_system;
    QDBusConnection m_session;
    QString m_sessionPath;
    bool m_systemWatched = false;
    bool m_sessionWatched = false;
};
