#include "access/insertpassworddialog.h"

#include "access/accessprompter.h"
#include "app/datafolder.h"
#include "crypto/cryptobytes.h"
#include "crypto/keyhierarchy.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

InsertPasswordDialog::InsertPasswordDialog(QWidget* parent, const QString& keyFolder)
    : QDialog(parent), m_keyFolder(keyFolder.isEmpty() ? dataFolderPath() : keyFolder)
{
    setObjectName(QStringLiteral("InsertPasswordDialog"));
    setWindowTitle(tr("Dialog"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 16);
    layout->setSpacing(10);
    auto* label = new QLabel(tr("Please insert your Master Password:"), this);
    label->setObjectName(QStringLiteral("label"));
    layout->addWidget(label);

    auto* password = new QLineEdit(this);
    password->setObjectName(QStringLiteral("passwordLineEdit"));
    password->setEchoMode(QLineEdit::Password);
    password->setMinimumWidth(300);
    layout->addWidget(password);

    auto* show = new QCheckBox(tr("Show password"), this);
    show->setObjectName(QStringLiteral("showPasswordCheckbox"));
    layout->addWidget(show);

    layout->addStretch(1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    buttons->button(QDialogButtonBox::Ok)->setText(tr("Ok"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("Cancel"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    QMetaObject::connectSlotsByName(this);
    password->setFocus();
}

InsertPasswordDialog::~InsertPasswordDialog()
{
    wipeBytes(m_masterKey);
}

void InsertPasswordDialog::tell(const QString& text)
{
    AccessPrompter::instance()->message(this, tr("Master Password required"), text);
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
    const QByteArray rs1 = readKeyFile(m_keyFolder, kRsFileName);
    const QByteArray vk = readKeyFile(m_keyFolder, kVkFileName);
    const int rc = unlockMasterKey(field->text(), rs1, vk, &m_masterKey);
    if (rc == 0) {
        field->clear();
        accept();
        return;
    }
    wipeBytes(m_masterKey);
    tell(rc == 10 ? tr("Wrong password") : tr("Internal error"));
    field->selectAll();
    field->setFocus();
}
