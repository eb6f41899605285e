#pragma once
// The OTP row of the card form for an OTP card in view mode: "Next OTP"
// (OTPButton), the password (OTPField) and a copy button (ClipboardFieldButton).
//
// Use from the card form:
//   auto* row = new OtpRow(this);                 // widgets are children of the form
//   row->setCard(card); row->setContext(ctx);     // ctx: time-drift store, clock check, question
//   row->setClipboardWriter(...); row->setTooltip(...);   // optional: the host's own
//   row->setCounterStore(...);                    // writes a moved counter before its password shows
//   row->addToGrid(bodyGrid, rowIndex);           // columns 0, 1, 2 (and 3: seconds left), top-aligned
//   connect(row, &OtpRow::counterAdvanced, ...);  // the card as it stands now
// Messages go through Prompter.

#include <QDateTime>
#include <QMetaType>
#include <QObject>
#include <QPointer>
#include <functional>

#include "cards/card.h"
#include "otp/cardotp.h"

// counterAdvanced carries a Card, also across queued connections and QSignalSpy.
Q_DECLARE_METATYPE(Card)

class QGridLayout;
class QLabel;
class QTimer;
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
    // Writes a counter-based card whose counter moved on; 0 on success, with the
    // card as written. Called before the password is shown: a failure shows none.
    using CounterStore = std::function<int(Card& card)>;
    void setCounterStore(CounterStore store) { m_storeCounter = std::move(store); }

    // Puts the button, field and copy button into columns 0, 1 and 2 of row, and
    // the seconds left of a time-based password into column 3.
    void addToGrid(QGridLayout* grid, int row);

    QPushButton* button() const { return m_button; }
    QLineEdit* field() const { return m_field; }
    QToolButton* copyButton() const { return m_copy; }
    QLabel* secondsLabel() const { return m_seconds; }

public slots:
    // Computes the next password, shows it and emits counterAdvanced.
    void nextOTPButton_released();
    // Copies OTPField's text (empty too) and confirms with "OTP copied to clipboard".
    void copyOTPtoClipboardButton_released();

signals:
    // After every password shown, time-based ones included. Without a counter
    // store the host saves this card now (with a HOTP card its counter has moved
    // on); with one, it was saved before the password was shown.
    void counterAdvanced(const Card& card);

private slots:
    // Once a second while a time-based password is shown: the seconds left, and
    // the next password when its period rolls over.
    void tick();

private:
    void message(const QString& text);
    QDateTime now() const;
    qint64 driftedSeconds() const;
    void stopCountdown();

    QPointer<QWidget> m_parent;
    QPushButton* m_button = nullptr;
    QLineEdit* m_field = nullptr;
    QToolButton* m_copy = nullptr;
    QLabel* m_seconds = nullptr;
    QTimer* m_timer = nullptr;
    qint64 m_period = -1;
    Card m_card;
    bool m_hasCard = false;
    CardOtpContext m_context;
    std::function<void(const QString&)> m_writeClipboard;
    std::function<void(const QString&, int)> m_showTooltip;
    CounterStore m_storeCounter;
};
