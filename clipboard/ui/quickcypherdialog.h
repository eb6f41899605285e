#pragma once
// The clipboard encryption of the login dialog, before any vault is open: the
// clipboard text and a typed or generated key, no cards.

#include "clipboard/ui/keydialog.h"

class QTextEdit;

class QuickCypherDialog : public KeyDialog
{
    Q_OBJECT
public:
    QuickCypherDialog(QWidget* parent, QChar mode, const QString& clipboardText);
    ~QuickCypherDialog() override;

    QString messageText() const { return m_acceptedText; }
    void clearTexts();

    void accept() override;

private:
    QTextEdit* m_text = nullptr;
    QString m_acceptedText;
};
