/*
 * Decides whether an OTP card may produce a password now and produces it: counter-based cards go
 * straight to HOTP, time-based ones first pass a clock-validation rule kept through the context's
 * store and callbacks. computeCardOTP runs its checks in a fixed order, turns the hex secret into
 * Base64, computes the password and only then advances the counter. The text functions give the
 * window the same translated strings, in the MainWindow context.
 */
#include "otp/cardotp.h"

#include <QByteArray>
#include <QCoreApplication>

#include "cards/card.h"
#include "crypto/cryptobytes.h"
#include "otp/hotp.h"
#include "otp/timecheck.h"

namespace {

// Shown by the MainWindow: translated in its context.
struct WindowText
{
    Q_DECLARE_TR_FUNCTIONS(MainWindow)
};

// A null text yields an empty message, as CardOtpDeclined needs.
int fail(int code, const char* text, QString* message)
{
    if (message)
        *message = text ? WindowText::tr(text) : QString();
    return code;
}

} // namespace

bool timeCheckDue(const QDateTime& nowUtc, const QString& lastDriftCheck)
{
    QDateTime checked = QDateTime::fromString(lastDriftCheck, QStringLiteral("yyyyMMddHHmmss"));
    if (!checked.isValid())
        return false;
    // Stored times are UTC; without this the parsed time would be taken as local.
    checked.setTimeSpec(Qt::UTC);
    // Integer division truncates toward zero and qAbs covers either direction: 8 days 1 hour apart
    // gives 8 and is due, 7 days 23 hours gives 7 and is not.
    const qint64 days = nowUtc.toUTC().secsTo(checked) / 86400;
    return qAbs(days) > 7;
}

bool timeCheckFailedRecently(const QDateTime& nowUtc, const QString& lastDriftFailure)
{
    QDateTime failed = QDateTime::fromString(lastDriftFailure, QStringLiteral("yyyyMMddHHmmss"));
    if (!failed.isValid())
        return false;
    failed.setTimeSpec(Qt::UTC);
    // Example: a failure 59 minutes ago gives 3540 and counts; one 61 minutes ago, or one in the
    // future, does not.
    const qint64 since = failed.secsTo(nowUtc.toUTC());
    return since >= 0 && since < kTimeCheckRetrySecs;
}

QString cardSecretBase64(const Card& card)
{
    QByteArray bytes = QByteArray::fromHex(card.see().toLatin1());
    const QString text = QString::fromLatin1(bytes.toBase64());
    wipeBytes(bytes);
    return text;
}

int computeCardOTP(Card* card, bool advance, const CardOtpContext& context, QString* password, QString* message)
{
    // Cleared first so that every failure leaves the password empty.
    if (password)
        password->clear();
    if (!card)
        return fail(CardOtpNullCard, QT_TRANSLATE_NOOP("MainWindow", "Internal error: NULL card"), message);
    if (!card->isOtp())
        return fail(CardOtpNotOtpCard, QT_TRANSLATE_NOOP("MainWindow", "Internal error: not an OTP card"), message);
    if (card->oln() < 1 || card->oic() < 0)
        return fail(CardOtpInvalidData, QT_TRANSLATE_NOOP("MainWindow", "Internal error: invalid OTP data"), message);

    // Any opr other than "00" is treated as time-based.
    const bool counterBased = card->opr() == QLatin1String("00");
    // The counter after this password must still be one that works.
    if (counterBased && !otpCounterInRange(card->oic())) {
        if (message)
            *message = otpCounterRangeText();
        return CardOtpCounterOutOfRange;
    }
    QString secret = cardSecretBase64(*card);
    QString result;
    if (!counterBased) {
        if (!context.store) {
            secret.fill(QLatin1Char('\0'));
            return fail(CardOtpInvalidData, QT_TRANSLATE_NOOP("MainWindow", "Internal error: invalid OTP data"),
                        message);
        }
        // Called twice: once for the click time the checks use, and again when the password is
        // made.
        auto now = [&context] {
            if (context.nowUtc.isValid())
                return context.nowUtc;
            return context.clock ? context.clock() : QDateTime::currentDateTimeUtc();
        };
        const QDateTime clickedAt = now();
        if (timeCheckDue(clickedAt, context.store->lastDriftCheck())) {
            const QString lastFailure = context.store->lastDriftFailure();
            bool go = true;
            // Within the retry window no check runs; with no confirmAfterRecentFailure callback
            // the password is made.
            if (timeCheckFailedRecently(clickedAt, lastFailure)) {
                if (context.confirmAfterRecentFailure) {
                    QDateTime failedAt = QDateTime::fromString(lastFailure, QStringLiteral("yyyyMMddHHmmss"));
                    failedAt.setTimeSpec(Qt::UTC);
                    go = context.confirmAfterRecentFailure(failedAt);
                }
            } else if (context.runTimeCheck && !context.runTimeCheck()) {
                context.store->storeDriftFailure(clickedAt.toUTC().toString(QStringLiteral("yyyyMMddHHmmss")));
                go = context.confirmUnvalidatedTime && context.confirmUnvalidatedTime();
            } else if (!context.runTimeCheck) {
                go = context.confirmUnvalidatedTime && context.confirmUnvalidatedTime();
            }
            if (!go) {
                secret.fill(QLatin1Char('\0'));
                return fail(CardOtpDeclined, nullptr, message);
            }
        }
        // Read after the check and the question: a fresh measurement, and the
        // password of the moment it is shown, not of the click.
        result = generateTOTPAt(card->oln(), secret, context.store->lastTimeDrift(), now().toSecsSinceEpoch());
    } else {
        // The current oic is the counter used; the increment below happens only after a non-empty
        // password.
        result = generateHOTP(card->oln(), secret, card->oic());
    }
    // The Base64 copy of the secret is overwritten on each path that leaves after it was made.
    secret.fill(QLatin1Char('\0'));
    if (result.isEmpty())
        return fail(CardOtpInvalidData, QT_TRANSLATE_NOOP("MainWindow", "Internal error: invalid OTP data"), message);
    if (counterBased && advance)
        card->incrementOic();
    if (password)
        *password = result;
    if (message)
        message->clear();
    return CardOtpOk;
}

QString otpCounterRangeText()
{
    return WindowText::tr("The OTP counter must be between 0 and %1").arg(kMaxOtpCounter);
}

QString unvalidatedTimeTitle()
{
    return WindowText::tr("Warning! Unable to validate local time");
}

QString unvalidatedTimeText()
{
    return WindowText::tr("More than 7 days passed since last working connection to online time server\n\n"
                          "Local time accuracy is not confirmed, which could potentially result in wrong time-based "
                          "passwords:\ngenerate anyway?");
}
