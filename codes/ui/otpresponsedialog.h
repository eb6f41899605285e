#pragma once
// The form of a challenge: one row per challenge field (typed for A and N,
// shown for S, none for H) and the response password, computed from the card's
// secret on "Response", shown and copied to the clipboard. No card changes.
//
// Use: OTPResponseDialog d(parent, card, card.ede(), items["UID"], challenge.fields); d.exec();

#include <QDialog>
#include <QList>
#include <functional>

#include "cards/card.h"
#include "otp/challenge.h"

class QFormLayout;
class QLineEdit;

class OTPResponseDialog : public QDialog
{
    Q_OBJECT
public:
    OTPResponseDialog(QWidget* parent, const Card& card, const QString& requester, const QString& user,
                      const QList<ChallengeField>& fields);
    ~OTPResponseDialog() override;

    // Replaces the system clipboard as the place the response goes (e.g. a
    // clipboard that clears itself later).
    void setClipboardWriter(std::function<void(const QString&)> writer) { m_writeClipboard = std::move(writer); }

    // The last response computed; empty before the first.
    QString response() const;
    bool isInvalid() const { return m_invalid; }

public slots:
    // What "Response" does: computes, shows and copies the response.
    void computeResponse();

private slots:
    void on_userInput_textEdited(const QString& text);

private:
    void message(const QString& text);

    Card m_card;
    QList<ChallengeField> m_fields;
    QFormLayout* m_form = nullptr;
    QLineEdit* m_responseField = nullptr;
    bool m_invalid = false;
    std::function<void(const QString&)> m_writeClipboard;
};
