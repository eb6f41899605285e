/*
 * Builds the clipboard dialog: a label and a plain-text editor holding the clipboard text, then
 * KeyDialog's key rows and OK/Cancel. OK passes only with non-blank text and a key that checkKey
 * accepts; it then keeps the editor's full text in m_acceptedText and closes accepted. The caller
 * reads messageText() and keyText() and then clears both, and destruction clears them too.
 */
#include "clipboard/ui/clipboardcypherdialog.h"

#include <QCheckBox>
#include <QLabel>
#include <QTextEdit>
#include <QVBoxLayout>

ClipboardCypherDialog::ClipboardCypherDialog(QWidget* parent, QChar mode, const QVector<Card>* cards,
                                             const QString& clipboardText)
    : KeyDialog(parent, mode, cards)
{
    setObjectName(QStringLiteral("ClipboardCypherDialog"));
    setWindowTitle(QStringLiteral("KIVO") + QStringLiteral(" - ") +
                   (m_encrypt ? tr("Encrypt clipboard text") : tr("Decrypt clipboard text")));
    auto* layout = new QVBoxLayout(this);
    auto* textLabel = new QLabel(m_encrypt ? tr("Clipboard content to be encrypted (editable)")
                                           : tr("Clipboard content to be decrypted (editable)"),
                                 this);
    textLabel->setObjectName(QStringLiteral("textLabel"));
    m_text = new QTextEdit(this);
    m_text->setObjectName(QStringLiteral("clipcontent_TextBrowser"));
    // Pasted formatting is dropped, so the editor holds only the plain text that becomes the
    // message.
    m_text->setAcceptRichText(false);
    if (!clipboardText.isEmpty())
        m_text->setPlainText(clipboardText);
    layout->addWidget(textLabel);
    layout->addWidget(m_text, 1);
    buildKeyArea(layout, m_encrypt ? tr("Encryption key:") : tr("Decryption key:"),
                 tr("Or select one from existing cards"));
    buildButtons(layout);
    resize(560, 420);
    // The key edit is found by the object name buildKeyArea gives it, so typing starts in the key
    // rather than in the text.
    if (QWidget* key = findChild<QWidget*>(QStringLiteral("PasswordLineEdit")))
        key->setFocus();
}

ClipboardCypherDialog::~ClipboardCypherDialog()
{
    clearTexts();
}

void ClipboardCypherDialog::clearTexts()
{
    clearKey();
    // Zeros overwrite the characters before the string is released.
    m_acceptedText.fill(QChar(0));
    m_acceptedText.clear();
    if (m_text)
        m_text->clear();
}

void ClipboardCypherDialog::accept()
{
    auto* box = findChild<QCheckBox*>(QStringLiteral("CardsCheckbox"));
    auto* text = findChild<QTextEdit*>(QStringLiteral("clipcontent_TextBrowser"));
    // The check box exists only when cards were given, because buildKeyArea creates it only then.
    if ((!box && m_cards) || !text) {
        internalError(tr("Internal error: form element not found"));
        return;
    }
    // Whitespace-only text counts as empty, though the text stored below keeps its surrounding
    // spaces.
    if (text->toPlainText().trimmed().isEmpty()) {
        message(tr("Empty content: unable to proceed"));
        return;
    }
    bool internal = false;
    if (!checkKey(tr("No key typed: unable to proceed"), &internal))
        return;
    m_acceptedText = text->toPlainText();
    QDialog::accept();
}
