/*
 * Checks the text pasted into the code dialog with one validator per code kind, each returning a
 * CodeCheck. refuse() gives a result that keeps the dialog open with a translated message,
 * accept() one that closes it as successful, and the validators add the parsed fields. Enrollment
 * codes are also decrypted here, with a key derived from their password and a digest check. Key
 * URIs and the accounts of a migration export go through the same checkKeyUriMap.
 */
#include "codes/codecheck.h"

#include <QCoreApplication>

#include "codes/keyuri.h"
#include "codes/migration.h"
#include "codes/sqfields.h"
#include "crypto/cryptobytes.h"

namespace {

// Shown by the SQCodeDialog: translated in its context.
struct SQCodeDialogText
{
    // Gives tr() the SQCodeDialog context, so these texts are translated together with that
    // dialog's.
    Q_DECLARE_TR_FUNCTIONS(SQCodeDialog)
};

// text must be a literal marked with QT_TRANSLATE_NOOP in that context so tr() finds its
// translation; the result keeps close false and failed true.
CodeCheck refuse(const char* text)
{
    CodeCheck c;
    c.message = SQCodeDialogText::tr(text);
    return c;
}

CodeCheck accept()
{
    CodeCheck c;
    c.close = true;
    c.failed = false;
    return c;
}

CodeCheck checkAuthentication(const QString& input)
{
    // simplified() trims and collapses inner runs of whitespace, line breaks included, to single
    // spaces before the length check.
    const QString text = input.simplified();
    if (text.isEmpty())
        return refuse(
            QT_TRANSLATE_NOOP("SQCodeDialog", "Please paste the authentication code (or drag&drop its image)"));
    if (text.size() < 6)
        return refuse(QT_TRANSLATE_NOOP("SQCodeDialog", "Authentication code is wrong or incomplete"));
    QMap<QString, QString> fields;
    if (!parseSQFields(text.toUtf8(), CodeKind::Authentication, &fields))
        return refuse(QT_TRANSLATE_NOOP("SQCodeDialog", "Invalid authentication code"));
    CodeCheck c = accept();
    c.sqFields = fields;
    return c;
}

CodeCheck checkChallenge(const QString& input)
{
    const QString text = input.trimmed().simplified();
    if (text.isEmpty())
        return refuse(QT_TRANSLATE_NOOP("SQCodeDialog", "Please paste challenge code (or drag&drop its image)"));
    // Needs at least 32 characters and the challenge marker in any letter case; prepareChallenge
    // then does the full parse.
    if (text.size() < 32 || !text.contains(QLatin1String("SQ:0500;"), Qt::CaseInsensitive))
        return refuse(QT_TRANSLATE_NOOP("SQCodeDialog", "Challenge code is wrong or incomplete"));
    PreparedChallenge challenge;
    if (!prepareChallenge(text, &challenge))
        return refuse(QT_TRANSLATE_NOOP("SQCodeDialog", "Invalid challenge code"));
    CodeCheck c = accept();
    c.sqFields = challenge.items;
    c.challenge = challenge;
    return c;
}

CodeCheck checkEnrollment(const QString& input, const QString& passwordInput)
{
    const QString text = input.simplified();
    if (text.isEmpty())
        return refuse(QT_TRANSLATE_NOOP("SQCodeDialog", "Please paste the enrollment code (or drag&drop its image)"));
    if (text.size() < 42)
        return refuse(QT_TRANSLATE_NOOP("SQCodeDialog", "Enrollment code is wrong or incomplete"));
    // The last marker counts, and the payload is everything after its 8 characters.
    const int marker = text.lastIndexOf(QLatin1String("SQ:0200;"), -1, Qt::CaseInsensitive);
    const QString payload = text.mid(marker + 8);
    if (marker < 0 || !isValidBase64(payload))
        return refuse(QT_TRANSLATE_NOOP("SQCodeDialog", "Enrollment code is wrong or incomplete"));
    QString password = passwordInput.simplified();
    if (password.isEmpty())
        return refuse(QT_TRANSLATE_NOOP("SQCodeDialog", "Please insert the enrollment password"));
    const QByteArray bytes = QByteArray::fromBase64(payload.toLatin1());
    // Refusals after the password is copied overwrite it first.
    if (bytes.size() < 6) {
        password.fill(QLatin1Char('\0'));
        return refuse(QT_TRANSLATE_NOOP("SQCodeDialog", "Enrollment code is wrong or incomplete"));
    }
    QByteArray passwordBytes = code32Decode(password);
    password.fill(QLatin1Char('\0'));
    if (passwordBytes.isEmpty())
        return refuse(QT_TRANSLATE_NOOP("SQCodeDialog", "Wrong password"));
    // The decryption key is the SHA-256 of the decoded password bytes, which are wiped at once.
    QByteArray key = sha256Bytes(passwordBytes);
    wipeBytes(passwordBytes);

    // The last 64 bytes hold the encrypted digest and the rest the encrypted body. For example,
    // 200 bytes give a 136-byte body and a 64-byte tail, while 40 bytes give an empty body and all
    // 40 as the tail.
    const QByteArray body = bytes.left(qMax(0, bytes.size() - 64));
    const QByteArray tail = bytes.right(qMin(64, bytes.size()));
    // An empty result is taken as a failed decryption.
    QByteArray plain = decryptBytes(body, key);
    if (plain.isEmpty()) {
        wipeBytes(key);
        return refuse(QT_TRANSLATE_NOOP("SQCodeDialog", "Unsuccessful decoding: please check password"));
    }
    const QByteArray digest = decryptBytes(tail, key);
    wipeBytes(key);
    if (digest.isEmpty()) {
        wipeBytes(plain);
        return refuse(QT_TRANSLATE_NOOP("SQCodeDialog", "Unsuccessful decoding: please check enrollment code"));
    }
    // The plaintext ends at its first zero byte; only that part is hashed, and it must equal the
    // decrypted digest.
    const int zero = plain.indexOf('\0');
    if (zero >= 0)
        plain.truncate(zero);
    if (plain.isEmpty() || sha256Bytes(plain) != digest) {
        wipeBytes(plain);
        return refuse(
            QT_TRANSLATE_NOOP("SQCodeDialog", "Unsuccessful decoding: please check enrollment code and password"));
    }
    QMap<QString, QString> fields;
    // The plaintext is wiped whether or not it parses.
    const bool ok = parseSQFields(plain, CodeKind::Enrollment, &fields);
    wipeBytes(plain);
    if (!ok)
        return refuse(QT_TRANSLATE_NOOP("SQCodeDialog", "Invalid enrollment code"));
    CodeCheck c = accept();
    c.sqFields = fields;
    return c;
}

CodeCheck checkKeyUri(const QString& input)
{
    const QString text = input.trimmed().simplified();
    if (text.isEmpty())
        return refuse(QT_TRANSLATE_NOOP("SQCodeDialog", "Please paste QRCode content (or drag&drop its image)"));
    if (text.size() < 16 || !text.contains(QLatin1String("otpauth://"), Qt::CaseInsensitive))
        return refuse(QT_TRANSLATE_NOOP("SQCodeDialog", "Code content is wrong or incomplete"));
    QMap<QString, QString> map;
    if (!parseKeyUri(text, &map))
        return refuse(QT_TRANSLATE_NOOP("SQCodeDialog", "OTP authenticator: incorrect Key URI Format"));
    return checkKeyUriMap(map);
}

CodeCheck checkMigration(const QString& input)
{
    // Only trimmed, so inner whitespace reaches MigrationReader unchanged.
    const QString text = input.trimmed();
    if (text.isEmpty())
        return refuse(QT_TRANSLATE_NOOP("SQCodeDialog", "Please paste QRCode content (or drag&drop its image)"));
    QVector<QMap<QString, QString>> accounts;
    const int rc = MigrationReader::read(text, &accounts);
    // The reader's own message is shown and the dialog stays open.
    if (rc != MigrationReader::Ok) {
        CodeCheck c;
        c.message = MigrationReader::message(rc);
        return c;
    }
    CodeCheck c = accept();
    c.accounts = accounts;
    return c;
}

} // namespace

// A missing algorithm or period is accepted. The algorithm is compared upper-cased, so "sha1"
// passes. The period is checked only for "totp", and a non-number reads as 0 and is refused. Both
// refusals set close, so the dialog closes with the message while failed stays true.
CodeCheck checkKeyUriMap(const QMap<QString, QString>& map)
{
    const auto algorithm = map.constFind(QStringLiteral("algorithm"));
    if (algorithm != map.constEnd() && algorithm.value().toUpper() != QLatin1String("SHA1")) {
        CodeCheck c = refuse(QT_TRANSLATE_NOOP("SQCodeDialog", "OTP authenticator: unsupported algorithm "));
        c.message += algorithm.value() + supportContactSentence();
        c.close = true;
        return c;
    }
    const auto period = map.constFind(QStringLiteral("period"));
    if (map.value(QStringLiteral("protocol")) == QLatin1String("totp") && period != map.constEnd() &&
        period.value().toInt() != 30) {
        CodeCheck c = refuse(QT_TRANSLATE_NOOP("SQCodeDialog", "OTP authenticator: unsupported TOTP period "));
        c.message += QString::number(period.value().toInt()) + supportContactSentence();
        c.close = true;
        return c;
    }
    CodeCheck c = accept();
    c.keyUri = map;
    return c;
}

// Checks in order: a missing user or secret, then any "type" entry, then checkKeyUriMap. Only a
// failed result is prefixed with MigrationReader::accountName and ": ".
CodeCheck checkMigrationAccount(const QMap<QString, QString>& account)
{
    CodeCheck c;
    if (account.value(QStringLiteral("user")).isEmpty() || account.value(QStringLiteral("secret")).isEmpty()) {
        // What parseKeyUri refuses in a Key URI: no account name, no secret.
        c = refuse(QT_TRANSLATE_NOOP("SQCodeDialog", "OTP authenticator: incorrect Key URI Format"));
        c.close = true;
    } else if (account.contains(QStringLiteral("type"))) {
        c = refuse(QT_TRANSLATE_NOOP("SQCodeDialog", "OTP authenticator: unsupported code type "));
        c.message += account.value(QStringLiteral("type"));
        c.close = true;
    } else {
        c = checkKeyUriMap(account);
    }
    if (c.failed)
        c.message = MigrationReader::accountName(account) + QLatin1String(": ") + c.message;
    return c;
}

QString supportContactSentence()
{
    // Starts with two line breaks so it stands as its own paragraph after the appended value.
    return SQCodeDialogText::tr(
        "\n\nOnly SHA1 codes with a 30-second period can be used here: please ask the support of the service "
        "that issued the code for a compatible one.");
}

// None and Other, and any value outside the cases, fall through to a result that closes with
// failed set and no message.
CodeCheck checkCode(CodeKind kind, const QString& text, const QString& password)
{
    switch (kind) {
    case CodeKind::Authentication:
        return checkAuthentication(text);
    case CodeKind::Challenge:
        return checkChallenge(text);
    case CodeKind::Enrollment:
        return checkEnrollment(text, password);
    case CodeKind::KeyUri:
        return checkKeyUri(text);
    case CodeKind::Migration:
        return checkMigration(text);
    case CodeKind::None:
    case CodeKind::Other:
        break;
    }
    CodeCheck c;
    c.close = true;
    return c;
}
