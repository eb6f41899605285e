/*
 * Key dialog on top of KeyDialog. Its title and prompts follow m_encrypt, and only in upper-case
 * 'E' mode does it get an extra button that clears the key and ends the dialog with Aborted. OK
 * closes the dialog only when checkKey accepts the typed or chosen key.
 */
#include "clipboard/ui/choosekeydialog.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

ChooseKeyDialog::ChooseKeyDialog(QWidget* parent, QChar mode, const QVector<Card>* cards)
    : KeyDialog(parent, mode, cards)
{
    setObjectName(QStringLiteral("ChooseKeyDialog"));
    setWindowTitle(QStringLiteral("KIVO") + QStringLiteral(" - ") +
                   (m_encrypt ? tr("Select encryption key") : tr("Select decryption key")));
    auto* layout = new QVBoxLayout(this);
    buildKeyArea(layout, m_encrypt ? tr("Enter encryption key") : tr("Enter decryption key"),
                 tr("Or select one from existing cards"));
    QDialogButtonBox* buttons = buildButtons(layout);
    // The skip button depends on the exact upper-case 'E', while the title and prompts depend on
    // m_encrypt.
    if (mode == QLatin1Char('E')) {
        QPushButton* skip = buttons->addButton(QDialogButtonBox::Abort);
        skip->setText(tr("Do not encrypt"));
        skip->setObjectName(QStringLiteral("doNotEncryptButton"));
        connect(skip, &QPushButton::clicked, this, [this] {
            clearKey();
            done(Aborted);
        });
    }
    resize(460, 160);
    // Focus goes to the child named PasswordLineEdit only when such a child exists.
    if (QWidget* key = findChild<QWidget*>(QStringLiteral("PasswordLineEdit")))
        key->setFocus();
}

void ChooseKeyDialog::accept()
{
    bool internal = false;
    // When checkKey rejects the key, the function returns without calling QDialog::accept(), so
    // the dialog stays open.
    if (!checkKey(tr("No key typed: unable to proceed"), &internal))
        return;
    QDialog::accept();
}
