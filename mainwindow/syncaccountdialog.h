#pragma once
// "Sync account": the server as https://HOST[:PORT], the user name and password, and
// an optional CA certificate file for a self-hosted server.

#include <QByteArray>
#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class Settings;

class SyncAccountDialog : public QDialog
{
    Q_OBJECT
public:
    // Shows the account the settings hold; on OK stores it there and saves.
    explicit SyncAccountDialog(Settings* settings, QWidget* parent = nullptr);

public slots:
    void accept() override;

private slots:
    void chooseCaFile();

private:
    void refuse(const QString& text);

    Settings* m_settings;
    QLineEdit* m_server;
    QLineEdit* m_user;
    QLineEdit* m_password;
    QLineEdit* m_caFile;
    QLabel* m_error;
    QByteArray m_storedCa;
};
