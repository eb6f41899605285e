#include "codes/ui/otprow.h"

#include <QClipboard>
#include <QGridLayout>
#include <QGuiApplication>
#include <QIcon>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QToolTip>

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

    connect(m_button, &QPushButton::released, this, &OtpRow::nextOTPButton_released);
    connect(m_copy, &QToolButton::released, this, &OtpRow::copyOTPtoClipboardButton_released);
}

OtpRow::~OtpRow()
{
    if (m_field)
        m_field->clear();
}

void OtpRow::setCard(const Card& card)
{
    m_card = card;
    m_hasCard = true;
    m_field->clear();
}

void OtpRow::addToGrid(QGridLayout* grid, int row)
{
    if (!grid)
        return;
    grid->addWidget(m_button, row, 0, Qt::AlignTop);
    grid->addWidget(m_field, row, 1, Qt::AlignTop);
    grid->addWidget(m_copy, row, 2, Qt::AlignTop);
}

void OtpRow::message(const QString& text)
{
    Prompter::instance()->message(m_parent ? m_parent->window() : nullptr, tr("KIVO"), text);
}

void OtpRow::nextOTPButton_released()
{
    if (!m_hasCard || !m_card.isOtp()) {
        message(tr("Internal error: card not of OTP type"));
        return;
    }
    QString password;
    QString text;
    if (computeCardOTP(&m_card, true, m_context, &password, &text) != CardOtpOk) {
        if (!text.isEmpty())
            message(text);
        return;
    }
    m_field->setText(password);
    password.fill(QLatin1Char('\0'));
    emit counterAdvanced(m_card);
}

void OtpRow::copyOTPtoClipboardButton_released()
{
    const QString text = m_field->text();
    if (m_writeClipboard) {
        m_writeClipboard(text);
    } else if (QClipboard* clipboard = QGuiApplication::clipboard()) {
        clipboard->setText(text);
    }
    const QString confirmation = tr("OTP copied to clipboard");
    if (m_showTooltip) {
        m_showTooltip(confirmation, kTooltipMs);
    } else if (m_parent) {
        QToolTip::showText(m_parent->mapToGlobal(m_parent->rect().center()), confirmation, m_parent, QRect(),
                           kTooltipMs);
    }
}
