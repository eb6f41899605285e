#pragma once
// Asks for the master password at start-up. The start-up loop checks it.

#include <QDialog>
#include <QString>

#include "clipboard/ui/clipboardcommands.h"

#include <functional>

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class LoginDialog : public QDialog
{
    Q_OBJECT
public:
    // Returns the decrypted password hint, empty when there is none or it does not decrypt.
    using HintProvider = std::function<QString()>;

    // folder is the vault whose settings hold the hint.
    explicit LoginDialog(const QString& folder, QWidget* parent = nullptr);
    ~LoginDialog() override;

    // The typed password; read it once after the dialog is accepted.
    QString password() const;
    // Empties the password field.
    void clearPassword();

    // Replaces the settings-based hint lookup (tests).
    void setHintProvider(HintProvider provider);
    // Replaces the clipboard and dialog runs of the quick commands (tests).
    void setClipboardIo(const ClipboardIo& io) { m_clipboardIo = io; }

signals:
    // The quick clipboard commands; without a listener the dialog runs them itself.
    void quickEncryptRequested();
    void quickDecryptRequested();

private slots:
    void on_buttonBox_accepted();
    void on_checkBox_toggled(bool checked);
    void on_hintCheckbox_toggled(bool checked);
    void on_quickEncryptButton_released();
    void on_quickDecryptButton_released();

private:
    QLineEdit* m_password = nullptr;
    QPlainTextEdit* m_hint = nullptr;
    HintProvider m_hintProvider;
    ClipboardIo m_clipboardIo;
};
