// Idle lock: what counts as activity, arming rules and the wake-from-sleep rule.

#include "access/idlelock.h"

#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QWidget>

#include <climits>
#include <memory>

namespace {

// One configured second lasts this many timer milliseconds, so 60 s runs in 120 ms.
constexpr int kFastMsPerSecond = 2;

// Builds a synthetic input event of the given type: key and wheel types get their own classes, a
// mouse move carries no buttons, and every other type becomes a left-button mouse event, which
// covers press, release and double click.
std::unique_ptr<QEvent> makeEvent(QEvent::Type type)
{
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        return std::make_unique<QKeyEvent>(type, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    case QEvent::Wheel:
        return std::make_unique<QWheelEvent>(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, 120), Qt::NoButton,
                                             Qt::NoModifier, Qt::NoScrollPhase, false);
    case QEvent::MouseMove:
        return std::make_unique<QMouseEvent>(type, QPointF(7, 9), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    default:
        return std::make_unique<QMouseEvent>(type, QPointF(7, 9), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    }
}

} // namespace

class TestIdleLock : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void activity_data();
    void activity();
    void arming_data();
    void arming();
    void loweredSettingKeepsInterval();
    void disarmStopsTheLock();
    void hugeTimeoutIsCapped();
    void wakeFromSleep_data();
    void wakeFromSleep();
    void eventsAreNeverConsumed();
};

void TestIdleLock::activity_data()
{
    // Each row says whether a steady stream of one event type counts as activity; moves and double
    // clicks are expected not to hold off the lock.
    QTest::addColumn<int>("eventType");
    QTest::addColumn<bool>("keepsAwake");
    QTest::newRow("mouse press") << int(QEvent::MouseButtonPress) << true;
    QTest::newRow("mouse release") << int(QEvent::MouseButtonRelease) << true;
    QTest::newRow("key press") << int(QEvent::KeyPress) << true;
    QTest::newRow("key release") << int(QEvent::KeyRelease) << true;
    QTest::newRow("wheel") << int(QEvent::Wheel) << true;
    QTest::newRow("mouse move only") << int(QEvent::MouseMove) << false;
    QTest::newRow("double click") << int(QEvent::MouseButtonDblClick) << false;
}

// Events keep arriving every 20 ms for 3 intervals; only real activity prevents the lock.
void TestIdleLock::activity()
{
    QFETCH(int, eventType);
    QFETCH(bool, keepsAwake);

    QWidget target;
    target.resize(50, 50);
    target.show();
    IdleLock lock;
    lock.setMillisecondsPerSecond(kFastMsPerSecond);
    QSignalSpy spy(&lock, &IdleLock::lockRequested);
    // At 2 ms per configured second, 60 s gives a 120 ms interval.
    lock.setIdleTimeout(60);
    QCOMPARE(lock.interval(), 120);

    QElapsedTimer elapsed;
    elapsed.start();
    // Sends one event every 20 ms for up to 360 ms, three intervals, stopping early once a lock is
    // requested; events that are not activity should let the 120 ms timer expire.
    while (elapsed.elapsed() < 360 && spy.isEmpty()) {
        std::unique_ptr<QEvent> event = makeEvent(QEvent::Type(eventType));
        QCoreApplication::sendEvent(&target, event.get());
        QTest::qWait(20);
    }
    if (keepsAwake) {
        QCOMPARE(spy.count(), 0);
    } else {
        QVERIFY(!spy.isEmpty());
    }
}

void TestIdleLock::arming_data()
{
    // Time-outs under 60 s, including 0 and negatives, leave the lock unarmed with interval 0; 60
    // and above arm it at seconds times the scale, so 300 gives 600 ms.
    QTest::addColumn<int>("seconds");
    QTest::addColumn<bool>("armed");
    QTest::newRow("0 never locks") << 0 << false;
    QTest::newRow("30 never locks") << 30 << false;
    QTest::newRow("59 never locks") << 59 << false;
    QTest::newRow("negative") << -300 << false;
    QTest::newRow("60 locks") << 60 << true;
    QTest::newRow("300 locks") << 300 << true;
}

void TestIdleLock::arming()
{
    QFETCH(int, seconds);
    QFETCH(bool, armed);

    IdleLock lock;
    lock.setMillisecondsPerSecond(kFastMsPerSecond);
    QSignalSpy spy(&lock, &IdleLock::lockRequested);
    lock.setIdleTimeout(seconds);
    QCOMPARE(lock.isArmed(), armed);
    QCOMPARE(lock.interval(), armed ? seconds * kFastMsPerSecond : 0);
    // The timer expiry must not lock an unarmed window either.
    lock.idleTimerTimeoutSlot();
    QCOMPARE(spy.count(), armed ? 1 : 0);
    // An armed lock must also fire again from its own timer within one interval plus 2 s of slack;
    // an unarmed one must stay quiet for 150 ms.
    if (armed)
        QTRY_VERIFY_WITH_TIMEOUT(spy.count() >= 2, seconds * kFastMsPerSecond + 2000);
    else
        QTest::qWait(150);
    QCOMPARE(spy.isEmpty(), !armed);
}

void TestIdleLock::loweredSettingKeepsInterval()
{
    IdleLock lock;
    // Without a scale the interval is seconds times 1000: 120 s gives 120000 ms. Lowering the
    // time-out to 30 keeps the lock armed at the old interval, while raising it to 600 takes
    // effect.
    lock.setIdleTimeout(120);
    QCOMPARE(lock.interval(), 120000);
    lock.setIdleTimeout(30);
    QVERIFY(lock.isArmed());
    QCOMPARE(lock.interval(), 120000);
    lock.setIdleTimeout(600);
    QCOMPARE(lock.interval(), 600000);
}

// "No timeout" chosen in the settings while the window runs: nothing locks, not
// even activity or a wake-up, until a time-out is set again.
void TestIdleLock::disarmStopsTheLock()
{
    IdleLock lock;
    lock.setMillisecondsPerSecond(kFastMsPerSecond);
    qint64 now = 1000;
    // The injected clock counts in seconds, as the wake-from-sleep rows show; jumping it by 100000
    // below stands for a long absence.
    lock.setClock([&now] { return now; });
    QSignalSpy spy(&lock, &IdleLock::lockRequested);
    lock.setIdleTimeout(60);
    lock.disarm();
    QVERIFY(!lock.isArmed());
    auto press = makeEvent(QEvent::KeyPress);
    // A key press and a wake-up after a long gap are both fed in while disarmed, and neither may
    // lead to a lock request.
    lock.eventFilter(&lock, press.get());
    now += 100000;
    lock.applicationStateChanged(Qt::ApplicationActive);
    QTest::qWait(60 * kFastMsPerSecond + 150);
    QVERIFY(spy.isEmpty());

    // Re-arming must bring back a working timer, seen as a lock within one interval plus slack.
    lock.setIdleTimeout(60);
    QVERIFY(lock.isArmed());
    QTRY_VERIFY_WITH_TIMEOUT(!spy.isEmpty(), 60 * kFastMsPerSecond + 2000);
}

void TestIdleLock::hugeTimeoutIsCapped()
{
    IdleLock lock;
    // INT_MAX seconds would overflow when turned into milliseconds, so the interval is expected to
    // be held at INT_MAX ms.
    lock.setIdleTimeout(INT_MAX);
    QVERIFY(lock.isArmed());
    QCOMPARE(lock.interval(), INT_MAX);
}

void TestIdleLock::wakeFromSleep_data()
{
    // timeout is the idle time-out in seconds and sleptSeconds how far the clock jumps before the
    // application is active again. A gap equal to the time-out locks (300 against 300) while 299
    // does not; 400 s locks even without a suspend, and a 30 s time-out never arms.
    QTest::addColumn<int>("timeout");
    QTest::addColumn<int>("sleptSeconds");
    QTest::addColumn<bool>("suspendFirst");
    QTest::addColumn<bool>("locks");
    QTest::newRow("slept past the interval") << 300 << 3600 << true << true;
    QTest::newRow("slept exactly the interval") << 300 << 300 << true << true;
    QTest::newRow("one second short") << 300 << 299 << true << false;
    QTest::newRow("short nap") << 300 << 10 << true << false;
    QTest::newRow("active again without suspend") << 300 << 400 << false << true;
    QTest::newRow("never armed") << 30 << 3600 << true << false;
}

void TestIdleLock::wakeFromSleep()
{
    QFETCH(int, timeout);
    QFETCH(int, sleptSeconds);
    QFETCH(bool, suspendFirst);
    QFETCH(bool, locks);

    // Fixed start on the injected clock; only the jump added below matters.
    qint64 now = 1700000000;
    IdleLock lock;
    lock.setClock([&now] { return now; });
    QSignalSpy spy(&lock, &IdleLock::lockRequested);
    lock.setIdleTimeout(timeout);

    if (suspendFirst) {
        lock.applicationStateChanged(Qt::ApplicationSuspended);
        QVERIFY(lock.isSuspended());
    }
    now += sleptSeconds;
    lock.applicationStateChanged(Qt::ApplicationActive);
    QVERIFY(!lock.isSuspended());
    // Checked right after the state change with no waiting, so the request is expected to come
    // synchronously from applicationStateChanged.
    QCOMPARE(spy.count(), locks ? 1 : 0);
}

void TestIdleLock::eventsAreNeverConsumed()
{
    qint64 now = 1000;
    IdleLock lock;
    lock.setClock([&now] { return now; });
    lock.setIdleTimeout(60);
    now = 1050;
    QWidget target;
    std::unique_ptr<QEvent> press = makeEvent(QEvent::KeyPress);
    // The filter returns false so the event still reaches its target.
    QVERIFY(!lock.eventFilter(&target, press.get()));
    // The key press counted: the last activity moved to the clock's time.
    QCOMPARE(lock.lastActivity(), qint64(1050));
    now = 1100;
    std::unique_ptr<QEvent> move = makeEvent(QEvent::MouseMove);
    // A mouse move is neither consumed nor counted: the last activity stays at 1050 although the
    // clock now reads 1100.
    QVERIFY(!lock.eventFilter(&target, move.get()));
    QCOMPARE(lock.lastActivity(), qint64(1050));
}

QTEST_MAIN(TestIdleLock)
#include "test_idlelock.moc"
