#include "codes/keyuri.h"

#include <QStringList>
#include <QUrl>
#include <cstdlib>

#include "crypto/ucrypto.h"

bool parseKeyUri(const QString& text, QMap<QString, QString>* map)
{
    QString t = QUrl::fromPercentEncoding(QUrl::fromUserInput(text.trimmed()).toEncoded());
    t = t.trimmed().simplified();
    t.remove(QLatin1Char(' '));
    if (t.size() < 16)
        return false;
    if (t.startsWith(QLatin1String("otpauth://"), Qt::CaseInsensitive))
        t.remove(0, 10);

    QString protocol;
    if (t.contains(QLatin1String("hotp/"), Qt::CaseInsensitive))
        protocol = QStringLiteral("hotp");
    else if (t.contains(QLatin1String("totp/"), Qt::CaseInsensitive))
        protocol = QStringLiteral("totp");
    else
        return false;
    const QString marker = protocol + QLatin1Char('/');
    int at = t.lastIndexOf(marker);
    if (at < 0)
        at = t.lastIndexOf(marker, -1, Qt::CaseInsensitive);
    t = t.mid(at + marker.size());

    const int question = t.lastIndexOf(QLatin1Char('?'));
    if (question < 0)
        return false;
    const QString label = t.left(question);
    const QString query = t.mid(question + 1);
    const int colon = label.lastIndexOf(QLatin1Char(':'));
    const QString user = colon < 0 ? label : label.mid(colon + 1);
    const QString issuer = colon < 0 ? QString() : label.left(colon);
    if (user.isEmpty())
        return false;

    QMap<QString, QString> result;
    result.insert(QStringLiteral("protocol"), protocol);
    result.insert(QStringLiteral("user"), user);
    if (!issuer.isEmpty())
        result.insert(QStringLiteral("issuer"), issuer);
    const QStringList params = query.split(QLatin1Char('&'), Qt::SkipEmptyParts);
    for (const QString& p : params) {
        const QStringList kv = p.split(QLatin1Char('='), Qt::SkipEmptyParts);
        if (kv.size() < 2)
            return false;
        result.insert(kv.at(0).toLower(), kv.at(1));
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
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(out), static_cast<int>(n));
    if (hex)
        *hex = QString::fromLatin1(bytes.toHex()).toUpper();
    uc_cleanse(out, n);
    std::free(out);
    return 0;
}
