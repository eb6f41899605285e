// Passwords of OTP cards: checks, counter advance, drift and the 7-day clock rule.

#include <QStandardPaths>
#include <QtTest>

#include "cards/card.h"
#include "otp/cardotp.h"
#include "otp/hotp.h"
#include "otp/timecheck.h"

namespace {

// The shared secret as upper-case hex of the 20-byte ASCII text, the form a card stores;
// kRfcBase64 is the same bytes in the form the password functions take.
const QString kRfcHex = QString::fromLatin1(QByteArray("12345678901234567890").toHex()).toUpper();
const QString kRfcBase64 = QString::fromLatin1(QByteArray("12345678901234567890").toBase64());

// An OTP card is type 5; opr selects counter-based ("00") or time-based ("01") passwords, oln is
// the digit count, oic the counter and see the secret.
Card otpCard(const QString& opr, int oln, int oic, const QString& see = kRfcHex)
{
    Card c(5);
    c.setOtpData(opr, oln, oic, "eid", "lid", "Service", "alice", "20380101", see, true);
    return c;
}

// In-memory TimeDriftStore with public fields, so a test can preset the stored drift, last check
// and last failure and read back what the code stored.
class MemoryStore : public TimeDriftStore
{
public:
    int lastTimeDrift() const override { return drift; }
    QString lastDriftCheck() const override { return checked; }
    void storeTimeDrift(int d, const QString& t) override
    {
        drift = d;
        checked = t;
    }
    QString lastDriftFailure() const override { return failed; }
    void storeDriftFailure(const QString& t) override { failed = t; }
    int drift = 0;
    QString checked;
    QString failed;
};

// A fixed UTC instant that every test uses as the current time.
const QDateTime kNow = QDateTime::fromSecsSinceEpoch(1234567890, Qt::UTC);

QString stamp(const QDateTime& t)
{
    // Renders a time in UTC as yyyyMMddHHmmss, the form the store keeps for check and failure
    // times.
    return t.toUTC().toString(QStringLiteral("yyyyMMddHHmmss"));
}

} // namespace

class TestCardOtp : public QObject
{
    Q_OBJECT

private slots:
    // Test mode points QStandardPaths at test locations, so nothing the code writes through it
    // lands in the user's real folders.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void refusals_data();
    void refusals();
    void nullCard();
    void counterAdvances();
    void secretAsBase64();
    void driftFromStoreIsSubtracted();
    void timeCheckDue_data();
    void timeCheckDue();
    void clockRule_data();
    void clockRule();
    void freshMeasurementIsUsed();
    void lastCounterStillWorks();
    void passwordOfTheMomentShown();
    void failedCheckWaitsAnHour_data();
    void failedCheckWaitsAnHour();
};

void TestCardOtp::refusals_data()
{
    QTest::addColumn<int>("typeId");
    QTest::addColumn<QString>("opr");
    QTest::addColumn<int>("oln");
    QTest::addColumn<int>("oic");
    QTest::addColumn<QString>("see");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");
    const QString invalid = QStringLiteral("Internal error: invalid OTP data");
    // A card of type 1 is refused before its OTP data is looked at.
    QTest::newRow("web card") << 1 << "00" << 6 << 0 << kRfcHex << int(CardOtpNotOtpCard)
                              << "Internal error: not an OTP card";
    // Zero digits is refused for time-based cards too, not only for counter-based ones.
    QTest::newRow("zero digits") << 5 << "00" << 0 << 3 << kRfcHex << int(CardOtpInvalidData) << invalid;
    QTest::newRow("zero digits, time-based") << 5 << "01" << 0 << 3 << kRfcHex << int(CardOtpInvalidData) << invalid;
    QTest::newRow("negative counter") << 5 << "00" << 6 << -1 << kRfcHex << int(CardOtpInvalidData) << invalid;
    // An empty secret or one that is not hexadecimal is refused with the same message as a bad
    // digit count.
    QTest::newRow("empty secret") << 5 << "00" << 6 << 3 << QString() << int(CardOtpInvalidData) << invalid;
    QTest::newRow("secret not hexadecimal") << 5 << "00" << 6 << 3 << "zz" << int(CardOtpInvalidData) << invalid;
    // The digit count has an upper limit; 257 is over it.
    QTest::newRow("257 digits") << 5 << "00" << 257 << 3 << kRfcHex << int(CardOtpInvalidData) << invalid;
    // One more would not fit the counter: refused before a password is made.
    QTest::newRow("counter at 2147483647") << 5 << "00" << 6 << 2147483647 << kRfcHex << int(CardOtpCounterOutOfRange)
                                           << "The OTP counter must be between 0 and 2147483646";
}

void TestCardOtp::refusals()
{
    QFETCH(int, typeId);
    QFETCH(QString, opr);
    QFETCH(int, oln);
    QFETCH(int, oic);
    QFETCH(QString, see);
    QFETCH(int, code);
    QFETCH(QString, message);
    Card c(typeId);
    c.setOtpData(opr, oln, oic, "e", "l", "d", "u", "20380101", see, true);
    MemoryStore store;
    // The last check is stamped as now, so no clock check is due and each row reaches the data
    // checks.
    store.checked = stamp(kNow);
    CardOtpContext ctx;
    ctx.store = &store;
    ctx.nowUtc = kNow;
    // The password starts non-empty to show that a refusal clears it.
    QString password = QStringLiteral("stale");
    QString text;
    QCOMPARE(computeCardOTP(&c, true, ctx, &password, &text), code);
    QCOMPARE(text, message);
    QVERIFY(password.isEmpty());
    // A refusal never moves the counter. A card of type 1 reads back a counter of 0 whatever was
    // passed to setOtpData.
    QCOMPARE(c.oic(), typeId == 5 ? oic : 0);
}

void TestCardOtp::nullCard()
{
    QString text;
    QString password;
    // A null card is reported with its own code, and the context is never used.
    QCOMPARE(computeCardOTP(nullptr, true, CardOtpContext(), &password, &text), int(CardOtpNullCard));
    QCOMPARE(text, QStringLiteral("Internal error: NULL card"));
}

void TestCardOtp::counterAdvances()
{
    // The counter starts at 4. Each call with advance true yields the password for the current
    // counter and then adds one: the first gives the value for 4, the second the value for 5,
    // leaving the counter at 6.
    Card c = otpCard("00", 6, 4);
    QString first, second, text;
    QCOMPARE(computeCardOTP(&c, true, CardOtpContext(), &first, &text), int(CardOtpOk));
    QCOMPARE(computeCardOTP(&c, true, CardOtpContext(), &second, &text), int(CardOtpOk));
    QCOMPARE(first, QStringLiteral("338314"));
    QCOMPARE(second, QStringLiteral("254676"));
    QCOMPARE(c.oic(), 6);
    QString again;
    // With advance false the password is made at the current counter (6) and the counter stays
    // put.
    QCOMPARE(computeCardOTP(&c, false, CardOtpContext(), &again, &text), int(CardOtpOk));
    QCOMPARE(again, QStringLiteral("287922"));
    QCOMPARE(c.oic(), 6);
    // Time-based cards keep their counter.
    Card t = otpCard("01", 8, 9);
    MemoryStore store;
    // The check time is stamped as now, so the time-based call runs without any clock check.
    store.checked = stamp(kNow);
    CardOtpContext ctx;
    ctx.store = &store;
    ctx.nowUtc = kNow;
    QCOMPARE(computeCardOTP(&t, true, ctx, &again, &text), int(CardOtpOk));
    QCOMPARE(t.oic(), 9);
}

void TestCardOtp::secretAsBase64()
{
    QCOMPARE(cardSecretBase64(otpCard("00", 6, 0)), kRfcBase64);
    QCOMPARE(cardSecretBase64(otpCard("00", 6, 0, kRfcHex.toLower())), kRfcBase64);
    QVERIFY(cardSecretBase64(Card(1)).isEmpty());
}

void TestCardOtp::driftFromStoreIsSubtracted()
{
    // The local clock is 120 s fast and the store knows it.
    Card c = otpCard("01", 8, 0);
    MemoryStore store;
    store.drift = 120;
    store.checked = stamp(kNow);
    CardOtpContext ctx;
    ctx.store = &store;
    // The local clock reads 120 s past kNow. Subtracting the stored drift of 120 gives kNow, so
    // the password equals the one for kNow with no drift.
    ctx.nowUtc = kNow.addSecs(120);
    QString password, text;
    QCOMPARE(computeCardOTP(&c, true, ctx, &password, &text), int(CardOtpOk));
    QCOMPARE(password, QStringLiteral("89005924"));
}

void TestCardOtp::timeCheckDue_data()
{
    QTest::addColumn<QString>("checked");
    QTest::addColumn<bool>("due");
    // A check is due once the stored time is 8 days or more in the past: one second short of 8
    // days is not enough.
    QTest::newRow("just now") << stamp(kNow) << false;
    QTest::newRow("7 days ago") << stamp(kNow.addDays(-7)) << false;
    QTest::newRow("8 days minus a second ago") << stamp(kNow.addDays(-8).addSecs(1)) << false;
    QTest::newRow("8 days ago") << stamp(kNow.addDays(-8)) << true;
    // A stamp more than 8 days ahead of now is also due, so a clock set back cannot put off the
    // check.
    QTest::newRow("8 days ahead") << stamp(kNow.addDays(8)) << true;
    QTest::newRow("the default") << "20000101000000" << true;
    // An empty or unreadable stamp, including a month of 13, never makes a check due.
    QTest::newRow("empty") << "" << false;
    QTest::newRow("garbage") << "yesterday" << false;
    QTest::newRow("month 13") << "20091301000000" << false;
}

void TestCardOtp::timeCheckDue()
{
    QFETCH(QString, checked);
    QFETCH(bool, due);
    QCOMPARE(::timeCheckDue(kNow, checked), due);
}

void TestCardOtp::clockRule_data()
{
    QTest::addColumn<QString>("checked");
    QTest::addColumn<bool>("checkWorks");
    QTest::addColumn<bool>("answerYes");
    QTest::addColumn<int>("checks");
    QTest::addColumn<int>("questions");
    QTest::addColumn<bool>("password");
    const QString old = stamp(kNow.addDays(-8));
    // Columns: stored check time, what the clock check returns, the user's answer, and how many
    // checks and questions are expected before a password is or is not given.
    QTest::newRow("recent check") << stamp(kNow.addDays(-2)) << false << false << 0 << 0 << true;
    // With no stored check nothing is due, so neither a check nor a question happens.
    QTest::newRow("no stored check") << "" << false << false << 0 << 0 << true;
    QTest::newRow("old, check works") << old << true << false << 1 << 0 << true;
    // The check fails and the user answers No, so the password is declined. The user is asked only
    // after a failed check.
    QTest::newRow("old, servers unreachable, No") << old << false << false << 1 << 1 << false;
    QTest::newRow("old, servers unreachable, Yes") << old << false << true << 1 << 1 << true;
}

void TestCardOtp::clockRule()
{
    QFETCH(QString, checked);
    QFETCH(bool, checkWorks);
    QFETCH(bool, answerYes);
    QFETCH(int, checks);
    QFETCH(int, questions);
    QFETCH(bool, password);
    Card c = otpCard("01", 8, 0);
    MemoryStore store;
    store.checked = checked;
    int ranChecks = 0, asked = 0;
    CardOtpContext ctx;
    ctx.store = &store;
    ctx.nowUtc = kNow;
    ctx.runTimeCheck = [&] {
        ++ranChecks;
        return checkWorks;
    };
    ctx.confirmUnvalidatedTime = [&] {
        ++asked;
        return answerYes;
    };
    QString result, text = QStringLiteral("stale");
    const int code = computeCardOTP(&c, true, ctx, &result, &text);
    QCOMPARE(ranChecks, checks);
    QCOMPARE(asked, questions);
    // A declined password is a code of its own, and the result stays empty.
    QCOMPARE(code, password ? int(CardOtpOk) : int(CardOtpDeclined));
    QCOMPARE(result, password ? QStringLiteral("89005924") : QString());
    // Neither a declined nor a given password writes an error text; the stale text is cleared.
    QVERIFY(text.isEmpty());
}

void TestCardOtp::freshMeasurementIsUsed()
{
    Card c = otpCard("01", 8, 0);
    MemoryStore store;
    store.drift = 0;
    // The stored check is 30 days old, so a check is due and runs before the password is made.
    store.checked = stamp(kNow.addDays(-30));
    CardOtpContext ctx;
    ctx.store = &store;
    // The local clock is 300 s ahead and the stored drift is 0 until the check runs.
    ctx.nowUtc = kNow.addSecs(300);
    ctx.runTimeCheck = [&] {
        // The check stores a drift of 300. The expected password is the one for kNow, which only
        // holds if the drift is read after the check.
        store.storeTimeDrift(300, stamp(kNow));
        return true;
    };
    QString password, text;
    QCOMPARE(computeCardOTP(&c, true, ctx, &password, &text), int(CardOtpOk));
    QCOMPARE(password, QStringLiteral("89005924"));
}

void TestCardOtp::lastCounterStillWorks()
{
    // 2147483646 is the last counter that can be used: its password is made and the counter
    // reaches 2147483647.
    Card c = otpCard("00", 6, 2147483646);
    QString password, text;
    QCOMPARE(computeCardOTP(&c, true, CardOtpContext(), &password, &text), int(CardOtpOk));
    QCOMPARE(password, generateHOTP(6, kRfcBase64, 2147483646));
    QCOMPARE(c.oic(), 2147483647);
    // The next call is refused, since one more step would overflow the int counter. The password
    // comes back empty and the counter is unchanged.
    QCOMPARE(computeCardOTP(&c, true, CardOtpContext(), &password, &text), int(CardOtpCounterOutOfRange));
    QVERIFY(password.isEmpty());
    QCOMPARE(c.oic(), 2147483647);
}

// The clock question takes the user 14 s, across a 30-s boundary: the password is
// the one of the moment it is made, not of the click.
void TestCardOtp::passwordOfTheMomentShown()
{
    Card c = otpCard("01", 8, 0);
    MemoryStore store;
    store.checked = stamp(kNow.addDays(-30));
    // clicked is 20 s into a 30-s time step. Adding 14 s lands at 34 s past the step's start,
    // which is inside the next step.
    const qint64 clicked = (kNow.toSecsSinceEpoch() / 30) * 30 + 20;
    qint64 clock = clicked;
    CardOtpContext ctx;
    ctx.store = &store;
    // ctx.nowUtc is left unset and the time comes from ctx.clock; the test relies on the clock
    // being read again after the question is answered.
    ctx.clock = [&clock] { return QDateTime::fromSecsSinceEpoch(clock, Qt::UTC); };
    // The clock check always fails, so the user is asked.
    ctx.runTimeCheck = [] { return false; };
    ctx.confirmUnvalidatedTime = [&clock] {
        clock += 14;
        return true;
    };
    QString password, text;
    QCOMPARE(computeCardOTP(&c, true, ctx, &password, &text), int(CardOtpOk));
    // The password is the one for the moment after the question, and it differs from the one for
    // the click.
    QCOMPARE(password, generateTOTPAt(8, kRfcBase64, 0, clicked + 14));
    QVERIFY(password != generateTOTPAt(8, kRfcBase64, 0, clicked));
}

void TestCardOtp::failedCheckWaitsAnHour_data()
{
    QTest::addColumn<bool>("decider"); // confirmAfterRecentFailure set (and answering No)
    QTest::newRow("window: no question within the hour") << false;
    QTest::newRow("a caller that decides itself") << true;
}

void TestCardOtp::failedCheckWaitsAnHour()
{
    QFETCH(bool, decider);
    Card c = otpCard("01", 8, 0);
    MemoryStore store;
    // The last check is 8 days old, so each call wants a clock check. runTimeCheck never stores a
    // check time, so that stays true throughout.
    store.checked = stamp(kNow.addDays(-8));
    int checks = 0, asked = 0, decided = 0;
    QDateTime decidedOn;
    CardOtpContext ctx;
    ctx.store = &store;
    ctx.runTimeCheck = [&] {
        ++checks;
        return false;
    };
    ctx.confirmUnvalidatedTime = [&] {
        ++asked;
        return true;
    };
    if (decider) {
        // When set, confirmAfterRecentFailure is called in place of the plain question while a
        // failure is less than an hour old. It gets the time of that failure, and here it answers
        // No.
        ctx.confirmAfterRecentFailure = [&](const QDateTime& failedAt) {
            ++decided;
            decidedOn = failedAt;
            return false;
        };
    }
    QString password, text;
    ctx.nowUtc = kNow;
    // The first call runs the check, which fails. The user is asked and answers Yes, and the time
    // of the failure is stored.
    QCOMPARE(computeCardOTP(&c, true, ctx, &password, &text), int(CardOtpOk));
    QCOMPARE(checks, 1);
    QCOMPARE(asked, 1);
    QCOMPARE(store.failed, stamp(kNow));

    // 59 minutes later: no check, no question.
    ctx.nowUtc = kNow.addSecs(59 * 60);
    // Within the hour the check is not repeated. Without a decider a password is given with no
    // question; with one, its No declines the password.
    QCOMPARE(computeCardOTP(&c, true, ctx, &password, &text), decider ? int(CardOtpDeclined) : int(CardOtpOk));
    QCOMPARE(checks, 1);
    QCOMPARE(asked, 1);
    QCOMPARE(decided, decider ? 1 : 0);
    if (decider)
        QCOMPARE(decidedOn, kNow);
    // The stored failure time is not moved by calls inside the hour.
    QCOMPARE(store.failed, stamp(kNow));

    // An hour on, the check runs again.
    ctx.nowUtc = kNow.addSecs(3600);
    QCOMPARE(computeCardOTP(&c, true, ctx, &password, &text), int(CardOtpOk));
    QCOMPARE(checks, 2);
    QCOMPARE(asked, 2);
    // After a full hour the check runs again, fails, asks again and stores the new failure time.
    QCOMPARE(store.failed, stamp(kNow.addSecs(3600)));

    // A failure stamped ahead of the clock (the clock was set back) does not hold the check off.
    store.failed = stamp(kNow.addDays(1));
    QCOMPARE(computeCardOTP(&c, true, ctx, &password, &text), int(CardOtpOk));
    QCOMPARE(checks, 3);

    // A check that is not run (no way to run one) records nothing.
    store.failed.clear();
    // With no way to run a check, the call neither checks nor records a failure, and a password is
    // still given.
    ctx.runTimeCheck = nullptr;
    QCOMPARE(computeCardOTP(&c, true, ctx, &password, &text), int(CardOtpOk));
    QVERIFY(store.failed.isEmpty());
}

QTEST_GUILESS_MAIN(TestCardOtp)
#include "test_cardotp.moc"
