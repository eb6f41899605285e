/*
 * Runs the encrypt-clipboard and decrypt-clipboard commands. Each Io hook that is set replaces one
 * default: clipboard reading, clipboard writing, running dialogs or showing tips; without it the
 * system clipboard, exec() and a tooltip are used. Encrypt puts the clipboard text into a dialog,
 * takes the key and text from it, encrypts them with ClipMessage and writes the armored message
 * back. Decrypt extracts a body before asking for a key, extracts it again if the user edited the
 * text, decrypts it, and copies the result only if the result dialog is accepted. Keys and texts
 * are zero-filled once used.
 */
#include "clipboard/ui/clipboardcommands.h"

#include "cards/card.h"
#include "clipboard/clipmessage.h"
#include "clipboard/ui/clipboardcypherdialog.h"
#include "clipboard/ui/decryptresultdialog.h"
#include "clipboard/ui/quickcypherdialog.h"
#include "ui/prompter.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QToolTip>
#include <QWidget>

#include <memory>

namespace {

constexpr int kTipMilliseconds = 3000;

QString readClipboard(const ClipboardCommands::Io& io)
{
    // A set readText hook takes precedence; otherwise text is read only when the mime data has
    // text, and the result is empty otherwise.
    if (io.readText)
        return io.readText();
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data && data->hasText() ? data->text() : QString();
}

void writeClipboard(const ClipboardCommands::Io& io, const QString& text)
{
    if (io.writeText) {
        io.writeText(text);
        return;
    }
    QClipboard* clipboard = QGuiApplication::clipboard();
    // The clipboard is cleared before the new text is set.
    clipboard->clear();
    clipboard->setText(text);
}

int run(const ClipboardCommands::Io& io, QDialog* dialog)
{
    return io.runDialog ? io.runDialog(dialog) : dialog->exec();
}

void tip(const ClipboardCommands::Io& io, QWidget* parent, const QString& text)
{
    if (io.showTip) {
        io.showTip(text);
        return;
    }
    // tipAnchor is preferred over parent; with neither set, no tip is shown. The tip appears at
    // the widget's centre for kTipMilliseconds.
    QWidget* anchor = io.tipAnchor ? io.tipAnchor : parent;
    if (!anchor)
        return;
    const QPoint centre = anchor->mapToGlobal(anchor->rect().center());
    QToolTip::showText(centre, text, anchor, QRect(), kTipMilliseconds);
}

void fail(QWidget* parent, const QString& text)
{
    Prompter::instance()->message(parent, QStringLiteral("KIVO"), text);
}

void wipe(QString& s)
{
    // The characters are overwritten with zero before the string is cleared.
    s.fill(QChar(0));
    s.clear();
}

// The clipboard dialog of the mode: with cards after login, the quick one before.
struct CypherDialog
{
    std::unique_ptr<ClipboardCypherDialog> full;
    std::unique_ptr<QuickCypherDialog> quick;

    CypherDialog(QWidget* parent, QChar mode, const QVector<Card>* cards, const QString& text)
    {
        // Exactly one of full and quick is created, and every accessor below picks by full being
        // set: a cards list gives the full dialog, while null cards give the quick one.
        if (cards)
            full = std::make_unique<ClipboardCypherDialog>(parent, mode, cards, text);
        else
            quick = std::make_unique<QuickCypherDialog>(parent, mode, text);
    }
    QDialog* dialog() const { return full ? static_cast<QDialog*>(full.get()) : static_cast<QDialog*>(quick.get()); }
    QString key() const { return full ? full->keyText() : quick->keyText(); }
    QString text() const { return full ? full->messageText() : quick->messageText(); }
    void clear()
    {
        if (full)
            full->clearTexts();
        else
            quick->clearTexts();
    }
};

} // namespace

int ClipboardCommands::encryptClipboard(QWidget* parent, const QVector<Card>* cards, const Io& io)
{
    CypherDialog d(parent, QLatin1Char('E'), cards, readClipboard(io));
    // Any result other than Accepted counts as cancel, and the dialog texts are cleared.
    if (run(io, d.dialog()) != QDialog::Accepted) {
        d.clear();
        return Cancelled;
    }
    QString key = d.key();
    QString text = d.text();
    d.clear();
    QString message;
    const int rc = ClipMessage::encrypt(text, key, &message);
    wipe(key);
    wipe(text);
    if (rc != ClipMessage::Ok) {
        fail(parent, ClipMessage::message(rc));
        return Failed;
    }
    writeClipboard(io, message);
    tip(io, parent, tr("<b><font size=+1>Encrypted content has been copied to clipboard</b></font>"));
    return Done;
}

int ClipboardCommands::decryptClipboard(QWidget* parent, const QVector<Card>* cards, const Io& io)
{
    const QString clip = readClipboard(io);
    QString body;
    // Extracting first means clipboard text without a message fails before any key is asked for.
    int rc = ClipMessage::extractBody(clip, &body);
    if (rc != ClipMessage::Ok) {
        fail(parent, ClipMessage::message(rc));
        return Failed;
    }
    CypherDialog d(parent, QLatin1Char('D'), cards, clip.trimmed());
    if (run(io, d.dialog()) != QDialog::Accepted) {
        d.clear();
        return Cancelled;
    }
    QString key = d.key();
    // The text box is editable: what it holds when OK is pressed is decrypted.
    const QString edited = d.text();
    d.clear();
    // When the trimmed text is unchanged, the body from the first extraction is reused. Any
    // failure of the second extraction is reported as NotAMessage, whatever rc holds.
    if (edited.trimmed() != clip.trimmed()) {
        rc = ClipMessage::extractBody(edited, &body);
        if (rc != ClipMessage::Ok) {
            wipe(key);
            fail(parent, ClipMessage::message(ClipMessage::NotAMessage));
            return Failed;
        }
    }
    QString text;
    rc = ClipMessage::decrypt(body, key, &text);
    wipe(key);
    if (rc != ClipMessage::Ok) {
        fail(parent, ClipMessage::message(rc));
        return Failed;
    }
    DecryptResultDialog result(parent, text);
    // Only an accepted result dialog copies the plaintext to the clipboard; the text is wiped in
    // either case.
    const bool copy = run(io, &result) == QDialog::Accepted;
    if (copy) {
        writeClipboard(io, text);
        tip(io, parent, tr("<b><font size=+1>Decrypted content has been copied to clipboard</b></font>"));
    }
    wipe(text);
    return Done;
}
