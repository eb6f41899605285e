#pragma once
// Idle lock: asks for a lock when no click, key or wheel turn has reached the
// application for the configured time. Mouse moves alone do not keep it awake.
//
// The owner (the main window) connects lockRequested() to leaving the event
// loop with the lock exit code. Time comes from an injectable clock and the
// timer's unit is adjustable, so tests run the same code with short intervals.

#include <QObject>
#include <QtGlobal>

#include <functional>

class QTimer;

class IdleLock : public QObject
{
    Q_OBJECT
public:
    // Whole seconds since the epoch.
    using Clock = std::function<qint64()>;

    explicit IdleLock(QObject* parent = nullptr);
    ~IdleLock() override;

    // seconds > 59 arms the lock (or changes its interval) and restarts the idle
    // time; lower values change nothing, so a lock never armed stays off and an
    // armed one keeps its last interval.
    void setIdleTimeout(int seconds);

    // The shortest time-out that arms the lock.
    static constexpr int kMinimumSeconds = 60;

    // Stops the lock until the next setIdleTimeout() of kMinimumSeconds or more
    // (the user chose "No timeout" while the window runs).
    void disarm();

    // Restarts the timer and records now as the last activity. No effect until armed.
    void restartIdleTimer();

    // Lock interval in timer milliseconds; 0 while unarmed.
    int interval() const { return m_interval; }
    bool isArmed() const { return m_timer != nullptr && m_interval > 0; }
    bool isSuspended() const { return m_suspended; }
    qint64 lastActivity() const { return m_lastActivity; }

    // Test hooks. The clock replaces the system time; msPerSecond (default 1000)
    // is how many timer milliseconds one configured second lasts.
    void setClock(Clock clock);
    void setMillisecondsPerSecond(int msPerSecond);

    // Counts clicks, key presses/releases and wheel turns as activity; never consumes.
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void lockRequested();

public slots:
    // Timer expiry: requests the lock when the interval is positive.
    void idleTimerTimeoutSlot();
    // Suspended sets the flag; becoming active after the idle interval has
    // passed (a computer woken from sleep) requests the lock at once.
    void applicationStateChanged(Qt::ApplicationState state);

private:
    qint64 now() const;

    QTimer* m_timer = nullptr;
    Clock m_clock;
    int m_interval = 0;
    int m_msPerSecond = 1000;
    qint64 m_lastActivity = 0;
    bool m_suspended = false;
};
