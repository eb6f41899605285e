#pragma once
// Changing the master password: checks the old one, rates and repeats the new
// one, and computes the new key material. The caller re-wraps the storage key
// and writes the key files (vault/passwordchange).

#include "crypto/keyhierarchy.h"
#include "vault/keyfiles.h"

#include <QDialog>
#include <QString>

class PasswordChoiceRules;
class QDialogButtonBox;
class QLineEdit;
class QTextBrowser;

class ChangePasswordDialog : public QDialog
{
    Q_OBJECT
public:
    // keyFolder is the vault's, holding "rs1.key" and "vk.key".
    ChangePasswordDialog(QWidget* parent, const QString& keyFolder);
    ~ChangePasswordDialog() override;

    // True only when new key material was computed.
    bool passwordChanged() const { return m_changed; }
    // New master key, "vk.key" and "rs1.key" contents (dbkContent empty); valid when changed.
    const CryptoObjects& newCryptoObjects() const { return m_objects; }
    CryptoObjects takeCryptoObjects();

public slots:
    void passwordLineEdit_TextChanged(const QString& PasswordString);
    void repeatPasswordLineEdit_TextChanged(const QString& PasswordString);

private slots:
    void on_showPasswordCheckbox_toggled(bool checked);
    void on_buttonBox_accepted();

private:
    void tell(const QString& text);
    void clearFields();

    QString m_keyFolder;
    QLineEdit* m_old = nullptr;
    QLineEdit* m_password = nullptr;
    QLineEdit* m_repeat = nullptr;
    QTextBrowser* m_strength = nullptr;
    QDialogButtonBox* m_buttons = nullptr;
    PasswordChoiceRules* m_rules = nullptr;
    CryptoObjects m_objects;
    bool m_changed = false;
};
