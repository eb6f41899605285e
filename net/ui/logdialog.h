#pragma once
// Shows the sync log read-only, with a button that copies it whole.

#include <QDialog>
#include <QString>

class QPlainTextEdit;
class QPushButton;

class LogDialog : public QDialog
{
    Q_OBJECT
public:
    // logPath is the vault's "kvosync.log"; a missing log shows empty.
    explicit LogDialog(const QString& logPath, QWidget* parent = nullptr);

    QString text() const;

private slots:
    void onCopyToClipboardButton_released();

private:
    QPlainTextEdit* m_text;
    QPushButton* m_copyButton;
};
