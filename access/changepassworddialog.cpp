/*
 * Runs the master-password change. The constructor places the old-password field above the shared
 * password-choice rows and lets PasswordChoiceRules control OK. On_buttonBox_accepted then checks
 * the old password against the vault's key files before asking changeCryptoObjects for new key
 * material. The result stays in m_objects until the caller reads or takes it. The dialog closes
 * with accept() both on success and on internal errors, so only passwordChanged() tells the two
 * apart.
 */
#include "access/changepassworddialog.h"

#include "access/accessui_p.h"
#include "crypto/cryptobytes.h"
#include "ui/prompter.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

ChangePasswordDialog::ChangePasswordDialog(QWidget* parent, const QString& keyFolder)
    : QDialog(parent), m_keyFolder(keyFolder)
{
    setObjectName(QStringLiteral("ChangePasswordDialog"));
    setWindowTitle(tr("Changing Master Password"));

    auto* layout = access_p::makeDialogLayout(this, 12);
    auto* form = access_p::makeForm();
    m_old = access_p::makePasswordEdit(this, QStringLiteral("oldPasswordLineEdit"));
    form->addRow(tr("Current Master Password:"), m_old);
    const access_p::PasswordChoiceWidgets choice = access_p::addPasswordChoiceRows(
        this, form, tr("New Master Password:"), tr("Repeat new password:"), tr("Show password"));
    m_password = choice.password;
    m_strength = choice.strength;
    m_repeat = choice.repeat;
    layout->addLayout(form);

    m_buttons = access_p::addOkCancelButtons(this, layout, tr("Ok"), tr("Cancel"));

    m_rules = new PasswordChoiceRules(m_password, m_repeat, m_strength, m_buttons, this);
    connect(m_password, &QLineEdit::textChanged, this, &ChangePasswordDialog::passwordLineEdit_TextChanged);
    connect(m_repeat, &QLineEdit::textChanged, this, &ChangePasswordDialog::repeatPasswordLineEdit_TextChanged);
    // Connects on_showPasswordCheckbox_toggled and on_buttonBox_accepted through the object names
    // that the access_p helpers gave the check box and the button box.
    QMetaObject::connectSlotsByName(this);
    m_old->setFocus();
    resize(520, sizeHint().height());
}

ChangePasswordDialog::~ChangePasswordDialog()
{
    m_objects.wipe();
}

CryptoObjects ChangePasswordDialog::takeCryptoObjects()
{
    // After the copy the dialog holds an empty set, so its destructor's wipe no longer reaches
    // what was handed over.
    CryptoObjects out = m_objects;
    m_objects = CryptoObjects();
    return out;
}

void ChangePasswordDialog::tell(const QString& text)
{
    Prompter::instance()->message(this, windowTitle(), text);
}

void ChangePasswordDialog::clearFields()
{
    m_old->clear();
    m_password->clear();
    m_repeat->clear();
}

void ChangePasswordDialog::passwordLineEdit_TextChanged(const QString& PasswordString)
{
    m_rules->passwordChanged(PasswordString);
}

void ChangePasswordDialog::repeatPasswordLineEdit_TextChanged(const QString& PasswordString)
{
    m_rules->repeatChanged(PasswordString);
}

void ChangePasswordDialog::on_showPasswordCheckbox_toggled(bool checked)
{
    const QLineEdit::EchoMode mode = checked ? QLineEdit::Normal : QLineEdit::Password;
    m_old->setEchoMode(mode);
    m_password->setEchoMode(mode);
    m_repeat->setEchoMode(mode);
}

void ChangePasswordDialog::on_buttonBox_accepted()
{
    // Enter in a field can also trigger this slot while OK is disabled, so the rules' verdict is
    // checked again here.
    if (!m_buttons->button(QDialogButtonBox::Ok)->isEnabled())
        return;
    m_changed = false;
    // Clearing the earlier result first means a failed attempt cannot leave key material from a
    // previous attempt behind.
    m_objects.wipe();

    const QByteArray rs1 = readKeyFile(m_keyFolder, kRsFileName);
    const QByteArray vk = readKeyFile(m_keyFolder, kVkFileName);
    if (rs1.isEmpty() || vk.isEmpty()) {
        tell(tr("Internal error retrieving crypto objects"));
        clearFields();
        accept();
        return;
    }

    QByteArray oldKey;
    const int check = unlockMasterKey(m_old->text(), rs1, vk, &oldKey);
    wipeBytes(oldKey);
    // Code 10 is the wrong-password case. The dialog stays open with only the old field cleared
    // and the new password kept, so the user can simply try again.
    if (check == 10) {
        tell(tr("Wrong Master Password"));
        m_old->clear();
        m_old->setFocus();
        return;
    }
    if (check != 0) {
        tell(tr("Internal error during password verification"));
        clearFields();
        accept();
        return;
    }

    const int rc = changeCryptoObjects(m_old->text(), m_password->text(), rs1, &m_objects);
    // The fields are cleared before the result is checked, so no password text stays in the dialog
    // whatever the outcome.
    clearFields();
    if (rc != 0) {
        m_objects.wipe();
        tell(tr("Internal error updating crypto objects: Master Password not modified"));
        accept();
        return;
    }
    m_changed = true;
    accept();
}
