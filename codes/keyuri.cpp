/*
 * Parses an otpauth Key URI into a map of its label and query parts, and converts its Base32
 * secret to hexadecimal. parseKeyUri splits the raw text first and percent-decodes each piece
 * afterwards. base32ToHex hands the decoding to the ucrypto library and wipes the decoded buffer
 * before freeing it.
 */
#include "codes/keyuri.h"

#include <QRegularExpression>
#include <QStringList>
#include <QUrl>
#include <cstdlib>

#include "crypto/ucrypto.h"

namespace {

QString percentDecoded(const QString& raw)
{
    return QUrl::fromPercentEncoding(raw.toUtf8());
}

// Where the label divides issuer and account name: the last ":" as typed, else
// the last encoded one. -1 when there is none; *width is the separator's length.
int labelSeparator(const QString& label, int* width)
{
    // A literal ":" wins over any "%3A", even one further along the label.
    int at = label.lastIndexOf(QLatin1Char(':'));
    *width = 1;
    if (at < 0) {
        at = label.lastIndexOf(QLatin1String("%3A"), -1, Qt::CaseInsensitive);
        *width = 3;
    }
    return at;
}

} // namespace

bool parseKeyUri(const QString& text, QMap<QString, QString>* map)
{
    // Split the text as given, then decode each piece: an encoded "&", "?", ":"
    // or "=" belongs to the value it is in.
    QString t = text.trimmed();
    // The scheme is optional and matched in any case; text without it is parsed the same way.
    if (t.size() < 16)
        return false;
    if (t.startsWith(QLatin1String("otpauth://"), Qt::CaseInsensitive))
        t.remove(0, 10);
    const int question = t.indexOf(QLatin1Char('?'));
    if (question < 0)
        return false;
    QString path = t.left(question);
    const QString query = t.mid(question + 1);

    QString protocol;
    if (path.contains(QLatin1String("hotp/"), Qt::CaseInsensitive))
        protocol = QStringLiteral("hotp");
    else if (path.contains(QLatin1String("totp/"), Qt::CaseInsensitive))
        protocol = QStringLiteral("totp");
    else
        return false;
    const QString marker = protocol + QLatin1Char('/');
    // The exact-case marker is tried before the case-insensitive one. Example: the label
    // "ACME%3Ajane%20doe" has no literal colon, so the "%3A" at index 4 splits it into issuer
    // "ACME" and user "jane doe".
    int at = path.lastIndexOf(marker);
    if (at < 0)
        at = path.lastIndexOf(marker, -1, Qt::CaseInsensitive);
    const QString label = path.mid(at + marker.size());

    int width = 0;
    const int separator = labelSeparator(label, &width);
    const QString user = percentDecoded(separator < 0 ? label : label.mid(separator + width)).trimmed();
    const QString issuer = separator < 0 ? QString() : percentDecoded(label.left(separator)).trimmed();
    if (user.isEmpty())
        return false;

    QMap<QString, QString> result;
    result.insert(QStringLiteral("protocol"), protocol);
    result.insert(QStringLiteral("user"), user);
    if (!issuer.isEmpty())
        result.insert(QStringLiteral("issuer"), issuer);
    // Empty pieces from "&&" are skipped, but a piece without "=" or with an empty name or value
    // rejects the URI. A later parameter replaces an earlier one of the same name, and a query
    // "issuer" replaces the one taken from the label.
    const QStringList params = query.split(QLatin1Char('&'), Qt::SkipEmptyParts);
    for (const QString& p : params) {
        const int equals = p.indexOf(QLatin1Char('='));
        if (equals < 0)
            return false;
        const QString name = percentDecoded(p.left(equals)).trimmed().toLower();
        QString value = percentDecoded(p.mid(equals + 1));
        // Secrets are often shown in groups of four: the spaces are no part of them.
        if (name == QLatin1String("secret"))
            value.remove(QRegularExpression(QStringLiteral("\\s")));
        else
            value = value.trimmed();
        if (name.isEmpty() || value.isEmpty())
            return false;
        result.insert(name, value);
    }
    if (!result.contains(QStringLiteral("secret")))
        return false;
    if (!result.contains(QStringLiteral("digits")))
        result.insert(QStringLiteral("digits"), QStringLiteral("6"));
    if (!result.contains(QStringLiteral("algorithm")))
        result.insert(QStringLiteral("algorithm"), QStringLiteral("SHA1"));
    if (map)
        *map = result;
    return true;
}

int base32ToHex(const QString& text, QString* hex)
{
    const QByteArray latin = text.toLatin1();
    if (latin.isEmpty() || static_cast<size_t>(latin.size()) > UC_MAX_LEN)
        return 3;
    unsigned char* out = nullptr;
    size_t n = 0;
    if (uc_base32_decode(latin.constData(), latin.size(), &out, &n) != UC_OK)
        return 5;
    if (!out || n == 0) {
        std::free(out);
        return 7;
    }
    // fromRawData does not copy, so the hex text must be built before the buffer is wiped and
    // freed below.
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(out), static_cast<int>(n));
    if (hex)
        *hex = QString::fromLatin1(bytes.toHex()).toUpper();
    uc_cleanse(out, n);
    std::free(out);
    return 0;
}
