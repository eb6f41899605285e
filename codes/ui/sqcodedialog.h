#pragma once
// "Enter SQCode / QRAuth": takes a code pre-filled from the clipboard, typed,
// pasted or dropped as an image, recognises its kind and checks it on OK.
//
// Use: SQCodeDialog d(parent); if (d.exec() == QDialog::Accepted && !d.failed())
// act on d.kind() with d.check() (SQ items, Key URI map or prepared challenge).

#include <QDialog>
#include <QImage>

#include "codes/codecheck.h"
#include "codes/codekind.h"

class CodeTextEdit;
class QDialogButtonBox;
class QLineEdit;

class SQCodeDialog : public QDialog
{
    Q_OBJECT
public:
    // Pre-fills the box from the system clipboard (an image is read as a QR code).
    explicit SQCodeDialog(QWidget* parent = nullptr);
    ~SQCodeDialog() override;

    CodeKind kind() const { return m_kind; }
    // true unless OK fully validated a code.
    bool failed() const { return m_failed; }
    // The outcome of the last OK: items, Key URI map, challenge.
    const CodeCheck& check() const { return m_check; }
    QMap<QString, QString> sqFields() const { return m_check.sqFields; }
    QMap<QString, QString> keyUri() const { return m_check.keyUri; }
    PreparedChallenge challenge() const { return m_check.challenge; }

    // OK runs the check of the kind; refusals leave the dialog open.
    void done(int result) override;

private slots:
    void on_plainTextEdit_textChanged();
    void imageDropped(const QImage& image);

private:
    void prefillFromClipboard();
    void resetKind();
    void refuseCode();
    void message(const QString& text);
    // Text of the QR code in the file a "file:" URL names; empty when there is
    // none (and the user is told why).
    QString decodeDroppedFile(const QString& url);
    // One of the codes found in an image: the only one, or the one the user
    // picks when there are several. Empty when there is none or none is picked.
    QString pickCode(const QStringList& codes);

    CodeTextEdit* m_edit = nullptr;
    QLineEdit* m_password = nullptr;
    QDialogButtonBox* m_buttons = nullptr;
    CodeKind m_kind = CodeKind::None;
    bool m_failed = true;
    CodeCheck m_check;
    int m_lastLength = 0;
};
