#pragma once
// Asks for the master password again while the main window runs (sync needs it
// before handling new key material). Wrong passwords here are never counted.

#include <QByteArray>
#include <QDialog>
#include <QString>

class QLineEdit;

class InsertPasswordDialog : public QDialog
{
    Q_OBJECT
public:
    // keyFolder is the vault's, holding "rs1.key" and "vk.key".
    InsertPasswordDialog(QWidget* parent, const QString& keyFolder);
    ~InsertPasswordDialog() override;

    // The master key of the accepted password (32 bytes), else empty.
    QByteArray masterKey() const { return m_masterKey; }

    // For the key set of the other devices (sync): their master password may differ
    // from this vault's, so it is not checked against the key files here; the server
    // judges it. The accepted text is then kept for takePassword().
    void setForOtherDevices(bool on) { m_forOtherDevices = on; }
    // The accepted password, once; the dialog keeps no copy.
    QString takePassword();

private slots:
    void on_showPasswordCheckbox_toggled(bool checked);
    void on_buttonBox_accepted();

private:
    void tell(const QString& text);

    QString m_keyFolder;
    QByteArray m_masterKey;
    bool m_forOtherDevices = false;
    QString m_password;
};
