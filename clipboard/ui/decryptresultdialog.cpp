/*
 * Shows a decrypted text read-only with two buttons: "Copy to clipboard" accepts and Close
 * rejects, so exec()'s result tells the caller whether to copy; the dialog itself never touches
 * the clipboard.
 */
#include "clipboard/ui/decryptresultdialog.h"

#include <QDialogButtonBox>
#include <QIcon>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

DecryptResultDialog::DecryptResultDialog(QWidget* parent, const QString& text) : QDialog(parent)
{
    setObjectName(QStringLiteral("DecryptResultDialog"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setWindowTitle(tr("Decrypted message"));
    auto* layout = new QVBoxLayout(this);
    m_text = new QTextEdit(this);
    m_text->setObjectName(QStringLiteral("decryptedTextEdit"));
    m_text->setReadOnly(true);
    m_text->setAcceptRichText(false);
    m_text->setPlainText(text);
    layout->addWidget(m_text, 1);
    auto* buttons = new QDialogButtonBox(this);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    // AcceptRole makes a click emit accepted, which the connection below turns into accept().
    QPushButton* copy = buttons->addButton(tr("Copy to clipboard"), QDialogButtonBox::AcceptRole);
    copy->setObjectName(QStringLiteral("copyButton"));
    copy->setIcon(QIcon(QStringLiteral(":/Icons/icn_sys_clipboard.png")));
    QPushButton* close = buttons->addButton(QDialogButtonBox::Close);
    close->setText(tr("Close"));
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    resize(520, 320);
}

DecryptResultDialog::~DecryptResultDialog()
{
    // The editor is a child still alive here; its text is cleared before the base destructor
    // deletes it.
    m_text->clear();
}
