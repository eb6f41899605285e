// The code dialog through its real widgets: pre-filled from clipboard text and
// images, dropped files, typed text, and the outcome of OK for every kind.

#include <QApplication>
#include <QClipboard>
#include <QCryptographicHash>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMimeData>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "codes/ui/sqcodedialog.h"
#include "crypto/cryptobytes.h"
#include "tests/common/recordingprompter.h"

// Registers CodeKind with the meta-type system so it can be a QTest data column, fetched with
// QFETCH and compared with QCOMPARE.
Q_DECLARE_METATYPE(CodeKind)

namespace {

// TOTP key URI with an issuer and a Base32 secret. okOutcome reads "secret" and "issuer" back
// through keyUri(). droppedFile expects the chooser label to show this URI only up to the "?", so
// the secret is not offered.
const QString kUri = QStringLiteral("otpauth://totp/ACME:alice@example.com?secret=JBFHX9CSUMMI2IFV&issuer=ACME");
// SQ authentication code: "SQ:0201" followed by semicolon-separated key:value items. Rows expect
// it to be recognised even after leading text, and expect its UID to read back as "bob".
const QString kAuth = QStringLiteral("SQ:0201;EID:e-1;LID:l-1;EDE:Bank;UID:bob;OTS:77");
// Exact refusal text the prompter records in two cases: when clipboard text is rejected at
// construction, where the clipboard is also emptied, and when OK is pressed on unrecognised text.
const QString kRefusal = QStringLiteral("Please copy/paste or drag&drop a valid SQCode/QRAuth");
// Password for makeEnrollment. It passes through code32Decode before hashing, and okOutcome types
// it into the password field to unlock the code.
const QString kPassword = QStringLiteral("KVZ7TEST9QR");
// Plain enrollment payload that makeEnrollment encrypts; after a correct unlock, okOutcome reads
// its SEE field back through sqFields().
const QByteArray kPlain = "SQ:0200;EID:e-1;LID:l-1;EDE:My Bank;UID:bob;EXD:20301231;OPR:00;OLN:6;OIC:3;"
                          "SEE:3132333435363738393031323334353637383930;BKE:1;URL:portal";

// "SQ:0200;" + Base64(encrypted plain || encrypted digest of plain).
QString makeEnrollment(const QByteArray& plain, const QString& password)
{
    // The key is the SHA-256 of the code32-decoded password bytes, not of the password text, so
    // two passwords that decode to the same bytes give the same key.
    const QByteArray key = sha256Bytes(code32Decode(password));
    return QStringLiteral("SQ:0200;") +
           QString::fromLatin1((encryptBytes(plain, key) + encryptBytes(sha256Bytes(plain), key)).toBase64());
}

// Builds "SQ:0500;<items>;<Base64 SHA-256>". The hash also covers the "SQ:0500;" prefix, so
// changing any item leaves a stale hash; the "challenge altered" row relies on this.
QString makeChallenge(const QString& items)
{
    // For items "EID:e;LID:l;UID:u;CHF:..." the hashed body is
    // "SQ:0500;EID:e;LID:l;UID:u;CHF:...". The body's UTF-8 bytes are hashed, and the semicolon
    // before the hash is not included.
    const QString body = QStringLiteral("SQ:0500;") + items;
    return body + QLatin1Char(';') +
           QString::fromLatin1(QCryptographicHash::hash(body.toUtf8(), QCryptographicHash::Sha256).toBase64());
}

// Looks up the dialog's code box by object name, so the tests type and drop into the same widget a
// user does.
QPlainTextEdit* edit(SQCodeDialog& d)
{
    return d.findChild<QPlainTextEdit*>(QStringLiteral("plainTextEdit"));
}

// Same lookup for the password field, which the prefill rows expect to be shown and enabled only
// for enrollment codes.
QLineEdit* password(SQCodeDialog& d)
{
    return d.findChild<QLineEdit*>(QStringLiteral("passwordLineEdit"));
}

// Clicks the real OK button so the dialog's own accept handling runs. A QVERIFY failure here
// returns only from this helper, not from the calling test.
void clickOk(SQCodeDialog& d)
{
    auto* box = d.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    QVERIFY(box);
    QTest::mouseClick(box->button(QDialogButtonBox::Ok), Qt::LeftButton);
}

} // namespace

// Each slot is a QtTest case. Each *_data slot supplies the rows for the slot of the same name
// without the suffix, and rows that need qrencode skip when it is absent.
class TestSQCodeDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void prefilledFromText_data();
    void prefilledFromText();
    void prefilledFromImage_data();
    void prefilledFromImage();
    void droppedFile_data();
    void droppedFile();
    void droppedImage_data();
    void droppedImage();
    void typingIsNotRefusedKeyByKey();
    void okOutcome_data();
    void okOutcome();
    void cancelLeavesFailed();

private:
    // Renders text as a PNG QR code into the temporary folder with the external qrencode tool.
    // Returns the path, or an empty string if the tool does not finish within 10 seconds or exits
    // non-zero.
    QString qrFile(const QString& text, const QString& name);

    // Holds the generated images and files for the whole run; it is removed when the test object
    // is destroyed.
    QTemporaryDir m_dir;
    // Set once in initTestCase. Rows that need a generated QR code call QSKIP when it is false
    // instead of failing.
    bool m_haveQrencode = false;
};

void TestSQCodeDialog::initTestCase()
{
    // Points QStandardPaths' writable locations at test folders so the run stays out of the user's
    // own.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_dir.isValid());
    // qrencode counts as available only if it is found on the executable search path.
    m_haveQrencode = !QStandardPaths::findExecutable(QStringLiteral("qrencode")).isEmpty();
}

void TestSQCodeDialog::init()
{
    // The dialog pre-fills itself from the clipboard when it is built, so clearing it here stops
    // text or an image left by an earlier row from changing what the next row sees.
    QGuiApplication::clipboard()->clear();
}

QString TestSQCodeDialog::qrFile(const QString& text, const QString& name)
{
    const QString path = m_dir.filePath(name);
    QProcess p;
    // "-s 4" draws each module 4 pixels wide and "-o" names the output file. The text goes in as
    // one argument, so spaces and semicolons in it are kept.
    p.start(QStringLiteral("qrencode"), {QStringLiteral("-s"), QStringLiteral("4"), QStringLiteral("-o"), path, text});
    if (!p.waitForFinished(10000) || p.exitCode() != 0)
        return QString();
    return path;
}

// Each row gives the clipboard text at construction and what the dialog should then show: box
// text, detected kind, window title, whether the password field is shown and enabled, the single
// prompter message if any, and whether the clipboard ends up empty.
void TestSQCodeDialog::prefilledFromText_data()
{
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("text"); // the box afterwards
    QTest::addColumn<CodeKind>("kind");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("passwordShown");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("clipboardCleared");

    // Title used while no code is recognised; each recognised kind has its own title.
    const QString base = QStringLiteral("Enter SQCode / QRAuth");
    // An empty or blank-only clipboard shows nothing, records no message and leaves the clipboard
    // as it was.
    QTest::newRow("empty clipboard") << ""
                                     << "" << CodeKind::None << base << false << "" << false;
    QTest::newRow("blanks only") << "  \n "
                                 << "" << CodeKind::None << base << false << "" << false;
    QTest::newRow("key URI") << kUri << kUri << CodeKind::KeyUri << "QR Authenticator Code" << false << "" << false;
    // The leading "Your code: " is dropped, so the box holds only the text from "SQ:" on.
    QTest::newRow("authentication after leading text") << "Your code: " + kAuth << kAuth << CodeKind::Authentication
                                                       << "SQ Authentication Code" << false << "" << false;
    const QString enrollment = makeEnrollment(kPlain, kPassword);
    // Enrollment is the only kind that brings up the password field, with its placeholder asking
    // for the unlocking password.
    QTest::newRow("enrollment asks for the password")
        << enrollment << enrollment << CodeKind::Enrollment << "SQ Enrollment Code" << true << "" << false;
    const QString challenge = makeChallenge("EID:e;LID:l;UID:u;CHF:S:QW1vdW50,MTAw");
    QTest::newRow("challenge") << challenge << challenge << CodeKind::Challenge << "SQ Challenge Code" << false << ""
                               << false;
    // Refusal rows cover a too-short prefix, text with no code marker, and an SQ kind the dialog
    // does not handle (0700). Each leaves the box empty, records kRefusal and empties the
    // clipboard.
    QTest::newRow("too short") << "SQ:02"
                               << "" << CodeKind::None << base << false << kRefusal << true;
    QTest::newRow("no marker") << "just some copied sentence"
                               << "" << CodeKind::None << base << false << kRefusal << true;
    QTest::newRow("other SQ kind") << "SQ:0700;EID:e;LID:l"
                                   << "" << CodeKind::None << base << false << kRefusal << true;
}

void TestSQCodeDialog::prefilledFromText()
{
    QFETCH(QString, clipboard);
    QFETCH(QString, text);
    QFETCH(CodeKind, kind);
    QFETCH(QString, title);
    QFETCH(bool, passwordShown);
    QFETCH(QString, message);
    QFETCH(bool, clipboardCleared);

    // Created before the dialog so that messages sent during construction are recorded. Its
    // destructor unregisters it when the test ends.
    RecordingPrompter prompter;
    // Empty rows keep the clipboard that init() cleared instead of setting an empty text.
    if (!clipboard.isEmpty())
        QGuiApplication::clipboard()->setText(clipboard);
    // The dialog is expected to read the clipboard while it is constructed, so the checks below
    // need neither show() nor an event loop.
    SQCodeDialog d;
    QCOMPARE(edit(d)->toPlainText(), text);
    QCOMPARE(d.kind(), kind);
    QCOMPARE(d.windowTitle(), title);
    // Before OK, failed() is expected to be true whatever was recognised.
    QVERIFY(d.failed());
    // Uses isHidden rather than isVisible because the dialog is never shown here, and isVisible
    // would be false on every row.
    QCOMPARE(!password(d)->isHidden(), passwordShown);
    QCOMPARE(password(d)->isEnabled(), passwordShown);
    if (passwordShown)
        QCOMPARE(password(d)->placeholderText(), QStringLiteral("Enter unlocking password"));
    QCOMPARE(prompter.messages, message.isEmpty() ? QStringList() : QStringList{message});
    // Rows that set a clipboard and are not refused expect its text unchanged.
    if (clipboardCleared)
        QVERIFY(QGuiApplication::clipboard()->text().isEmpty());
    else if (!clipboard.isEmpty())
        QCOMPARE(QGuiApplication::clipboard()->text(), clipboard);
}

// Each row puts an image on the clipboard: a QR code of content, or a blank white image of
// blankSize when content is empty.
void TestSQCodeDialog::prefilledFromImage_data()
{
    QTest::addColumn<QString>("content"); // QR text; empty: an image without a code
    QTest::addColumn<QSize>("blankSize"); // used when content is empty
    QTest::addColumn<QString>("text");
    QTest::addColumn<CodeKind>("kind");
    QTest::addColumn<QString>("message");

    QTest::newRow("key URI") << kUri << QSize() << kUri << CodeKind::KeyUri << "";
    QTest::newRow("leading text dropped") << "Scan: " + kAuth << QSize() << kAuth << CodeKind::Authentication << "";
    QTest::newRow("no code in the image") << "" << QSize(120, 120) << "" << CodeKind::None << "";
    // A one-pixel-high image 16385 pixels wide is expected to be refused with its size in the
    // message, so width alone can trip the limit even though the image has few pixels.
    QTest::newRow("too wide to decode") << "" << QSize(16385, 1) << "" << CodeKind::None
                                        << "The image is too large (16385 x 1 pixels) to look for a code in it";
}

void TestSQCodeDialog::prefilledFromImage()
{
    QFETCH(QString, content);
    QFETCH(QSize, blankSize);
    QFETCH(QString, text);
    QFETCH(CodeKind, kind);
    QFETCH(QString, message);

    QImage image;
    if (content.isEmpty()) {
        image = QImage(blankSize, QImage::Format_RGB32);
        image.fill(Qt::white);
    } else {
        // QSKIP ends only this row; the blank-image rows still run without qrencode.
        if (!m_haveQrencode)
            QSKIP("qrencode is not installed");
        const QString path = qrFile(content, QStringLiteral("clip.png"));
        QVERIFY(!path.isEmpty());
        // The generated PNG is loaded back so the clipboard gets real pixels rather than the text.
        QVERIFY(image.load(path));
    }
    RecordingPrompter prompter;
    QGuiApplication::clipboard()->setImage(image);
    SQCodeDialog d;
    QCOMPARE(edit(d)->toPlainText(), text);
    QCOMPARE(d.kind(), kind);
    QCOMPARE(prompter.messages, message.isEmpty() ? QStringList() : QStringList{message});
}

// kindOfFile chooses how the dropped file is built. choice is what chooseCode returns, where -1
// means no code was picked. %1 in message is replaced by the file's path before comparing.
void TestSQCodeDialog::droppedFile_data()
{
    QTest::addColumn<QString>("kindOfFile"); // qr, two (codes side by side), blank, text, huge
    QTest::addColumn<QString>("content");
    QTest::addColumn<bool>("viaLocalhost"); // file://localhost/... instead of file:///...
    QTest::addColumn<int>("choice");        // the prompter's answer when asked to choose a code
    QTest::addColumn<QString>("text");
    QTest::addColumn<CodeKind>("kind");
    QTest::addColumn<QString>("message"); // %1 stands for the file's path

    QTest::newRow("QR of a key URI") << "qr" << kUri << false << -1 << kUri << CodeKind::KeyUri << "";
    QTest::newRow("QR with text before SQ:")
        << "qr"
        << "Scan me: " + kAuth << false << -1 << kAuth << CodeKind::Authentication << "";
    QTest::newRow("localhost URL") << "qr" << kUri << true << -1 << kUri << CodeKind::KeyUri << "";
    // In the side-by-side image, answer 1 picks the second offered label, the authentication code;
    // answer -1 picks nothing and leaves the box empty with no message.
    QTest::newRow("two codes, the second chosen")
        << "two" << kUri << false << 1 << kAuth << CodeKind::Authentication << "";
    QTest::newRow("two codes, none chosen") << "two" << kUri << false << -1 << "" << CodeKind::None << "";
    QTest::newRow("image without a code") << "blank"
                                          << "" << false << -1 << "" << CodeKind::None << "There is no QR code in %1";
    // The text file holds the key URI, yet the row expects it refused as an unreadable image, so a
    // dropped file is not taken as code text.
    QTest::newRow("not an image") << "text" << kUri << false << -1 << "" << CodeKind::None
                                  << "%1 is not an image that can be read";
    QTest::newRow("oversized image") << "huge"
                                     << "" << false << -1 << "" << CodeKind::None
                                     << "The image is too large (20000 x 20000 pixels) to look for a code in it";
}

// Builds a file of the chosen kind, drops its URL on the code box with synthetic drag events, then
// checks the box, the kind, the messages and any chooser call.
void TestSQCodeDialog::droppedFile()
{
    QFETCH(QString, kindOfFile);
    QFETCH(QString, content);
    QFETCH(bool, viaLocalhost);
    QFETCH(int, choice);
    QFETCH(QString, text);
    QFETCH(CodeKind, kind);
    QFETCH(QString, message);

    QString path;
    if (kindOfFile == QLatin1String("qr")) {
        if (!m_haveQrencode)
            QSKIP("qrencode is not installed");
        // The file name contains a space, so the dropped URL carries "%20", which must be decoded
        // back to the path.
        path = qrFile(content, QStringLiteral("dropped code.png"));
    } else if (kindOfFile == QLatin1String("two")) {
        if (!m_haveQrencode)
            QSKIP("qrencode is not installed");
        const QImage uri(qrFile(kUri, QStringLiteral("a.png")));
        const QImage auth(qrFile(kAuth, QStringLiteral("b.png")));
        QVERIFY(!uri.isNull() && !auth.isNull());
        // Leaves a 20-pixel white border around the pair. For example, two 100×100 codes give a
        // 240×140 image, with the second code starting at x = 120, directly after the first.
        QImage both(uri.width() + auth.width() + 40, qMax(uri.height(), auth.height()) + 40, QImage::Format_RGB32);
        both.fill(Qt::white);
        QPainter p(&both);
        p.drawImage(20, 20, uri);
        p.drawImage(uri.width() + 20, 20, auth);
        p.end();
        path = m_dir.filePath(QStringLiteral("two codes.png"));
        QVERIFY(both.save(path));
    } else if (kindOfFile == QLatin1String("blank")) {
        QImage blank(200, 200, QImage::Format_RGB32);
        blank.fill(Qt::white);
        path = m_dir.filePath(QStringLiteral("blank.png"));
        QVERIFY(blank.save(path));
    } else {
        // This branch serves both "text" and "huge"; "huge" becomes a PPM header that claims
        // 20000×20000 pixels but holds no pixel data.
        path = m_dir.filePath(kindOfFile == QLatin1String("text") ? QStringLiteral("code.txt")
                                                                  : QStringLiteral("huge.ppm"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The huge one declares its size only: a reader must refuse it before reading pixels.
        f.write(kindOfFile == QLatin1String("text") ? content.toUtf8() : QByteArray("P6\n20000 20000\n255\n"));
    }
    // Catches a failed qrencode run in the "qr" branch, where qrFile returns an empty path.
    QVERIFY(!path.isEmpty());

    RecordingPrompter prompter;
    // Set before the drop so a chooser call made while the drop is handled gets this answer.
    prompter.codeChoice = choice;
    SQCodeDialog d;
    // Shown and exposed so the viewport has a real size and its centre, the drop point, lies
    // inside it.
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    QUrl url = QUrl::fromLocalFile(path);
    if (viaLocalhost)
        url.setHost(QStringLiteral("localhost"));
    QMimeData mime;
    mime.setUrls({url});
    // Events go to the viewport because QPlainTextEdit, as a scroll area, receives its drag and
    // drop events there.
    QWidget* target = edit(d)->viewport();
    const QPoint at = target->rect().center();
    // Sent and checked first, because a real drag only reaches the drop if the enter event is
    // accepted.
    QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QVERIFY(enter.isAccepted());
    // sendEvent is synchronous, so the box and the recorded messages can be checked as soon as it
    // returns.
    QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);

    QCOMPARE(edit(d)->toPlainText(), text);
    QCOMPARE(d.kind(), kind);
    if (message.contains(QLatin1String("%1")))
        message = message.arg(path);
    QCOMPARE(prompter.messages, message.isEmpty() ? QStringList() : QStringList{message});
    if (kindOfFile == QLatin1String("two")) {
        // Each code is offered by its kind; a Key URI without its secret.
        QCOMPARE(prompter.codeChoices.size(), 1);
        const QStringList labels = prompter.codeChoices.first();
        QCOMPARE(labels.size(), 2);
        // The key URI label stops before "?", so the secret is not offered. The authentication
        // label is expected second, which is why answer 1 in the rows above picks it.
        QVERIFY2(labels.contains(QStringLiteral("QR Authenticator Code: otpauth://totp/ACME:alice@example.com")),
                 qPrintable(labels.join('|')));
        QVERIFY2(labels.at(1).startsWith(QLatin1String("SQ Authentication Code: SQ:0201;")),
                 qPrintable(labels.join('|')));
    } else {
        QVERIFY(prompter.codeChoices.isEmpty());
    }
}

void TestSQCodeDialog::droppedImage_data()
{
    QTest::addColumn<bool>("withCode");
    QTest::newRow("image with a code") << true;
    QTest::newRow("image without a code") << false;
}

// Drops image data rather than a file URL, so a failure names "this image" instead of a path.
void TestSQCodeDialog::droppedImage()
{
    QFETCH(bool, withCode);
    // The white 200×200 image is dropped as it is when withCode is false; otherwise it is replaced
    // by the loaded QR PNG.
    QImage image(200, 200, QImage::Format_RGB32);
    image.fill(Qt::white);
    if (withCode) {
        if (!m_haveQrencode)
            QSKIP("qrencode is not installed");
        QVERIFY(image.load(qrFile(kUri, QStringLiteral("image.png"))));
    }
    RecordingPrompter prompter;
    SQCodeDialog d;
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    QMimeData mime;
    mime.setImageData(image);
    QWidget* target = edit(d)->viewport();
    const QPoint at = target->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    QCOMPARE(edit(d)->toPlainText(), withCode ? kUri : QString());
    QCOMPARE(prompter.messages,
             withCode ? QStringList() : QStringList{QStringLiteral("There is no QR code in this image")});
}

// Types kAuth one key event at a time. Early prefixes such as "S" would be refused if they were on
// the clipboard, yet no message may appear while typing, while the kind and title follow the text
// as it changes.
void TestSQCodeDialog::typingIsNotRefusedKeyByKey()
{
    RecordingPrompter prompter;
    SQCodeDialog d;
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    QTest::keyClicks(edit(d), kAuth);
    QVERIFY(prompter.messages.isEmpty());
    QCOMPARE(edit(d)->toPlainText(), kAuth);
    QCOMPARE(d.kind(), CodeKind::Authentication);
    QCOMPARE(d.windowTitle(), QStringLiteral("SQ Authentication Code"));

    // Deleting back into something unrecognised says nothing until OK.
    for (int i = 0; i < kAuth.size() - 3; ++i)
        QTest::keyClick(edit(d), Qt::Key_Backspace);
    // After kAuth.size() - 3 backspaces only "SQ:" is left, which is not recognised: the kind
    // drops to None and there is still no message.
    QVERIFY(prompter.messages.isEmpty());
    QCOMPARE(d.kind(), CodeKind::None);
    // OK on unrecognised text is expected to record kRefusal and close the dialog, with failed()
    // left true.
    clickOk(d);
    QCOMPARE(prompter.messages, QStringList{kRefusal});
    QVERIFY(!d.isVisible());
    QVERIFY(d.failed());
}

// The code reaches the dialog through the clipboard and the password is typed. message is a prefix
// of the one expected message. checkKey is "uri:" or "sq:" plus a key, read from keyUri() or
// sqFields() after OK.
void TestSQCodeDialog::okOutcome_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("message"); // the start of it; empty: none
    QTest::addColumn<bool>("closes");
    QTest::addColumn<bool>("failed");
    QTest::addColumn<QString>("checkKey"); // a result entry to check: "uri:" or "sq:" + key
    QTest::addColumn<QString>("checkValue");

    QTest::newRow("key URI accepted") << kUri << ""
                                      << "" << true << false << "uri:secret"
                                      << "JBFHX9CSUMMI2IFV";
    // A lower-case "sha1" and a 30-second period are accepted.
    QTest::newRow("key URI lower-case sha1 accepted") << kUri + "&algorithm=sha1&period=30"
                                                      << ""
                                                      << "" << true << false << "uri:issuer"
                                                      << "ACME";
    // A missing secret keeps the dialog open so the code can be corrected.
    QTest::newRow("key URI without secret") << "otpauth://totp/ACME:alice?issuer=ACME"
                                            << ""
                                            << "OTP authenticator: incorrect Key URI Format" << false << true << ""
                                            << "";
    // An unsupported algorithm or period closes the dialog but leaves failed() true, unlike the
    // format errors, which keep it open.
    QTest::newRow("key URI SHA256 closes refused")
        << kUri + "&algorithm=SHA256"
        << ""
        << "OTP authenticator: unsupported algorithm SHA256" << true << true << ""
        << "";
    QTest::newRow("key URI period 60 closes refused")
        << kUri + "&period=60"
        << ""
        << "OTP authenticator: unsupported TOTP period 60" << true << true << ""
        << "";
    QTest::newRow("authentication accepted") << kAuth << ""
                                             << "" << true << false << "sq:UID"
                                             << "bob";
    // An authentication code missing required items, here LID among them, keeps the dialog open
    // with failed() true.
    QTest::newRow("authentication missing keys") << "SQ:0201;EID:e;UID:u"
                                                 << ""
                                                 << "Invalid authentication code" << false << true << ""
                                                 << "";
    const QString enrollment = makeEnrollment(kPlain, kPassword);
    // With the right password, the SEE item of kPlain is expected in sqFields() after decryption.
    QTest::newRow("enrollment accepted") << enrollment << kPassword << "" << true << false << "sq:SEE"
                                         << "3132333435363738393031323334353637383930";
    // OK with an empty password asks for it and keeps the dialog open; a bad password gives "Wrong
    // password" and also keeps it open.
    QTest::newRow("enrollment without password") << enrollment << ""
                                                 << "Please insert the enrollment password" << false << true << ""
                                                 << "";
    QTest::newRow("enrollment password outside the alphabet") << enrollment << "OIL0"
                                                              << "Wrong password" << false << true << ""
                                                              << "";
    const QString challenge = makeChallenge("EID:e;LID:l;UID:u;CHF:S:QW1vdW50,MTAw");
    QTest::newRow("challenge accepted") << challenge << ""
                                        << "" << true << false << "sq:EID"
                                        << "e";
    // Changing UID after the hash was computed leaves the hash stale, so the code is refused as an
    // invalid challenge.
    QTest::newRow("challenge altered") << QString(challenge).replace("UID:u", "UID:v") << ""
                                       << "Invalid challenge code" << false << true << ""
                                       << "";
}

void TestSQCodeDialog::okOutcome()
{
    QFETCH(QString, code);
    QFETCH(QString, password);
    QFETCH(QString, message);
    QFETCH(bool, closes);
    QFETCH(bool, failed);
    QFETCH(QString, checkKey);
    QFETCH(QString, checkValue);

    RecordingPrompter prompter;
    QGuiApplication::clipboard()->setText(code);
    SQCodeDialog d;
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    // The :: prefix reaches the helper function, because the local QString named password hides
    // it.
    if (!password.isEmpty())
        QTest::keyClicks(::password(d), password);
    clickOk(d);

    if (message.isEmpty()) {
        QVERIFY2(prompter.messages.isEmpty(), qPrintable(prompter.messages.join('|')));
    } else {
        QCOMPARE(prompter.messages.size(), 1);
        // Only the start is compared, since a message may carry further detail after the fixed
        // prefix.
        QVERIFY2(prompter.messages.first().startsWith(message), qPrintable(prompter.messages.first()));
    }
    // Closing is checked as not visible. Every row that closes expects Accepted as the result,
    // including the refused key URIs that close with failed() true.
    QCOMPARE(!d.isVisible(), closes);
    if (closes)
        QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(d.failed(), failed);
    // mid(4) and mid(3) strip the "uri:" and "sq:" prefixes; rows with an empty checkKey check no
    // value.
    if (checkKey.startsWith(QLatin1String("uri:")))
        QCOMPARE(d.keyUri().value(checkKey.mid(4)), checkValue);
    else if (checkKey.startsWith(QLatin1String("sq:")))
        QCOMPARE(d.sqFields().value(checkKey.mid(3)), checkValue);
    // Once the dialog closes, the password field is expected to be empty, so the typed password
    // does not stay in the widget.
    if (closes)
        QVERIFY(::password(d)->text().isEmpty());
}

// Even with a recognised key URI pre-filled, Cancel gives Rejected, leaves failed() true and
// records no message.
void TestSQCodeDialog::cancelLeavesFailed()
{
    RecordingPrompter prompter;
    QGuiApplication::clipboard()->setText(kUri);
    SQCodeDialog d;
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    auto* box = d.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    QTest::mouseClick(box->button(QDialogButtonBox::Cancel), Qt::LeftButton);
    QVERIFY(!d.isVisible());
    QCOMPARE(d.result(), int(QDialog::Rejected));
    QVERIFY(d.failed());
    QVERIFY(prompter.messages.isEmpty());
}

QTEST_MAIN(TestSQCodeDialog)
#include "test_sqcodedialog.moc"
