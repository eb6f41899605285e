// The code dialog's OK checks: messages for every refusal, enrollment decryption.

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QStandardPaths>
#include <QtTest>

#include "codes/codecheck.h"
#include "crypto/cryptobytes.h"

// Registers CodeKind with the meta-type system so QTest can use it as a data column.
Q_DECLARE_METATYPE(CodeKind)

namespace {

// Password used for every enrollment row; keyFor turns it into the encryption key.
const QString kPassword = QStringLiteral("KVZ7TEST9QR");
// Plain enrollment text whose field values acceptedEnrollmentFields reads back after decryption;
// it carries the same "SQ:0200;" marker that makeEnrollment puts before the Base64.
const QByteArray kPlain = "SQ:0200;EID:e-1;LID:l-1;EDE:My Bank;UID:bob;EXD:20301231;OPR:00;OLN:6;OIC:3;"
                          "SEE:3132333435363738393031323334353637383930;BKE:1;URL:portal";

QByteArray keyFor(const QString& password)
{
    // The key is the SHA-256 of the password's code32Decode bytes; the row with a lower-case,
    // spaced password expects the same key and is accepted.
    return sha256Bytes(code32Decode(password));
}

// "SQ:0200;" + Base64(encrypted plain || encrypted digest), with optional changes to the tail.
QString makeEnrollment(const QByteArray& plain, const QString& password, const QString& prefix = QString(),
                       const QByteArray& digestOverride = QByteArray(), bool breakTailPadding = false)
{
    const QByteArray key = keyFor(password);
    const QByteArray body = encryptBytes(plain, key);
    // A non-empty override replaces the SHA-256 of plain, giving a tail that decrypts correctly
    // but does not match the body; the "digest of something else" row relies on this.
    QByteArray tail = encryptBytes(digestOverride.isEmpty() ? sha256Bytes(plain) : digestOverride, key);
    // Only the tail is altered, so the body still decrypts while the digest part no longer does;
    // index 47 assumes the encrypted tail holds at least 48 bytes.
    if (breakTailPadding)
        tail[47] = static_cast<char>(tail.at(47) ^ 0x10); // the padding byte becomes zero
    // The prefix goes before the marker, so a row can check that leading text is skipped.
    return prefix + QStringLiteral("SQ:0200;") + QString::fromLatin1((body + tail).toBase64());
}

// Appends ";" and the Base64 SHA-256 of the body's UTF-8 bytes, so changing any character of the
// result after it is built breaks the hash, as the "changed character" row expects.
QString makeChallenge(const QString& items)
{
    const QString body = QStringLiteral("SQ:0500;") + items;
    return body + QLatin1Char(';') +
           QString::fromLatin1(QCryptographicHash::hash(body.toUtf8(), QCryptographicHash::Sha256).toBase64());
}

// Base32 secret shared by the key URI rows.
const QString kSecret = QStringLiteral("JBFHX9CSUMMI2IFV");

} // namespace

class TestCodeCheck : public QObject
{
    Q_OBJECT

private slots:
    // Points standard locations at test directories for the whole run.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void checks_data();
    void checks();
    void wrongPasswordIsRefused();
    void acceptedEnrollmentFields();
    void acceptedChallenge();
    void hugeInputsAreQuick_data();
    void hugeInputsAreQuick();
};

void TestCodeCheck::checks_data()
{
    QTest::addColumn<CodeKind>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("close");
    QTest::addColumn<bool>("failed");
    // For rows whose message ends in two newlines only this prefix is compared, and checks() also
    // requires the support sentence at the end.
    QTest::addColumn<QString>("message"); // the start of the message

    const auto A = CodeKind::Authentication;
    // Text of spaces only counts as empty.
    QTest::newRow("auth: empty") << A << "  "
                                 << "" << false << true
                                 << "Please paste the authentication code (or drag&drop its image)";
    QTest::newRow("auth: short") << A << "SQ:02"
                                 << "" << false << true << "Authentication code is wrong or incomplete";
    // Long enough and correctly marked, but without the LID, EDE and OTS that the good row
    // carries, so it is refused as invalid rather than incomplete.
    QTest::newRow("auth: missing keys") << A << "SQ:0201;EID:e;UID:u"
                                        << "" << false << true << "Invalid authentication code";
    QTest::newRow("auth: good") << A << "SQ:0201;EID:e;LID:l;EDE:d;UID:u;OTS:1"
                                << "" << true << false << "";

    const auto C = CodeKind::Challenge;
    const QString challenge = makeChallenge("EID:e;LID:l;UID:u;CHF:S:QW1vdW50,MTAw");
    QTest::newRow("challenge: empty") << C << ""
                                      << "" << false << true << "Please paste challenge code (or drag&drop its image)";
    QTest::newRow("challenge: short") << C << "SQ:0500;EID:e;LID:l;UID:u"
                                      << "" << false << true << "Challenge code is wrong or incomplete";
    // The marker is changed after the hash was computed, and the message is the one for incomplete
    // codes.
    QTest::newRow("challenge: no marker") << C << QString(challenge).replace("SQ:0500;", "SQ:0501;") << "" << false
                                          << true << "Challenge code is wrong or incomplete";
    // Same length and marker, but one changed character no longer matches the appended hash.
    QTest::newRow("challenge: changed character")
        << C << QString(challenge).replace("EID:e", "EID:f") << "" << false << true << "Invalid challenge code";
    // Hash is correct for this body, yet UID is missing, so the refusal comes from the content.
    QTest::newRow("challenge: no UID") << C << makeChallenge("EID:e;LID:l;CHF:S:QW1vdW50,MTAw") << "" << false << true
                                       << "Invalid challenge code";
    QTest::newRow("challenge: good") << C << challenge << "" << true << false << "";

    const auto E = CodeKind::Enrollment;
    const QString enrollment = makeEnrollment(kPlain, kPassword);
    QTest::newRow("enroll: empty") << E << "" << kPassword << false << true
                                   << "Please paste the enrollment code (or drag&drop its image)";
    QTest::newRow("enroll: short") << E << "SQ:0200;QUJDREVG" << kPassword << false << true
                                   << "Enrollment code is wrong or incomplete";
    // The prefix is eight characters, so index 20 falls inside the Base64 part, and '$' is not a
    // Base64 character.
    QTest::newRow("enroll: not Base64") << E << QString(enrollment).insert(20, QLatin1Char('$')) << kPassword << false
                                        << true << "Enrollment code is wrong or incomplete";
    // A password of spaces only counts as missing.
    QTest::newRow("enroll: no password") << E << enrollment << "   " << false << true
                                         << "Please insert the enrollment password";
    // The text is long enough, but four Base64 characters give only 3 bytes, under the 6 the row
    // name requires.
    QTest::newRow("enroll: under 6 bytes") << E << QString(40, QLatin1Char('x')) + "SQ:0200;QUJD" << kPassword << false
                                           << true << "Enrollment code is wrong or incomplete";
    // This password is refused with "Wrong password" before any decryption is reported.
    QTest::newRow("enroll: password outside the alphabet")
        << E << enrollment << "OIL0" << false << true << "Wrong password";
    // Dropping four Base64 characters removes 3 bytes from the end, and the message points at the
    // password.
    QTest::newRow("enroll: truncated Base64") << E << enrollment.left(enrollment.size() - 4) << kPassword << false
                                              << true << "Unsuccessful decoding: please check password";
    QTest::newRow("enroll: digest undecodable")
        << E << makeEnrollment(kPlain, kPassword, QString(), QByteArray(), true) << kPassword << false << true
        << "Unsuccessful decoding: please check enrollment code";
    QTest::newRow("enroll: digest of something else")
        << E << makeEnrollment(kPlain, kPassword, QString(), sha256Bytes("other")) << kPassword << false << true
        << "Unsuccessful decoding: please check enrollment code and password";
    // Decrypts and its digest matches, but SEE is absent.
    QTest::newRow("enroll: missing SEE")
        << E << makeEnrollment("SQ:0200;EID:e;LID:l;EDE:d;UID:u;EXD:20301231;OPR:00;OLN:6;OIC:0", kPassword)
        << kPassword << false << true << "Invalid enrollment code";
    QTest::newRow("enroll: good") << E << enrollment << kPassword << true << false << "";
    QTest::newRow("enroll: leading text and spaced password") << E << makeEnrollment(kPlain, kPassword, "Your code: ")
                                                              << " " + kPassword.toLower() + " " << true << false << "";

    const auto K = CodeKind::KeyUri;
    QTest::newRow("uri: empty") << K << ""
                                << "" << false << true << "Please paste QRCode content (or drag&drop its image)";
    QTest::newRow("uri: short") << K << "otpauth://t/a"
                                << "" << false << true << "Code content is wrong or incomplete";
    QTest::newRow("uri: bad format") << K << "otpauth://totp/Svc:bob?issuer=Svc"
                                     << "" << false << true << "OTP authenticator: incorrect Key URI Format";
    // close and failed are both true: the dialog closes while reporting the unsupported algorithm.
    QTest::newRow("uri: SHA256") << K << "otpauth://totp/Svc:bob?secret=" + kSecret + "&algorithm=SHA256"
                                 << "" << true << true << "OTP authenticator: unsupported algorithm SHA256\n\n";
    QTest::newRow("uri: sha1 lower case") << K << "otpauth://totp/Svc:bob?secret=" + kSecret + "&algorithm=sha1"
                                          << "" << true << false << "";
    QTest::newRow("uri: period 60") << K << "otpauth://totp/Svc:bob?secret=" + kSecret + "&period=60"
                                    << "" << true << true << "OTP authenticator: unsupported TOTP period 60\n\n";
    QTest::newRow("uri: period 30") << K << "otpauth://totp/Svc:bob?secret=" + kSecret + "&period=30"
                                    << "" << true << false << "";
    QTest::newRow("uri: no period") << K << "otpauth://totp/Svc:bob?secret=" + kSecret << "" << true << false << "";
    // For hotp URIs a period of 60 is accepted, unlike the totp row above.
    QTest::newRow("uri: hotp ignores period") << K << "otpauth://hotp/Svc:bob?secret=" + kSecret + "&period=60"
                                              << "" << true << false << "";

    // None and Other both close and fail with no message.
    QTest::newRow("no kind") << CodeKind::None << "hello there"
                             << "" << true << true << "";
    QTest::newRow("other kind") << CodeKind::Other << "SQ:0700;x"
                                << "" << true << true << "";
}

void TestCodeCheck::checks()
{
    QFETCH(CodeKind, kind);
    QFETCH(QString, text);
    QFETCH(QString, password);
    QFETCH(bool, close);
    QFETCH(bool, failed);
    QFETCH(QString, message);
    const CodeCheck c = checkCode(kind, text, password);
    QCOMPARE(c.close, close);
    QCOMPARE(c.failed, failed);
    // Prefix rows are checked with startsWith plus the support sentence; every other message must
    // match exactly.
    if (message.endsWith(QLatin1String("\n\n"))) {
        // Refusals that close carry our support sentence.
        QVERIFY2(c.message.startsWith(message), qPrintable(c.message));
        QVERIFY(c.message.endsWith(supportContactSentence()));
    } else {
        QCOMPARE(c.message, message);
    }
    // Any refusal must leave both sqFields and keyUri empty.
    if (failed) {
        QVERIFY(c.sqFields.isEmpty());
        QVERIFY(c.keyUri.isEmpty());
    }
}

void TestCodeCheck::wrongPasswordIsRefused()
{
    // A wrong key may, rarely, still meet valid padding; every outcome is a decoding refusal.
    const QString code = makeEnrollment(kPlain, kPassword);
    // A near miss of the real password, an unrelated one and a two-letter one.
    for (const QString& wrong : {QStringLiteral("KVZ7TEST9QS"), QStringLiteral("ABCDEFGH"), QStringLiteral("ZZ")}) {
        const CodeCheck c = checkCode(CodeKind::Enrollment, code, wrong);
        QVERIFY(!c.close);
        QVERIFY(c.failed);
        // Each of the three decoding messages begins with this prefix, so any of them is accepted.
        QVERIFY2(c.message.startsWith(QLatin1String("Unsuccessful decoding: please check")), qPrintable(c.message));
        QVERIFY(c.sqFields.isEmpty());
    }
}

void TestCodeCheck::acceptedEnrollmentFields()
{
    const CodeCheck c = checkCode(CodeKind::Enrollment, makeEnrollment(kPlain, kPassword), kPassword);
    QVERIFY(!c.failed);
    QCOMPARE(c.sqFields.value("EDE"), QStringLiteral("My Bank"));
    QCOMPARE(c.sqFields.value("SEE"), QStringLiteral("3132333435363738393031323334353637383930"));
    QCOMPARE(c.sqFields.value("OIC"), QStringLiteral("3"));
    QCOMPARE(c.sqFields.value("BKE"), QStringLiteral("1"));
    QCOMPARE(c.sqFields.value("URL"), QStringLiteral("portal"));
}

void TestCodeCheck::acceptedChallenge()
{
    // Leading spaces and a trailing newline around a good challenge must not cause a refusal.
    const CodeCheck c =
        checkCode(CodeKind::Challenge, "  " + makeChallenge("EID:e;LID:l;UID:u;CHF:S:QW1vdW50,MTAw") + "\n");
    QVERIFY(!c.failed);
    QCOMPARE(c.challenge.fields.size(), 1);
    QCOMPARE(c.challenge.fields.at(0).value, QStringLiteral("100"));
    QCOMPARE(c.sqFields.value("UID"), QStringLiteral("u"));
}

void TestCodeCheck::hugeInputsAreQuick_data()
{
    QTest::addColumn<CodeKind>("kind");
    QTest::addColumn<QString>("text");
    // Two million characters, reused in several rows.
    const QString big(2000000, QLatin1Char('A'));
    QTest::newRow("uri with a huge secret") << CodeKind::KeyUri << "otpauth://totp/Svc:bob?secret=" + big;
    QTest::newRow("uri with a huge label") << CodeKind::KeyUri << "otpauth://totp/" + big + ":b?secret=AAAA";
    // Half a million percent signs in the label.
    QTest::newRow("uri of percent signs") << CodeKind::KeyUri << "otpauth://totp/" + QString(500000, '%') + "?a=b";
    QTest::newRow("huge authentication code") << CodeKind::Authentication << "SQ:0201;" + big;
    QTest::newRow("huge challenge") << CodeKind::Challenge << "SQ:0500;EID:" + big + ";x";
    QTest::newRow("huge enrollment") << CodeKind::Enrollment << "SQ:0200;" + big;
}

void TestCodeCheck::hugeInputsAreQuick()
{
    QFETCH(CodeKind, kind);
    QFETCH(QString, text);
    QElapsedTimer t;
    t.start();
    const CodeCheck c = checkCode(kind, text, kPassword);
    // Each input must be handled within one second; the elapsed time is printed on failure.
    QVERIFY2(t.elapsed() < 1000, qPrintable(QString::number(t.elapsed())));
    // Whatever it was, it did not turn into a usable code.
    QVERIFY(c.failed || kind == CodeKind::KeyUri);
}

QTEST_GUILESS_MAIN(TestCodeCheck)
#include "test_codecheck.moc"
