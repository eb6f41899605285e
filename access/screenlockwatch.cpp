/*
 * Turns three lock sources on two D-Bus connections into lockRequested(). The constructor calls
 * watch(), which subscribes at once to logind's PrepareForSleep and the screensavers'
 * ActiveChanged and starts an asynchronous lookup of this process's logind session. sessionFound()
 * then subscribes to that session's Lock and emits sessionLookupFinished(). The slots fed by
 * logind check that the sender is the current owner of logind's bus name before emitting;
 * screensaver signals get no such check. A disconnected bus skips its sources and leaves its
 * watched flag false.
 */
#include "access/screenlockwatch.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

#include <unistd.h>

namespace {

// Screensavers announce ActiveChanged under these names, at varying object paths.
const char* const kScreenSavers[] = {"org.freedesktop.ScreenSaver", "org.gnome.ScreenSaver"};

} // namespace

ScreenLockWatch::ScreenLockWatch(QObject* parent)
    : ScreenLockWatch(QDBusConnection::systemBus(), QDBusConnection::sessionBus(), parent)
{
}

ScreenLockWatch::ScreenLockWatch(const QDBusConnection& systemBus, const QDBusConnection& sessionBus, QObject* parent)
    : QObject(parent), m_system(systemBus), m_session(sessionBus)
{
    watch();
}

ScreenLockWatch::~ScreenLockWatch() = default;

void ScreenLockWatch::watch()
{
    const QString logind = QLatin1String(kLogindService);
    // m_systemWatched records only the PrepareForSleep subscription; the result of the session
    // lookup shows in m_sessionPath.
    if (m_system.isConnected()) {
        m_systemWatched = m_system.connect(logind, QLatin1String(kLogindPath), QLatin1String(kLogindManager),
                                           QStringLiteral("PrepareForSleep"), this, SLOT(prepareForSleep(bool)));
        // Our own session: by its id when the login set one, else by our process.
        const QString id = qEnvironmentVariable("XDG_SESSION_ID");
        QDBusMessage call;
        if (!id.isEmpty()) {
            call = QDBusMessage::createMethodCall(logind, QLatin1String(kLogindPath), QLatin1String(kLogindManager),
                                                  QStringLiteral("GetSession"));
            call << id;
        } else {
            call = QDBusMessage::createMethodCall(logind, QLatin1String(kLogindPath), QLatin1String(kLogindManager),
                                                  QStringLiteral("GetSessionByPID"));
            call << quint32(::getpid());
        }
        // Asynchronous, so construction does not wait for logind; the watcher is parented to this
        // object and released in sessionFound().
        auto* watcher = new QDBusPendingCallWatcher(m_system.asyncCall(call), this);
        connect(watcher, &QDBusPendingCallWatcher::finished, this, &ScreenLockWatch::sessionFound);
    }
    if (m_session.isConnected()) {
        // m_sessionWatched becomes true when at least one of the names subscribes.
        for (const char* name : kScreenSavers) {
            // An empty path takes the signal from any object of that sender.
            if (m_session.connect(QLatin1String(name), QString(), QLatin1String(name), QStringLiteral("ActiveChanged"),
                                  this, SLOT(screenSaverActiveChanged(bool))))
                m_sessionWatched = true;
        }
    }
}

void ScreenLockWatch::sessionFound(QDBusPendingCallWatcher* call)
{
    // deleteLater, because the watcher is still inside its finished() emission.
    call->deleteLater();
    const QDBusPendingReply<QDBusObjectPath> reply = *call;
    if (!reply.isError()) {
        const QString path = reply.value().path();
        // The path is kept only when it is non-empty and the Lock subscription succeeds; on an
        // error it stays empty.
        if (!path.isEmpty() && m_system.connect(QLatin1String(kLogindService), path, QLatin1String(kLogindSession),
                                                QStringLiteral("Lock"), this, SLOT(sessionLock())))
            m_sessionPath = path;
    }
    // Emitted in every case, so anyone waiting is released even when no session was found.
    emit sessionLookupFinished();
}

bool ScreenLockWatch::fromLogind() const
{
    // A direct call that is not the delivery of a D-Bus message is rejected.
    if (!calledFromDBus())
        return false;
    // The owner is asked on each signal, so a logind restart under a new unique name is followed;
    // an empty owner (no logind) rejects.
    const QString owner = m_system.interface()->serviceOwner(QLatin1String(kLogindService));
    return !owner.isEmpty() && message().service() == owner;
}

void ScreenLockWatch::prepareForSleep(bool start)
{
    // false is the wake-up; the lock happened on the way down.
    if (start && fromLogind())
        emit lockRequested();
}

void ScreenLockWatch::sessionLock()
{
    if (fromLogind())
        emit lockRequested();
}

void ScreenLockWatch::screenSaverActiveChanged(bool active)
{
    // Only activation asks for a lock; deactivation is ignored.
    if (active)
        emit lockRequested();
}
