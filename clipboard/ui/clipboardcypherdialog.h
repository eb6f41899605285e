#pragma once
// "Encrypt clipboard text" / "Decrypt clipboard text" after login: the clipboard
// text (editable) and a key typed, generated or taken from a card.

#include "clipboard/ui/keydialog.h"

class QTextEdit;

class ClipboardCypherDialog : public KeyDialog
{
    Q_OBJECT
public:
    // cards: the window's cards, for their shared-key fields.
    ClipboardCypherDialog(QWidget* parent, QChar mode, const QVector<Card>* cards, const QString& clipboardText);
    ~ClipboardCypherDialog() override;

    // After an accepted exec; clearTexts() empties both.
    QString messageText() const { return m_acceptedText; }
    void clearTexts();

    void accept() override;

private:
    QTextEdit* m_text = nullptr;
    QString m_acceptedText;
};
