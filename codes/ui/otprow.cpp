/*
 * Shows one card's one-time password row: a Next OTP button, a read-only field, a copy button and
 * a countdown label. Pressing the button runs computeCardOTP on a copy of the card. A
 * counter-based password is shown only after m_storeCounter, when set, has stored the new counter.
 * A time-based one starts a one-second timer whose tick() replaces the password when the step
 * changes. m_period links the two: -1 means no countdown, otherwise it holds the step of the shown
 * password. The widgets are children of the parent widget and are placed with addToGrid().
 */
#include "codes/ui/otprow.h"

#include "ui/accessiblefields.h"

#include <QClipboard>
#include <QGridLayout>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>

#include "otp/hotp.h"
#include "otp/timecheck.h"
#include "ui/prompter.h"

OtpRow::OtpRow(QWidget* parent) : QObject(parent), m_parent(parent)
{
    setObjectName(QStringLiteral("OTPRow"));

    m_button = new QPushButton(tr("Next OTP"), parent);
    m_button->setObjectName(QStringLiteral("OTPButton"));
    m_button->setToolTip(tr("Generate next password"));
    m_button->setMaximumWidth(90);

    m_field = new QLineEdit(parent);
    m_field->setObjectName(QStringLiteral("OTPField"));
    m_field->setFrame(false);
    m_field->setReadOnly(true);
    AccessibleFields::describe(m_field, tr("One-time password"), tr("Press \"Next OTP\" for a password"));
    QFont font = m_field->font();
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() + 4);
    else
        font.setPixelSize(font.pixelSize() + 5);
    font.setWeight(75);
    m_field->setFont(font);

    m_copy = new QToolButton(parent);
    m_copy->setObjectName(QStringLiteral("ClipboardFieldButton"));
    m_copy->setToolTip(tr("Copy to clipboard"));
    m_copy->setIcon(QIcon(QStringLiteral(":/Icons/icn_sys_clipboard.png")));
    m_copy->setIconSize(QSize(18, 18));
    m_copy->setAutoRaise(true);

    m_seconds = new QLabel(parent);
    m_seconds->setObjectName(QStringLiteral("OTPSecondsLabel"));
    m_seconds->setStyleSheet(QStringLiteral("color: palette(mid);"));
    m_seconds->hide();
    // The timer is this object's child and runs only while a time-based password is shown.
    m_timer = new QTimer(this);
    m_timer->setInterval(1000);
    connect(m_timer, &QTimer::timeout, this, &OtpRow::tick);

    connect(m_button, &QPushButton::released, this, &OtpRow::nextOTPButton_released);
    connect(m_copy, &QToolButton::released, this, &OtpRow::copyOTPtoClipboardButton_released);
}

OtpRow::~OtpRow()
{
    if (m_field)
        m_field->clear();
}

QDateTime OtpRow::now() const
{
    // A test clock wins, then a fixed nowUtc, then the system's UTC time.
    if (m_context.clock)
        return m_context.clock();
    return m_context.nowUtc.isValid() ? m_context.nowUtc : QDateTime::currentDateTimeUtc();
}

qint64 OtpRow::driftedSeconds() const
{
    const int drift = m_context.store ? m_context.store->lastTimeDrift() : 0;
    // The store's last measured drift is subtracted so that steps follow the corrected clock.
    // Without a store the drift is 0.
    return now().toSecsSinceEpoch() - drift;
}

void OtpRow::stopCountdown()
{
    m_timer->stop();
    // -1 marks no countdown, and tick() returns at once while it is set.
    m_period = -1;
    m_seconds->clear();
    m_seconds->hide();
    m_field->setAccessibleDescription(m_field->text().isEmpty() ? tr("Press \"Next OTP\" for a password")
                                                                : tr("Valid until the next one is made"));
}

void OtpRow::tick()
{
    if (m_period < 0 || !m_context.store)
        return;
    const qint64 t = driftedSeconds();
    const qint64 period = t / kTotpStepSeconds;
    if (period != m_period) {
        // The shown password expired while on screen: the one of the new period.
        // The clock question was answered when the button was pressed.
        QString secret = cardSecretBase64(m_card);
        QString password =
            generateTOTPAt(m_card.oln(), secret, m_context.store->lastTimeDrift(), now().toSecsSinceEpoch());
        secret.fill(QLatin1Char('\0'));
        // A failed generation clears the field and ends the countdown instead of keeping an
        // expired password.
        if (password.isEmpty()) {
            m_field->clear();
            stopCountdown();
            return;
        }
        m_field->setText(password);
        password.fill(QLatin1Char('\0'));
        m_period = period;
    }
    // For a step of 30 seconds, t = 95 lies in step 3 with 30 - 95 % 30 = 25 seconds left.
    const qint64 left = kTotpStepSeconds - (t % kTotpStepSeconds);
    m_seconds->setText(tr("%1 s left").arg(left));
    // Read with the password: how long it still works.
    m_field->setAccessibleDescription(m_seconds->text());
    m_seconds->show();
}

void OtpRow::setCard(const Card& card)
{
    m_card = card;
    m_hasCard = true;
    // A new card drops the previous card's password and countdown.
    m_field->clear();
    stopCountdown();
}

void OtpRow::addToGrid(QGridLayout* grid, int row)
{
    if (!grid)
        return;
    grid->addWidget(m_button, row, 0, Qt::AlignTop);
    grid->addWidget(m_field, row, 1, Qt::AlignTop);
    grid->addWidget(m_copy, row, 2, Qt::AlignTop);
    grid->addWidget(m_seconds, row, 3, Qt::AlignLeft | Qt::AlignVCenter);
}

void OtpRow::message(const QString& text)
{
    Prompter::instance()->message(m_parent ? m_parent->window() : nullptr, tr("KIVO"), text);
}

void OtpRow::nextOTPButton_released()
{
    // A press before setCard() is refused, just like a card of another type.
    if (!m_hasCard || !m_card.isOtp()) {
        message(tr("Internal error: card not of OTP type"));
        return;
    }
    QString password;
    QString text;
    // The OTP is computed on a copy, so a failed computation or counter store leaves m_card as it
    // was.
    Card next = m_card;
    if (computeCardOTP(&next, true, m_context, &password, &text) != CardOtpOk) {
        // A failure text from computeCardOTP is shown; an empty one ends silently.
        if (!text.isEmpty())
            message(text);
        return;
    }
    // opr "00" marks a counter-based card, and any other value is handled as time-based.
    const bool counterBased = next.opr() == QLatin1String("00");
    // A counter-based password is shown only once its counter is on disk: a
    // restart must never hand out the same password again.
    if (counterBased && m_storeCounter && m_storeCounter(next) != 0) {
        // Without m_storeCounter nothing is stored, and the password is still shown.
        password.fill(QLatin1Char('\0'));
        m_field->clear();
        stopCountdown();
        message(tr("Internal error: could not update OTP counter"));
        return;
    }
    m_card = next;
    m_field->setText(password);
    password.fill(QLatin1Char('\0'));
    if (counterBased) {
        stopCountdown();
    } else {
        // m_period is set before tick(), so the first tick sees the same step and only fills the
        // seconds label, without making a new password.
        m_period = driftedSeconds() / kTotpStepSeconds;
        tick();
        m_timer->start();
    }
    // Emitted for time-based cards too, carrying the card as computeCardOTP left it.
    emit counterAdvanced(m_card);
}

void OtpRow::copyOTPtoClipboardButton_released()
{
    // Copies whatever the field holds, even when it is empty.
    const QString text = m_field->text();
    if (m_writeClipboard) {
        m_writeClipboard(text);
    } else if (QClipboard* clipboard = QGuiApplication::clipboard()) {
        clipboard->setText(text);
    }
    const QString confirmation = tr("OTP copied to clipboard");
    // Hooks set on the row replace the clipboard and the tooltip. Otherwise the tooltip shows over
    // the parent's centre for kTooltipMs.
    if (m_showTooltip) {
        m_showTooltip(confirmation, kTooltipMs);
    } else if (m_parent) {
        QToolTip::showText(m_parent->mapToGlobal(m_parent->rect().center()), confirmation, m_parent, QRect(),
                           kTooltipMs);
    }
}
