/*
 * Edits the sync account kept in Settings. The constructor fills the fields from the stored
 * credentials and keeps the stored CA certificate aside. accept checks the input, reads a new CA
 * file if one was named, writes everything back and saves. On any failed check or failed save,
 * accept shows the red error label and leaves the dialog open instead of closing it.
 */
#include "mainwindow/syncaccountdialog.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSslCertificate>
#include <QVBoxLayout>

#include "net/vaultsync.h"
#include "settings/settings.h"

SyncAccountDialog::SyncAccountDialog(Settings* settings, QWidget* parent)
    : QDialog(parent), m_settings(settings), m_server(new QLineEdit(this)), m_user(new QLineEdit(this)),
      m_password(new QLineEdit(this)), m_caFile(new QLineEdit(this)), m_error(new QLabel(this))
{
    setObjectName(QStringLiteral("SyncAccountDialog"));
    setWindowTitle(tr("Sync account"));
    m_server->setObjectName(QStringLiteral("serverLineEdit"));
    m_server->setPlaceholderText(QStringLiteral("https://sync.example.org:8443"));
    m_user->setObjectName(QStringLiteral("userLineEdit"));
    m_password->setObjectName(QStringLiteral("passwordLineEdit"));
    m_password->setEchoMode(QLineEdit::Password);
    m_caFile->setObjectName(QStringLiteral("caFileLineEdit"));
    m_error->setObjectName(QStringLiteral("errorLabel"));
    m_error->setStyleSheet(QStringLiteral("QLabel { color : red; }"));
    m_error->setWordWrap(true);

    // With no settings the fields start empty, and accept will then refuse to close.
    if (m_settings) {
        const SyncCredentials c = m_settings->syncCredentials();
        m_server->setText(c.server);
        m_user->setText(c.user);
        m_password->setText(c.password);
        // The stored certificate is not shown in the field; only the placeholder tells the user
        // that one exists.
        m_storedCa = c.caPem;
        if (!c.caPem.isEmpty())
            m_caFile->setPlaceholderText(tr("(a CA certificate is stored; choose a file to replace it)"));
    }
    // Reached when no certificate is stored or the settings are null.
    if (m_caFile->placeholderText().isEmpty())
        m_caFile->setPlaceholderText(tr("(none: the system's certificate authorities)"));

    auto* browse = new QPushButton(tr("Choose..."), this);
    browse->setObjectName(QStringLiteral("chooseCaButton"));
    connect(browse, &QPushButton::clicked, this, &SyncAccountDialog::chooseCaFile);
    auto* caRow = new QHBoxLayout;
    caRow->addWidget(m_caFile);
    caRow->addWidget(browse);

    auto* form = new QFormLayout;
    form->addRow(tr("Server (https://HOST[:PORT])"), m_server);
    form->addRow(tr("User name"), m_user);
    form->addRow(tr("Password"), m_password);
    form->addRow(tr("CA certificate file"), caRow);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    connect(buttons, &QDialogButtonBox::accepted, this, &SyncAccountDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_error);
    layout->addWidget(buttons);
    m_error->hide();
    setMinimumWidth(520);
}

void SyncAccountDialog::chooseCaFile()
{
    const QString file = QFileDialog::getOpenFileName(this, tr("CA certificate"), QString(),
                                                      tr("Certificates (*.pem *.crt);;All files (*)"));
    if (!file.isEmpty())
        m_caFile->setText(file);
}

void SyncAccountDialog::refuse(const QString& text)
{
    m_error->setText(text);
    m_error->show();
}

void SyncAccountDialog::accept()
{
    const QString server = m_server->text().trimmed();
    const QString user = m_user->text().trimmed();
    // An empty syncEndpoint result is taken as an unusable server address, and the dialog stays
    // open.
    if (syncEndpoint(server).isEmpty()) {
        refuse(tr("The server must be given as https://HOST or https://HOST:PORT"));
        return;
    }
    if (user.isEmpty() || m_password->text().isEmpty()) {
        refuse(tr("Please insert the user name and the password of the sync account"));
        return;
    }
    // An empty CA field keeps the stored certificate, which may itself be empty.
    QByteArray ca = m_storedCa;
    if (!m_caFile->text().trimmed().isEmpty()) {
        QFile file(m_caFile->text().trimmed());
        // A file that cannot be opened or is larger than 1024 * 1024 = 1,048,576 bytes is treated
        // like a file holding no certificate; from a PEM bundle only the first certificate is
        // kept.
        const QList<QSslCertificate> certs = file.open(QIODevice::ReadOnly) && file.size() <= 1024 * 1024
                                                 ? QSslCertificate::fromData(file.readAll(), QSsl::Pem)
                                                 : QList<QSslCertificate>();
        if (certs.isEmpty() || certs.first().isNull()) {
            refuse(tr("The file holds no PEM certificate"));
            return;
        }
        ca = certs.first().toPem();
    }
    // The calls short-circuit in order: a failed credentials write skips the server write and the
    // save, and a null settings object fails at once.
    if (!m_settings || !m_settings->setSyncCredentials(user, m_password->text()) ||
        !m_settings->setSyncServer(server, ca) || m_settings->save() != Settings::Saved) {
        refuse(tr("Unable to save settings: please check your installation"));
        return;
    }
    // The password text is cleared from the widget before the dialog closes.
    m_password->clear();
    QDialog::accept();
}
