/*
 * A dialog that takes one SQ/QRAuth code, works out its kind each time the text changes, and
 * validates it only when OK is pressed. Text can come from the clipboard when the dialog is built,
 * from typing or pasting, or from a dropped image through imageDropped. A dropped file URL is
 * replaced in the box by the code decoded from that file. Each text change either sets m_kind,
 * showing the password field for enrollment codes, or calls resetKind. done then runs checkCode on
 * the current kind and keeps the dialog open when the check says so, and m_failed stays true until
 * a check succeeds.
 */
#include "codes/ui/sqcodedialog.h"

#include <QClipboard>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QSignalBlocker>
#include <QUrl>
#include <QVBoxLayout>

#include "codes/qrimage.h"
#include "codes/ui/codetextedit_p.h"
#include "ui/prompter.h"

namespace {

QString fromFirstMarker(const QString& text)
{
    // A marker at index 0, or no marker at all, leaves the text unchanged; otherwise everything
    // before the marker is dropped, e.g. "scan: SQ:abc" gives "SQ:abc".
    const int at = text.indexOf(QLatin1String("SQ:"));
    return at > 0 ? text.mid(at) : text;
}

// How a code is named in the choice between several: its kind and enough to
// tell it apart, never a Key URI's secret.
QString codeLabel(const QString& code)
{
    const CodeKind kind = detectCodeKind(code);
    QString title = codeKindTitle(kind);
    if (title.isEmpty())
        title = SQCodeDialog::tr("Unknown code");
    QString detail = code;
    if (kind == CodeKind::KeyUri) {
        // Only the part before '?' is kept, so the query, where the secret sits, never reaches the
        // label; the rest is percent-decoded for display.
        const int query = detail.indexOf(QLatin1Char('?'));
        detail = QUrl::fromPercentEncoding(detail.left(query < 0 ? detail.size() : query).toUtf8());
    }
    detail = detail.simplified();
    // A detail of 100 characters becomes its first 60 characters followed by an ellipsis.
    constexpr int kShown = 60;
    if (detail.size() > kShown)
        detail = detail.left(kShown) + QChar(0x2026);
    return title + QStringLiteral(": ") + detail;
}

} // namespace

SQCodeDialog::SQCodeDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("SQCodeDialog"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setWindowTitle(tr("Enter SQCode / QRAuth"));
    resize(520, 320);

    auto* layout = new QVBoxLayout(this);
    auto* hint = new QLabel(tr("Paste the code, or drag and drop its QR image here:"), this);
    hint->setObjectName(QStringLiteral("hintLabel"));
    layout->addWidget(hint);

    m_edit = new CodeTextEdit(this);
    m_edit->setObjectName(QStringLiteral("plainTextEdit"));
    m_edit->setTabChangesFocus(true);
    layout->addWidget(m_edit, 1);

    m_password = new QLineEdit(this);
    m_password->setObjectName(QStringLiteral("passwordLineEdit"));
    m_password->setEchoMode(QLineEdit::Password);
    layout->addWidget(m_password);

    m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_buttons->setObjectName(QStringLiteral("buttonBox"));
    layout->addWidget(m_buttons);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // This is connected before prefillFromClipboard runs, so pre-filled text goes through the same
    // recognition as pasted text.
    connect(m_edit, &QPlainTextEdit::textChanged, this, &SQCodeDialog::on_plainTextEdit_textChanged);
    connect(m_edit, &CodeTextEdit::imageDropped, this, &SQCodeDialog::imageDropped);

    // The password field stays hidden and disabled until an enrollment code is recognised.
    resetKind();
    prefillFromClipboard();
    m_edit->setFocus();
}

SQCodeDialog::~SQCodeDialog()
{
    m_password->clear();
}

void SQCodeDialog::message(const QString& text)
{
    Prompter::instance()->message(this, windowTitle(), text);
}

void SQCodeDialog::resetKind()
{
    m_kind = CodeKind::None;
    m_failed = true;
    m_check = CodeCheck();
    setWindowTitle(tr("Enter SQCode / QRAuth"));
    m_password->hide();
    m_password->setEnabled(false);
}

void SQCodeDialog::prefillFromClipboard()
{
    const QClipboard* clipboard = QGuiApplication::clipboard();
    const QMimeData* data = clipboard ? clipboard->mimeData() : nullptr;
    if (!data)
        return;
    QString text;
    if (data->hasImage()) {
        const QImage image = qvariant_cast<QImage>(data->imageData());
        // An image over the accepted size is refused with a message, and nothing is pre-filled.
        if (!image.isNull() && !qrImageSizeAcceptable(image.size())) {
            message(qrImageTooLargeMessage(image.size()));
            return;
        }
        text = pickCode(decodeQrImageCodes(image));
    } else {
        text = clipboard->text();
    }
    // Whitespace-only clipboard text leaves the box empty.
    if (text.trimmed().isEmpty())
        return;
    m_edit->setPlainText(fromFirstMarker(text));
}

void SQCodeDialog::imageDropped(const QImage& image)
{
    if (!image.isNull() && !qrImageSizeAcceptable(image.size())) {
        message(qrImageTooLargeMessage(image.size()));
        return;
    }
    const QStringList codes = decodeQrImageCodes(image);
    if (codes.isEmpty())
        message(qrImageNoCodeMessage());
    // This runs even when no code was found, so a failed drop empties the box, and the empty text
    // then resets the kind.
    m_edit->setPlainText(pickCode(codes));
}

QString SQCodeDialog::decodeDroppedFile(const QString& url)
{
    const QString path = localPathFromDrop(url);
    if (path.isEmpty())
        return QString();
    QStringList codes;
    QString refusal;
    // Any result other than QrFileOk comes with a refusal text, which is shown to the user.
    if (decodeQrFileCodes(path, &codes, &refusal) != QrFileOk) {
        message(refusal);
        return QString();
    }
    return pickCode(codes);
}

QString SQCodeDialog::pickCode(const QStringList& codes)
{
    // With no codes, value(0) gives an empty string; a single code is returned without asking the
    // user.
    if (codes.size() < 2)
        return codes.value(0);
    QStringList labels;
    for (const QString& code : codes)
        labels << codeLabel(code);
    // Any index outside the list gives an empty string.
    return codes.value(Prompter::instance()->chooseCode(this, labels));
}

void SQCodeDialog::refuseCode()
{
    message(tr("Please copy/paste or drag&drop a valid SQCode/QRAuth"));
    m_edit->clear();
    // The clipboard is emptied as well, so the next dialog does not pre-fill the same refused
    // text.
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->clear();
}

void SQCodeDialog::on_plainTextEdit_textChanged()
{
    QString text = m_edit->toPlainText();
    // Keystrokes change the length by one; a paste, drop or pre-fill by more.
    // Refusing half-typed text at every key would make typing a code impossible.
    const bool typed = qAbs(text.size() - m_lastLength) <= 1;
    m_lastLength = text.size();
    if (text.isEmpty()) {
        resetKind();
        return;
    }
    text = text.trimmed();
    if (text.startsWith(QLatin1String("file:"), Qt::CaseInsensitive)) {
        text = decodeDroppedFile(text);
        {
            // This blocks the textChanged that setPlainText would raise, so this slot does not run
            // again inside itself on the decoded text; the code below handles that text directly.
            const QSignalBlocker blocker(m_edit);
            m_edit->setPlainText(text);
        }
        // Recording the new length makes the next single keystroke count as typed.
        m_lastLength = text.size();
        if (text.isEmpty()) {
            resetKind();
            return;
        }
        text = text.trimmed();
    }
    // Fewer than 6 characters is never a code; such text is refused only when it arrived all at
    // once by paste, drop or pre-fill.
    if (text.size() < 6) {
        resetKind();
        if (!typed && !text.isEmpty())
            refuseCode();
        return;
    }
    const CodeKind kind = detectCodeKind(text);
    if (kind == CodeKind::None || kind == CodeKind::Other) {
        resetKind();
        if (!typed)
            refuseCode();
        return;
    }
    m_kind = kind;
    // A recognised kind is not yet a valid code; only the check in done() can clear m_failed.
    m_failed = true;
    setWindowTitle(codeKindTitle(kind));
    // Only enrollment codes need the unlocking password, which done() passes to checkCode.
    if (kind == CodeKind::Enrollment) {
        m_password->setEnabled(true);
        m_password->show();
        m_password->setPlaceholderText(tr("Enter unlocking password"));
        m_password->setFocus();
    } else {
        m_password->hide();
        m_password->setEnabled(false);
    }
}

void SQCodeDialog::done(int result)
{
    // Cancel or close always closes the dialog, with m_failed set and the password cleared.
    if (result != QDialog::Accepted) {
        m_failed = true;
        m_password->clear();
        QDialog::done(result);
        return;
    }
    if (m_kind == CodeKind::None || m_kind == CodeKind::Other) {
        // Typed text is not refused while typing; say why nothing happens.
        if (!m_edit->toPlainText().trimmed().isEmpty())
            message(tr("Please copy/paste or drag&drop a valid SQCode/QRAuth"));
        m_failed = true;
        m_password->clear();
        QDialog::done(result);
        return;
    }
    // The check decides three things: whether the code failed, what message to show, and whether
    // the dialog may close.
    m_check = checkCode(m_kind, m_edit->toPlainText(), m_password->text());
    m_failed = m_check.failed;
    if (!m_check.message.isEmpty())
        message(m_check.message);
    // When the check does not ask to close, the dialog stays open and keeps the password for
    // another try.
    if (!m_check.close)
        return;
    m_password->clear();
    QDialog::done(result);
}
