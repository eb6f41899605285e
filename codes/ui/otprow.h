#pragma once
// The OTP row of the card form for an OTP card in view mode: "Next OTP"
// (OTPButton), the password (OTPField) and a copy button (ClipboardFieldButton).
//
// Use from the card form:
//   auto* row = new OtpRow(this);                 // widgets are children of the form
//   row->setCard(card); row->setContext(ctx);     // ctx: time-drift store, clock check, question
//   row->setClipboardWriter(...); row->setTooltip(...);   // optional: the host's own
//   row->addToGrid(bodyGrid, rowIndex);           // columns 0, 1, 2, aligned to the top
//   connect(row, &OtpRow::counterAdvanced, ...);  // save the card it carries
// Messages go through Prompter.

#include <QMetaType>
#include <QObject>
#include <QPointer>
#include <functional>

#include "cards/card.h"
#include "otp/cardotp.h"

// counterAdvanced carries a Card, also across queued connections and QSignalSpy.
Q_DECLARE_METATYPE(Card)

class QGridLayout;
class QLineEdit;
class QPushButton;
class QToolButton;
class QWidget;

class OtpRow : public QObject
{
    Q_OBJECT
public:
    static constexpr int kTooltipMs = 2500;

    // Creates the three widgets as children of parent (which also anchors messages).
    explicit OtpRow(QWidget* parent);
    ~OtpRow() override;

    void setCard(const Card& card);
    // The card as it stands, with its counter advanced by every HOTP password shown.
    const Card& card() const { return m_card; }
    void setContext(const CardOtpContext& context) { m_context = context; }
    void setClipboardWriter(std::function<void(const QString&)> writer) { m_writeClipboard = std::move(writer); }
    // Shows a short confirmation; the default is a tool tip at the parent's centre.
    void setTooltip(std::function<void(const QString&, int)> show) { m_showTooltip = std::move(show); }

    // Puts the button, field and copy button into columns 0, 1 and 2 of row.
    void addToGrid(QGridLayout* grid, int row);

    QPushButton* button() const { return m_button; }
    QLineEdit* field() const { return m_field; }
    QToolButton* copyButton() const { return m_copy; }

public slots:
    // Computes the next password, shows it and emits counterAdvanced.
    void nextOTPButton_released();
    // Copies OTPField's text (empty too) and confirms with "OTP copied to clipboard".
    void copyOTPtoClipboardButton_released();

signals:
    // After every password shown, time-based ones included: save this card now
    // (with a HOTP card its counter has moved on). On a failed save the host says
    // "Internal error: could not update OTP counter"; the password stays shown.
    void counterAdvanced(const Card& card);

private:
    void message(const QString& text);

    QPointer<QWidget> m_parent;
    QPushButton* m_button = nullptr;
    QLineEdit* m_field = nullptr;
    QToolButton* m_copy = nullptr;
    Card m_card;
    bool m_hasCard = false;
    CardOtpContext m_context;
    std::function<void(const QString&)> m_writeClipboard;
    std::function<void(const QString&, int)> m_showTooltip;
};
