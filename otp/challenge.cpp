/*
 * Checks a challenge code's SHA-256 tag, splits its body into keyed items and parses each CHF item
 * into a ChallengeField. challengeResponseString then rebuilds those fields, with the user's
 * inputs placed in A and N fields, into the string a response password is computed over. S and H
 * fields keep their raw value as received, so the rebuilt string repeats the server's own
 * encoding.
 */
#include "otp/challenge.h"

#include <QByteArray>

#include "crypto/cryptobytes.h"
#include "otp/sqitems.h"

namespace {

const QString kChallengeKinds = QStringLiteral("ANSH");

} // namespace

QString decodeChallengeBase64(const QString& text)
{
    if (!isValidBase64(text))
        return QString();
    QByteArray bytes = QByteArray::fromBase64(text.toLatin1());
    const int zero = bytes.indexOf('\0');
    if (zero >= 0)
        bytes.truncate(zero);
    return QString::fromUtf8(bytes);
}

bool ChallengeField::parse(const QString& fieldText)
{
    // simplified() trims and collapses inner whitespace; the prefix is compared without case and
    // the kind is upper-cased.
    const QString text = fieldText.simplified();
    if (text.size() < 5 || text.left(4).compare(QLatin1String("CHF:"), Qt::CaseInsensitive) != 0)
        return false;
    const QChar k = text.at(4).toUpper();
    if (!kChallengeKinds.contains(k))
        return false;
    // From index 6, past "CHF:", the kind and one separator character, the rest must split into
    // exactly label and value, empty parts kept: "CHF:S:a,b,c" fails.
    const QStringList parts = text.mid(6).split(QLatin1Char(','), Qt::KeepEmptyParts);
    if (parts.size() != 2)
        return false;
    const QString& rl = parts.at(0);
    const QString& rv = parts.at(1);
    QString l;
    // Label or value may be empty, not both; a label that is given must decode to non-empty text.
    if (rl.isEmpty()) {
        if (rv.isEmpty())
            return false;
    } else {
        l = decodeChallengeBase64(rl);
        if (l.isEmpty())
            return false;
    }
    // The members change only here, after every check has passed.
    kind = k;
    rawLabel = rl;
    label = l;
    rawValue = rv;
    // A value that fails to decode leaves value empty without failing the parse.
    value = rv.isEmpty() ? QString() : decodeChallengeBase64(rv);
    failed = false;
    return true;
}

QString verifyChallenge(const QString& text)
{
    const int last = text.lastIndexOf(QLatin1Char(';'));
    if (text.size() < 32 || last < 8)
        return QString();
    const QString body = text.left(last);
    const QByteArray digest = sha256Bytes(body.toUtf8());
    if (digest.isEmpty())
        return QString();
    // The tag must match exactly, Base64 padding included.
    if (text.mid(last + 1) != QString::fromLatin1(digest.toBase64()))
        return QString();
    return body;
}

bool prepareChallenge(const QString& text, PreparedChallenge* out)
{
    if (text.trimmed().size() < 8)
        return false;
    const QString body = verifyChallenge(text);
    if (body.size() < 8)
        return false;
    const QList<QStringList> items = splitSQItems(body);
    PreparedChallenge result;
    result.items = sqItemMap(items);
    if (!hasRequiredSQKeys(result.items, {QStringLiteral("EID"), QStringLiteral("LID"), QStringLiteral("UID")}))
        return false;
    for (const QStringList& parts : items) {
        // Any item whose first part contains "CHF", not only one that starts with it, is taken as
        // a field; one bad field fails the whole code.
        if (!parts.at(0).contains(QLatin1String("CHF")) || parts.size() < 2)
            continue;
        ChallengeField field;
        if (!field.parse(parts.join(QLatin1Char(':'))))
            return false;
        result.fields.append(field);
    }
    if (out)
        *out = result;
    return true;
}

QString challengeResponseString(const QList<ChallengeField>& fields, const QStringList& inputs, int* missingField)
{
    QString response;
    for (int i = 0; i < fields.size(); ++i) {
        const ChallengeField& f = fields.at(i);
        QString v;
        if (f.needsInput()) {
            const QString input = i < inputs.size() ? inputs.at(i) : QString();
            if (input.isEmpty()) {
                if (missingField)
                    *missingField = i;
                return QString();
            }
            // Inputs go out as Base64 of their UTF-8 bytes: a field N with raw label R and input
            // 42 adds "CHF:N:R,NDI=;".
            v = QString::fromLatin1(input.toUtf8().toBase64());
        } else {
            v = f.rawValue;
        }
        response +=
            QLatin1String("CHF:") + f.kind + QLatin1Char(':') + f.rawLabel + QLatin1Char(',') + v + QLatin1Char(';');
    }
    return response;
}
