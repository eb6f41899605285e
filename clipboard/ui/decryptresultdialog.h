#pragma once
// "Decrypted message": shows the text; accepting means "Copy to clipboard".

#include <QDialog>

class QTextEdit;

class DecryptResultDialog : public QDialog
{
    Q_OBJECT
public:
    DecryptResultDialog(QWidget* parent, const QString& text);
    ~DecryptResultDialog() override;

private:
    QTextEdit* m_text = nullptr;
};
