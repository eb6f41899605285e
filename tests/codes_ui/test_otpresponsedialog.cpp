// The challenge response form: rows by field kind, input validators, and the
// response computed over the request and the user's inputs.

#include <QClipboard>
#include <QCryptographicHash>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageAuthenticationCode>
#include <QPushButton>
#include <QStandardPaths>
#include <QtEndian>
#include <QtTest>

#include "cards/card.h"
#include "codes/ui/otpresponsedialog.h"
#include "otp/challenge.h"
#include "tests/common/recordingprompter.h"

namespace {

// Twenty ASCII bytes, used directly as the HMAC key in expectedResponse and hex-encoded into the
// card by otpCard, so both sides share one key.
const QByteArray kSecret = "12345678901234567890";

// Base64 of the UTF-8 bytes; every CHF label and value in these challenges is written this way.
QString b64(const QString& text)
{
    return QString::fromLatin1(text.toUtf8().toBase64());
}

// Prefixes "SQ:0500;" and appends ";" plus the Base64 SHA-256 of everything before it. For
// example, items "EID:e" give "SQ:0500;EID:e;" followed by the digest of "SQ:0500;EID:e".
QString makeChallenge(const QString& items)
{
    const QString body = QStringLiteral("SQ:0500;") + items;
    return body + QLatin1Char(';') +
           QString::fromLatin1(QCryptographicHash::hash(body.toUtf8(), QCryptographicHash::Sha256).toBase64());
}

// Card type 5 with mode "01", counter 0 and kSecret in hex; digits is the only thing that varies,
// and the refusals table uses 0 to get invalid OTP data.
Card otpCard(int digits)
{
    Card c(5);
    c.setDescription(QStringLiteral("Bank"));
    c.setOtpData("01", digits, 0, "e", "l", "Bank", "bob", "20380101", QString::fromLatin1(kSecret.toHex()), true);
    return c;
}

// Our own reading of the response password: HOTP over a counter taken from
// bytes 5..11 of the SHA-256 of the response string (byte 11 most significant).
QString expectedResponse(const QString& responseString, int digits)
{
    const QByteArray d = QCryptographicHash::hash(responseString.toUtf8(), QCryptographicHash::Sha256);
    QByteArray counter;
    // Seven digest bytes, d[11] first, then a zero byte make the 8-byte big-endian counter. The
    // zero is its lowest byte, so the counter is the seven-byte value times 256.
    for (int i = 11; i >= 5; --i)
        counter.append(d.at(i));
    counter.append('\0');
    const QByteArray mac = QMessageAuthenticationCode::hash(counter, kSecret, QCryptographicHash::Sha1);
    // The low nibble of the last HMAC byte, 0 to 15, picks where four bytes are read, and the top
    // bit is then masked off.
    const int offset = mac.at(19) & 0x0f;
    const quint32 value =
        qFromBigEndian<quint32>(reinterpret_cast<const uchar*>(mac.constData() + offset)) & 0x7fffffffU;
    // modulo becomes 10^digits, for example 1000000 for 6. The result is left-padded with zeros,
    // so a value ending in 1234 gives "001234".
    quint32 modulo = 1;
    for (int i = 0; i < digits; ++i)
        modulo *= 10;
    return QStringLiteral("%1").arg(value % modulo, digits, 10, QLatin1Char('0'));
}

struct Input
{
    int index;
    QString typed;
};

} // namespace

class TestOTPResponseDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void response_data();
    void response();
    void rowsFollowFieldKinds();
    void validatorsFilterTyping_data();
    void validatorsFilterTyping();
    void editingClearsTheResponse();
    void refusals_data();
    void refusals();

private:
    static QList<ChallengeField> fieldsOf(const QString& items);
};

// Returns an empty list when prepareChallenge rejects the challenge; callers catch that with
// QVERIFY(!isEmpty).
QList<ChallengeField> TestOTPResponseDialog::fieldsOf(const QString& items)
{
    PreparedChallenge prepared;
    if (!prepareChallenge(makeChallenge(items), &prepared))
        return {};
    return prepared.fields;
}

void TestOTPResponseDialog::response_data()
{
    QTest::addColumn<QString>("chf");            // the CHF items of the challenge
    QTest::addColumn<QStringList>("typed");      // index=text for the A and N fields
    QTest::addColumn<QString>("responseString"); // what the password must be computed over
    QTest::addColumn<int>("digits");

    // A and N fields take typed input (indexes 0 and 1 here), an S field carries a value to show,
    // and an H field a value that gets no row.
    const QString code = b64("Code"), pin = b64("PIN"), amount = b64("Amount"), ref = b64("Ref");
    const QString every = "CHF:A:" + code + ",;CHF:N:" + pin + ",;CHF:S:" + amount + "," + b64("100") +
                          ";CHF:H:" + ref + "," + b64("tx-9");
    // The expected string rebuilds every item as kind, label and value, with the typed text in
    // place of the empty A and N values. A ";" follows each item, the H item included though it
    // has no row.
    QTest::newRow("every kind") << every << QStringList{"0=Ab12", "1=4321"}
                                << "CHF:A:" + code + "," + b64("Ab12") + ";CHF:N:" + pin + "," + b64("4321") +
                                       ";CHF:S:" + amount + "," + b64("100") + ";CHF:H:" + ref + "," + b64("tx-9") + ";"
                                << 6;
    // Only the shown amount differs, so a different password proves that S values enter the
    // computation.
    QTest::newRow("other amount shown") << QString(every).replace(b64("100"), b64("900"))
                                        << QStringList{"0=Ab12", "1=4321"}
                                        << "CHF:A:" + code + "," + b64("Ab12") + ";CHF:N:" + pin + "," + b64("4321") +
                                               ";CHF:S:" + amount + "," + b64("900") + ";CHF:H:" + ref + "," +
                                               b64("tx-9") + ";"
                                        << 6;
    QTest::newRow("shown only, 8 digits")
        << "CHF:S:" + amount + "," + b64("100") << QStringList() << "CHF:S:" + amount + "," + b64("100") + ";" << 8;
    // An S item with an empty label still contributes its kind, the empty label and its value.
    QTest::newRow("empty label with a value")
        << "CHF:S:," + b64("100") << QStringList() << "CHF:S:," + b64("100") + ";" << 6;
}

void TestOTPResponseDialog::response()
{
    QFETCH(QString, chf);
    QFETCH(QStringList, typed);
    QFETCH(QString, responseString);
    QFETCH(int, digits);

    RecordingPrompter prompter;
    // Only CHF items become fields; rowsFollowFieldKinds gets three fields from three CHF items
    // after the same EID, LID and UID.
    const QList<ChallengeField> fields = fieldsOf("EID:e;LID:l;UID:bob;" + chf);
    QVERIFY(!fields.isEmpty());
    OTPResponseDialog d(nullptr, otpCard(digits), QStringLiteral("Bank"), QStringLiteral("bob"), fields);
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    for (const QString& entry : typed) {
        const int eq = entry.indexOf('=');
        // Input widgets are named UserInput_ plus the field's index among the CHF items, not its
        // row number.
        auto* input = d.findChild<QLineEdit*>("UserInput_" + entry.left(eq));
        QVERIFY2(input, qPrintable(entry));
        QTest::keyClicks(input, entry.mid(eq + 1));
    }
    auto* box = d.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    QCOMPARE(box->button(QDialogButtonBox::Ok)->text(), QStringLiteral("Response"));
    // The Ok button is relabelled Response; clicking it computes, shows and copies the password.
    QTest::mouseClick(box->button(QDialogButtonBox::Ok), Qt::LeftButton);

    // Any message means the computation was refused; joining them makes the failure readable.
    QVERIFY2(prompter.messages.isEmpty(), qPrintable(prompter.messages.join('|')));
    const QString expected = expectedResponse(responseString, digits);
    auto* field = d.findChild<QLineEdit*>(QStringLiteral("OTPResponseField"));
    QVERIFY(field);
    QCOMPARE(field->text(), expected);
    QCOMPARE(d.response(), expected);
    QCOMPARE(QGuiApplication::clipboard()->text(), expected);
    QVERIFY(d.isVisible()); // stays open for another try

    // The same inputs give the same response again.
    QGuiApplication::clipboard()->clear();
    QTest::mouseClick(box->button(QDialogButtonBox::Ok), Qt::LeftButton);
    QCOMPARE(field->text(), expected);
    QCOMPARE(QGuiApplication::clipboard()->text(), expected);
}

void TestOTPResponseDialog::rowsFollowFieldKinds()
{
    RecordingPrompter prompter;
    const QList<ChallengeField> fields =
        fieldsOf("EID:e;LID:l;UID:bob;CHF:H:" + b64("Ref") + "," + b64("tx-9") + ";CHF:S:" + b64("Amount") + "," +
                 b64("100") + ";CHF:N:" + b64("PIN") + ",");
    // H is field 0, S field 1 and N field 2.
    QCOMPARE(fields.size(), 3);
    OTPResponseDialog d(nullptr, otpCard(6), QStringLiteral("My Bank"), QStringLiteral("bob"), fields);
    QCOMPARE(d.windowTitle(), QStringLiteral("Authorization request from: My Bank for user \"bob\""));
    auto* form = d.findChild<QFormLayout*>(QStringLiteral("FormLayout"));
    QVERIFY(form);
    QCOMPARE(form->rowCount(), 3); // S, N and the response; H has no row

    auto labelAt = [form](int row) {
        // Returns empty text when the label slot of the row holds no QLabel.
        auto* l = qobject_cast<QLabel*>(form->itemAt(row, QFormLayout::LabelRole)->widget());
        return l ? l->text() : QString();
    };
    QCOMPARE(labelAt(0), QStringLiteral("Amount"));
    auto* shown = qobject_cast<QLabel*>(form->itemAt(0, QFormLayout::FieldRole)->widget());
    QVERIFY(shown);
    QCOMPARE(shown->text(), QStringLiteral("100"));
    QCOMPARE(labelAt(1), QStringLiteral("PIN"));
    // The N field keeps its challenge index 2 in its name although it sits in form row 1.
    QCOMPARE(form->itemAt(1, QFormLayout::FieldRole)->widget()->objectName(), QStringLiteral("UserInput_2"));
    QCOMPARE(labelAt(2), QStringLiteral("Response: "));
    // Field 0 is the H item, so no input exists for it.
    QVERIFY(!d.findChild<QLineEdit*>(QStringLiteral("UserInput_0")));
    // No label anywhere in the dialog may show the H item's label or value.
    for (QLabel* l : d.findChildren<QLabel*>())
        QVERIFY2(!l->text().contains(QLatin1String("tx-9")) && !l->text().contains(QLatin1String("Ref")),
                 qPrintable(l->text()));
    auto* response = d.findChild<QLineEdit*>(QStringLiteral("OTPResponseField"));
    QVERIFY(response->isReadOnly());
    QVERIFY(!response->hasFrame());
    QVERIFY(response->font().bold());
}

void TestOTPResponseDialog::validatorsFilterTyping_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    // Keys are typed one at a time into a single field of the given kind; the validator drops the
    // refused keys and keeps the rest in order.
    QTest::newRow("numeric refuses letters") << "N"
                                             << "12ab3"
                                             << "123";
    QTest::newRow("numeric refuses signs") << "N"
                                           << "-4 5"
                                           << "45";
    QTest::newRow("alphanumeric keeps both") << "A"
                                             << "Ab12"
                                             << "Ab12";
    QTest::newRow("alphanumeric refuses punctuation") << "A"
                                                      << "a-b c!"
                                                      << "abc";
}

void TestOTPResponseDialog::validatorsFilterTyping()
{
    QFETCH(QString, kind);
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    RecordingPrompter prompter;
    OTPResponseDialog d(nullptr, otpCard(6), "Bank", "bob",
                        fieldsOf("EID:e;LID:l;UID:bob;CHF:" + kind + ":" + b64("X") + ","));
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    auto* input = d.findChild<QLineEdit*>(QStringLiteral("UserInput_0"));
    QVERIFY(input);
    QTest::keyClicks(input, typed);
    QCOMPARE(input->text(), kept);
}

void TestOTPResponseDialog::editingClearsTheResponse()
{
    RecordingPrompter prompter;
    OTPResponseDialog d(nullptr, otpCard(6), "Bank", "bob", fieldsOf("EID:e;LID:l;UID:bob;CHF:N:" + b64("PIN") + ","));
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    auto* input = d.findChild<QLineEdit*>(QStringLiteral("UserInput_0"));
    QTest::keyClicks(input, "12");
    // computeResponse is called directly, without the button.
    d.computeResponse();
    QVERIFY(!d.response().isEmpty());
    // One more key into an input clears the computed response, so the password no longer stands
    // beside inputs it was not made from.
    QTest::keyClicks(input, "3");
    QVERIFY(d.response().isEmpty());
}

void TestOTPResponseDialog::refusals_data()
{
    QTest::addColumn<bool>("otp");
    QTest::addColumn<int>("digits");
    QTest::addColumn<bool>("typeInput");
    QTest::addColumn<QString>("message");
    // Each row breaks one precondition: the A field left empty, a card of type 1, or zero digits.
    // The message text is matched exactly.
    QTest::newRow("input missing") << true << 6 << false << "User input required: Code";
    QTest::newRow("not an OTP card") << false << 6 << true << "Internal error: card not of OTP type";
    QTest::newRow("no digits") << true << 0 << true << "Internal error: invalid OTP data";
}

void TestOTPResponseDialog::refusals()
{
    QFETCH(bool, otp);
    QFETCH(int, digits);
    QFETCH(bool, typeInput);
    QFETCH(QString, message);
    RecordingPrompter prompter;
    // Card(1) is given no OTP data at all; the other rows use the OTP card with the given digits.
    Card card = otp ? otpCard(digits) : Card(1);
    OTPResponseDialog d(nullptr, card, "Bank", "bob", fieldsOf("EID:e;LID:l;UID:bob;CHF:A:" + b64("Code") + ","));
    d.show();
    QVERIFY(QTest::qWaitForWindowExposed(&d));
    // Without typing, UserInput_0 stays empty and the "Code" field triggers the input-required
    // refusal.
    if (typeInput)
        QTest::keyClicks(d.findChild<QLineEdit*>(QStringLiteral("UserInput_0")), "abc");
    // The clipboard is seeded so that the check below proves a refusal writes nothing to it.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    d.computeResponse();
    // Exactly one message per refusal, taken from the recording prompter.
    QCOMPARE(prompter.messages, QStringList{message});
    QVERIFY(d.response().isEmpty());
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
    QVERIFY(d.isVisible());
}

QTEST_MAIN(TestOTPResponseDialog)
#include "test_otpresponsedialog.moc"
