#pragma once
// Passwords of OTP cards: the checks before generation, the 7-day clock rule
// and the counter advance. The window shows the messages and asks the question.

#include <QDateTime>
#include <QString>
#include <functional>

class Card;
class TimeDriftStore;

enum CardOtpResult {
    CardOtpOk = 0,
    CardOtpNullCard = 1,
    CardOtpNotOtpCard = 2,
    CardOtpInvalidData = 3,
    CardOtpDeclined = 4, // the user would not generate with an unconfirmed clock; no message
    CardOtpCounterOutOfRange = 5,
};

// The largest HOTP counter a card may hold: one more must still fit a signed 32-bit counter.
constexpr int kMaxOtpCounter = 2147483646;
// Whether a counter can make a password and move on.
inline bool otpCounterInRange(qint64 counter)
{
    return counter >= 0 && counter <= kMaxOtpCounter;
}
// Says which counters are accepted.
QString otpCounterRangeText();

// After a due clock check failed, it is not tried again, nor the question
// asked, for this long.
constexpr qint64 kTimeCheckRetrySecs = 3600;

struct CardOtpContext
{
    // Holds lasttimedrift and lastdriftcheck; required for time-based cards.
    // A failed due check is recorded in it.
    TimeDriftStore* store = nullptr;
    // Runs the clock check once and reports success; unset counts as failure
    // without a check run (nothing is recorded).
    std::function<bool()> runTimeCheck;
    // Asks unvalidatedTimeTitle()/unvalidatedTimeText() with Yes and No; unset counts as No.
    std::function<bool()> confirmUnvalidatedTime;
    // Within kTimeCheckRetrySecs of a failed check (its UTC time given), no
    // check runs and the question above is not asked; this decides instead.
    // Unset: the password is made (the user was warned at the failure).
    std::function<bool(const QDateTime& failedAtUtc)> confirmAfterRecentFailure;
    // The present; the system clock when invalid.
    QDateTime nowUtc;
    // Replaces the system clock when nowUtc is invalid; read when the password is
    // made, after any question was answered.
    std::function<QDateTime()> clock;
};

// Whole days between now and the stored check time exceed 7. A check time that
// is empty or cannot be parsed counts as 0 days.
bool timeCheckDue(const QDateTime& nowUtc, const QString& lastDriftCheck);

// The stored failure time lies less than kTimeCheckRetrySecs before now (a time
// ahead of now does not count, so a clock set back cannot stop the checks).
bool timeCheckFailedRecently(const QDateTime& nowUtc, const QString& lastDriftFailure);

// The card's hexadecimal secret as Base64 text (empty when it holds no bytes).
QString cardSecretBase64(const Card& card);

// The next password of the card. On success *password is set and, for a
// counter-based card with advance, the counter moves on by one. Otherwise
// *message (if given) receives the text to show (empty for CardOtpDeclined)
// and the card is unchanged. A time-based password is that of the moment it is
// made, after the clock question.
[[nodiscard]] int computeCardOTP(Card* card, bool advance, const CardOtpContext& context, QString* password,
                                 QString* message);

QString unvalidatedTimeTitle();
QString unvalidatedTimeText();
