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
    // keyFolder holds "rs1.key" and "vk.key"; empty means the data folder.
    explicit InsertPasswordDialog(QWidget* parent = nullptr, const QString& keyFolder = QString());
    ~InsertPasswordDialog() override;

    // The master key of the accepted password (32 bytes), else empty.
    QByteArray masterKey() const { return m_masterKey; }

private slots:
    void on_showPasswordCheckbox_toggled(bool checked);
    void on_buttonBox_accepted();

private:
    void tell(const QString& text);

    QString m_keyFolder;
    QByteArray m_masterKey;
};
