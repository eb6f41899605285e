/*
 * Builds the start-up login dialog: a password field, show-password and hint checkboxes, a hidden
 * read-only hint box, and two clipboard buttons that work without logging in. Accepting only
 * closes the dialog; the caller reads password() and checks it elsewhere. The hint comes from a
 * provider that reads the vault's settings on demand, and tests can replace it. Each quick button
 * emits its signal when something listens; otherwise the dialog runs the ClipboardCommands
 * function itself with m_clipboardIo.
 */
#include "access/logindialog.h"

#include "access/accessui_p.h"
#include "ui/accessiblefields.h"
#include "ui/prompter.h"

#include "settings/settings.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMetaMethod>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString settingsHint(const QString& folder)
{
    // Only the machine key is needed for the hint, so no vault keys are handed over.
    Settings settings{folder, QByteArray(), QByteArray()};
    return settings.hint();
}

} // namespace

LoginDialog::LoginDialog(const QString& folder, QWidget* parent)
    : QDialog(parent), m_hintProvider([folder] { return settingsHint(folder); })
{
    setObjectName(QStringLiteral("LoginDialog"));
    setWindowTitle(tr("KIVO") + tr(" login"));
    setWindowIcon(QIcon(QStringLiteral(":/Icons/kivo_logo.png")));

    auto* layout = access_p::makeDialogLayout(this, 12);
    layout->addWidget(access_p::makeHeader(this, tr("<p><b><font size=+1>Welcome to KIVO</font></b></p>"
                                                    "<p>Please insert your Master Password to unlock your data.</p>")));

    auto* form = access_p::makeForm();
    m_password = access_p::makePasswordEdit(this, QStringLiteral("passwordLineEdit"));
    m_password->setMinimumWidth(260);
    AccessibleFields::describe(m_password, tr("Master Password"), tr("The password that unlocks your cards"));
    form->addRow(tr("Master Password:"), m_password);
    layout->addLayout(form);

    auto* checks = new QHBoxLayout;
    auto* show = new QCheckBox(tr("Show password"), this);
    show->setObjectName(QStringLiteral("checkBox"));
    show->setToolTip(tr("Shows the typed password in clear"));
    auto* hint = new QCheckBox(tr("Show hint"), this);
    hint->setObjectName(QStringLiteral("hintCheckbox"));
    hint->setToolTip(tr("Shows the hint saved with your password"));
    checks->addWidget(show);
    checks->addWidget(hint);
    checks->addStretch(1);
    layout->addLayout(checks);

    m_hint = new QPlainTextEdit(this);
    m_hint->setObjectName(QStringLiteral("hintTextEdit"));
    m_hint->setReadOnly(true);
    m_hint->setMaximumHeight(56);
    m_hint->setPlaceholderText(tr("Password hint"));
    AccessibleFields::describe(m_hint, tr("Password hint"), tr("The hint saved with your password"));
    // Stays hidden until the hint checkbox is ticked; on_hintCheckbox_toggled fills and shows it.
    m_hint->setVisible(false);
    layout->addWidget(m_hint);

    auto* quick = new QGroupBox(tr("Clipboard tools (no login needed)"), this);
    auto* quickRow = new QHBoxLayout(quick);
    auto* enc = new QPushButton(QIcon(QStringLiteral(":/Icons/icn_sys_lock.png")), tr("Quick encrypt"), quick);
    enc->setObjectName(QStringLiteral("quickEncryptButton"));
    enc->setToolTip(tr("Encrypt clipboard text"));
    auto* dec = new QPushButton(QIcon(QStringLiteral(":/Icons/icn_sys_unlock.png")), tr("Quick decrypt"), quick);
    dec->setObjectName(QStringLiteral("quickDecryptButton"));
    dec->setToolTip(tr("Decrypt clipboard text"));
    for (QPushButton* b : {enc, dec}) {
        // Keeps these buttons from acting as the dialog's default button, so Enter in the password
        // field goes to OK rather than a clipboard command.
        b->setAutoDefault(false);
        quickRow->addWidget(b);
    }
    quickRow->addStretch(1);
    layout->addWidget(quick);

    QDialogButtonBox* box = access_p::addOkCancelButtons(this, layout, tr("Ok"), tr("Cancel"));
    box->button(QDialogButtonBox::Ok)->setToolTip(tr("Unlocks the cards with this password"));
    box->button(QDialogButtonBox::Cancel)->setToolTip(tr("Closes the program"));

    // Connects the on_* slots by object name: "checkBox", "hintCheckbox", "quickEncryptButton",
    // "quickDecryptButton" and the button box.
    QMetaObject::connectSlotsByName(this);
    m_password->setFocus();
    resize(460, sizeHint().height());
}

LoginDialog::~LoginDialog()
{
    // Empties the field so the typed text does not stay in the widget after the dialog is gone.
    clearPassword();
}

QString LoginDialog::password() const
{
    // Reads the widget directly; after clearPassword() it returns an empty string.
    return m_password->text();
}

void LoginDialog::clearPassword()
{
    m_password->clear();
}

void LoginDialog::setHintProvider(HintProvider provider)
{
    m_hintProvider = std::move(provider);
}

void LoginDialog::on_buttonBox_accepted()
{
    // No check here; the start-up loop judges the password after exec() returns.
    accept();
}

void LoginDialog::on_checkBox_toggled(bool checked)
{
    m_password->setEchoMode(checked ? QLineEdit::Normal : QLineEdit::Password);
}

void LoginDialog::on_hintCheckbox_toggled(bool checked)
{
    if (checked) {
        // Asks the provider on each tick, so a changed hint shows up; with no provider set, the
        // box shows empty text.
        m_hint->setPlainText(m_hintProvider ? m_hintProvider() : QString());
        m_hint->setVisible(true);
    } else {
        // Unticking removes the hint text from the widget, not just hides it.
        m_hint->clear();
        m_hint->setVisible(false);
    }
}

void LoginDialog::on_quickEncryptButton_released()
{
    // With a receiver connected, only the signal is emitted and the local command is skipped;
    // without one, encryptClipboard runs with this dialog as parent and the stored ClipboardIo.
    if (isSignalConnected(QMetaMethod::fromSignal(&LoginDialog::quickEncryptRequested)))
        emit quickEncryptRequested();
    else
        ClipboardCommands::encryptClipboard(this, nullptr, m_clipboardIo);
}

void LoginDialog::on_quickDecryptButton_released()
{
    // Same choice as the encrypt button, for decryption.
    if (isSignalConnected(QMetaMethod::fromSignal(&LoginDialog::quickDecryptRequested)))
        emit quickDecryptRequested();
    else
        ClipboardCommands::decryptClipboard(this, nullptr, m_clipboardIo);
}
