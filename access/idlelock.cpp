/*
 * Emits lockRequested after a period with no user input. setIdleTimeout creates a repeating timer
 * on first use and installs an application-wide event filter whose mouse, key and wheel events
 * restart that timer. Each restart also records the time through now(), which uses an injected
 * clock or else the wall clock in seconds. On resume, applicationStateChanged compares that record
 * with the clock. Disarm stops the timer and zeroes the interval.
 */
#include "access/idlelock.h"

#include <QDateTime>
#include <QEvent>
#include <QGuiApplication>
#include <QTimer>

#include <limits>

IdleLock::IdleLock(QObject* parent) : QObject(parent)
{
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        connect(app, &QGuiApplication::applicationStateChanged, this, &IdleLock::applicationStateChanged);
}

IdleLock::~IdleLock()
{
    // The filter is installed together with the timer, so it is removed only when a timer exists.
    if (m_timer && QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(this);
}

void IdleLock::setClock(Clock clock)
{
    m_clock = std::move(clock);
}

void IdleLock::setMillisecondsPerSecond(int msPerSecond)
{
    if (msPerSecond > 0)
        m_msPerSecond = msPerSecond;
}

qint64 IdleLock::now() const
{
    return m_clock ? m_clock() : QDateTime::currentSecsSinceEpoch();
}

void IdleLock::setIdleTimeout(int seconds)
{
    if (seconds < kMinimumSeconds)
        return;
    // A hand-edited setting could overflow the millisecond interval; cap it at the timer's range.
    const qint64 ms = qint64(seconds) * m_msPerSecond;
    // For example, 600 s at 1000 ms per second gives 600000. A setting of 3000000 s would give
    // 3×10^9 and is capped at 2147483647.
    m_interval = int(qMin<qint64>(ms, std::numeric_limits<int>::max()));
    if (!m_timer) {
        m_timer = new QTimer(this);
        m_timer->setSingleShot(false);
        connect(m_timer, &QTimer::timeout, this, &IdleLock::idleTimerTimeoutSlot);
        if (QCoreApplication::instance())
            QCoreApplication::instance()->installEventFilter(this);
    }
    restartIdleTimer();
}

void IdleLock::disarm()
{
    if (!m_timer)
        return;
    m_timer->stop();
    m_interval = 0;
}

void IdleLock::restartIdleTimer()
{
    if (!m_timer || m_interval <= 0)
        return;
    m_timer->start(m_interval);
    m_lastActivity = now();
}

bool IdleLock::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Wheel:
        restartIdleTimer();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void IdleLock::applicationStateChanged(Qt::ApplicationState state)
{
    // Suspension only sets a flag. On becoming active again, an idle time in milliseconds that has
    // reached the interval locks at once: with an interval of 600000 and 700 s idle, 600000 − 1000
    // × 700 is negative, which is below 1.
    if (state == Qt::ApplicationSuspended) {
        m_suspended = true;
    } else if (state == Qt::ApplicationActive) {
        m_suspended = false;
        // Timers do not run while the computer sleeps: compare the wall clock instead.
        if (m_interval > 0 && m_interval - qint64(m_msPerSecond) * (now() - m_lastActivity) < 1)
            emit lockRequested();
    }
}

void IdleLock::idleTimerTimeoutSlot()
{
    if (m_interval > 0)
        emit lockRequested();
}
