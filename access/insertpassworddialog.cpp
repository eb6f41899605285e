/*
 * Shows one password field and, on OK, either keeps the typed text for the caller (other-devices
 * mode) or derives this vault's master key from it with the two key files in the key folder.
 * Widgets are looked up by object name, and the on_* slots are bound by name, so the names must
 * match. The dialog accepts only after a successful derivation or, in other-devices mode, after
 * any non-empty text. Failures show a message and leave the dialog open. The destructor wipes the
 * key and blanks the kept password.
 */
#include "access/insertpassworddialog.h"

#include "access/accessui_p.h"
#include "crypto/cryptobytes.h"
#include "crypto/keyhierarchy.h"
#include "ui/prompter.h"
#include "vault/keyfiles.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

InsertPasswordDialog::InsertPasswordDialog(QWidget* parent, const QString& keyFolder)
    : QDialog(parent), m_keyFolder(keyFolder)
{
    setObjectName(QStringLiteral("InsertPasswordDialog"));
    setWindowTitle(tr("Dialog"));

    auto* layout = access_p::makeDialogLayout(this, 10);
    auto* label = new QLabel(tr("Please insert your Master Password:"), this);
    label->setObjectName(QStringLiteral("label"));
    layout->addWidget(label);

    auto* password = access_p::makePasswordEdit(this, QStringLiteral("passwordLineEdit"));
    password->setMinimumWidth(300);
    layout->addWidget(password);
    layout->addWidget(access_p::makeShowPasswordCheckBox(this, tr("Show password")));

    access_p::addOkCancelButtons(this, layout, tr("Ok"), tr("Cancel"));

    // Binds the on_* slots to child widgets whose object names match the slot names; renaming a
    // widget silently drops its connection.
    QMetaObject::connectSlotsByName(this);
    password->setFocus();
}

InsertPasswordDialog::~InsertPasswordDialog()
{
    wipeBytes(m_masterKey);
    m_password.fill(QLatin1Char(' '));
}

QString InsertPasswordDialog::takePassword()
{
    QString out = m_password;
    // fill() detaches from any buffer shared with out, so the returned copy keeps the text while
    // the member's own characters are blanked.
    m_password.fill(QLatin1Char(' '));
    m_password.clear();
    return out;
}

void InsertPasswordDialog::tell(const QString& text)
{
    Prompter::instance()->message(this, tr("Master Password required"), text);
}

void InsertPasswordDialog::on_showPasswordCheckbox_toggled(bool checked)
{
    if (auto* password = findChild<QLineEdit*>(QStringLiteral("passwordLineEdit")))
        password->setEchoMode(checked ? QLineEdit::Normal : QLineEdit::Password);
}

void InsertPasswordDialog::on_buttonBox_accepted()
{
    auto* field = findChild<QLineEdit*>(QStringLiteral("passwordLineEdit"));
    if (!field) {
        tell(tr("Internal error (password field not found"));
        return;
    }
    if (field->text().isEmpty()) {
        tell(tr("Please insert the Master Password"));
        return;
    }
    // No check against the key files in this mode: any non-empty text is kept for takePassword()
    // and the field is emptied before accepting.
    if (m_forOtherDevices) {
        m_password = field->text();
        field->clear();
        accept();
        return;
    }
    const QByteArray rs1 = readKeyFile(m_keyFolder, kRsFileName);
    const QByteArray vk = readKeyFile(m_keyFolder, kVkFileName);
    // rc 0 means the key was written to m_masterKey and the dialog accepts; 10 is reported as a
    // wrong password, any other code as an internal error.
    const int rc = unlockMasterKey(field->text(), rs1, vk, &m_masterKey);
    if (rc == 0) {
        field->clear();
        accept();
        return;
    }
    // Clears whatever the failed call left in m_masterKey, then selects the text so the user can
    // type over it.
    wipeBytes(m_masterKey);
    tell(rc == 10 ? tr("Wrong password") : tr("Internal error"));
    field->selectAll();
    field->setFocus();
}
