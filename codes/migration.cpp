/*
 * Reads an authenticator export. payload extracts and Base64-decodes the data parameter, and
 * readPayload walks the protocol-buffer bytes with WireReader, decoding each account message
 * through readAccount. accountMap then turns each account into the map a Key URI would give. read
 * chains payload and readPayload and stops at the first result other than Ok, and message turns a
 * result into text for the user.
 */
#include "codes/migration.h"

#include <QUrl>
#include <QUrlQuery>

namespace {

// Protocol-buffer wire types.
enum WireType { Varint = 0, Fixed64 = 1, LengthDelimited = 2, Fixed32 = 5 };

// A forward-only reader over one message; every read checks the bounds.
class WireReader
{
public:
    // size must not be negative; every read stays within data and data + size.
    WireReader(const char* data, int size) : m_p(reinterpret_cast<const unsigned char*>(data)), m_end(m_p + size) {}

    bool atEnd() const { return m_p == m_end; }

    // Seven bits per byte, least significant group first; example: the bytes 0x96 0x01 give 0x16 |
    // 1 << 7 = 150. A tenth byte that still has its continuation bit set fails the read.
    bool varint(quint64* value)
    {
        quint64 v = 0;
        for (int shift = 0; shift < 64; shift += 7) {
            if (m_p == m_end)
                return false;
            const unsigned char b = *m_p++;
            v |= quint64(b & 0x7F) << shift;
            if (!(b & 0x80)) {
                *value = v;
                return true;
            }
        }
        return false; // more than ten bytes
    }

    // The length prefix is checked against the bytes left, so n also fits in int before the copy.
    bool bytes(QByteArray* out)
    {
        quint64 n = 0;
        if (!varint(&n) || n > quint64(m_end - m_p))
            return false;
        *out = QByteArray(reinterpret_cast<const char*>(m_p), int(n));
        m_p += n;
        return true;
    }

    // Used only for fields the reader does not know; groups (wire types 3 and 4) and types 6 and 7
    // fail the message.
    bool skip(int wireType)
    {
        quint64 ignored = 0;
        QByteArray skipped;
        switch (wireType) {
        case Varint:
            return varint(&ignored);
        case Fixed64:
            return advance(8);
        case LengthDelimited:
            return bytes(&skipped);
        case Fixed32:
            return advance(4);
        default:
            return false; // groups and reserved types are not used by this format
        }
    }

private:
    bool advance(int n)
    {
        if (m_end - m_p < n)
            return false;
        m_p += n;
        return true;
    }

    const unsigned char* m_p;
    const unsigned char* m_end;
};

struct Account
{
    QByteArray secret;
    QString name;
    QString issuer;
    quint64 algorithm = 0;
    quint64 digits = 0;
    quint64 type = 0;
    quint64 counter = 0;
};

bool readAccount(const QByteArray& message, Account* a)
{
    WireReader r(message.constData(), message.size());
    while (!r.atEnd()) {
        quint64 tag = 0;
        if (!r.varint(&tag))
            return false;
        // The field number comes from the upper bits and the wire type from the low three; field 1
        // with type 2 is the tag 0x0A.
        const int field = int(tag >> 3);
        const int wire = int(tag & 7);
        QByteArray text;
        bool ok = true;
        switch (field) {
        case 1:
            // A known field with the wrong wire type fails the account, as does field 0 below. A
            // repeated field overwrites the earlier value.
            ok = wire == LengthDelimited && r.bytes(&a->secret);
            break;
        case 2:
            ok = wire == LengthDelimited && r.bytes(&text);
            a->name = QString::fromUtf8(text);
            break;
        case 3:
            ok = wire == LengthDelimited && r.bytes(&text);
            a->issuer = QString::fromUtf8(text);
            break;
        case 4:
            ok = wire == Varint && r.varint(&a->algorithm);
            break;
        case 5:
            ok = wire == Varint && r.varint(&a->digits);
            break;
        case 6:
            ok = wire == Varint && r.varint(&a->type);
            break;
        case 7:
            ok = wire == Varint && r.varint(&a->counter);
            break;
        default:
            // Fields a newer exporter adds are skipped, as the wire format intends.
            ok = field > 0 && r.skip(wire);
            break;
        }
        if (!ok)
            return false;
    }
    return true;
}

QString algorithmName(quint64 algorithm)
{
    switch (algorithm) {
    // Values above 4 stay visible as "unknown (n)" rather than falling back to SHA1.
    case 0: // unspecified: the common default
    case 1:
        return QStringLiteral("SHA1");
    case 2:
        return QStringLiteral("SHA256");
    case 3:
        return QStringLiteral("SHA512");
    case 4:
        return QStringLiteral("MD5");
    default:
        return QStringLiteral("unknown (%1)").arg(algorithm);
    }
}

// The map parseKeyUri gives for this account's Key URI: names keep their inner
// spaces and lose those at their ends.
QMap<QString, QString> accountMap(const Account& a)
{
    QMap<QString, QString> map;
    const QString label = a.name;
    // Example: name "ACME:jane" with no issuer field gives user "jane" and issuer "ACME". A
    // non-empty issuer field wins over the label's prefix, and a colon at position 0 yields no
    // issuer.
    const int colon = label.lastIndexOf(QLatin1Char(':'));
    map.insert(QStringLiteral("user"), (colon < 0 ? label : label.mid(colon + 1)).trimmed());
    QString issuer = a.issuer.trimmed();
    if (issuer.isEmpty() && colon > 0)
        issuer = label.left(colon).trimmed();
    if (!issuer.isEmpty())
        map.insert(QStringLiteral("issuer"), issuer);
    // Type 1 is HOTP, and only then is a counter written. Every other type, 0 included, becomes
    // totp, and types other than 1 and 2 are also recorded under "type".
    map.insert(QStringLiteral("protocol"), a.type == 1 ? QStringLiteral("hotp") : QStringLiteral("totp"));
    if (a.type == 1)
        map.insert(QStringLiteral("counter"), QString::number(a.counter));
    // Written in Base32 so importKeyUri can pass it through base32ToHex like any Key URI secret.
    map.insert(QStringLiteral("secret"), MigrationReader::base32(a.secret));
    map.insert(QStringLiteral("algorithm"), algorithmName(a.algorithm));
    // 0 unspecified and 1 mean six digits, 2 eight; anything else is passed on as
    // it is so the import refuses it.
    map.insert(QStringLiteral("digits"), a.digits == 2   ? QStringLiteral("8")
                                         : a.digits <= 1 ? QStringLiteral("6")
                                                         : QStringLiteral("0"));
    if (a.type != 1 && a.type != 2)
        map.insert(QStringLiteral("type"), QString::number(a.type));
    return map;
}

} // namespace

QString MigrationReader::base32(const QByteArray& bytes)
{
    // Five bits per output character are taken from the top of the buffered bits. Example: the
    // byte 0xFF gives 11111, which is "7", and the leftover 111 padded to 11100, which is "4", so
    // the result is "74". Only the low bits of buffer are read, so the high bits lost to the shift
    // do no harm.
    static const char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ234567";
    QString out;
    out.reserve((bytes.size() * 8 + 4) / 5);
    quint32 buffer = 0;
    int bits = 0;
    for (const char c : bytes) {
        buffer = (buffer << 8) | quint8(c);
        bits += 8;
        while (bits >= 5) {
            out += QLatin1Char(alphabet[(buffer >> (bits - 5)) & 31]);
            bits -= 5;
        }
    }
    if (bits > 0)
        out += QLatin1Char(alphabet[(buffer << (5 - bits)) & 31]);
    return out;
}

QByteArray MigrationReader::payload(const QString& text, int* result)
{
    const QString t = text.trimmed();
    // The length is checked after trimming, before any search.
    if (t.size() > kMaxMigrationText) {
        *result = TooLong;
        return QByteArray();
    }
    const int at = t.indexOf(QLatin1String(kMigrationScheme), 0, Qt::CaseInsensitive);
    // The first "?" after the scheme starts the query; if several "data=" parameters appear, the
    // loop below keeps the last one.
    const int question = at < 0 ? -1 : t.indexOf(QLatin1Char('?'), at);
    if (question < 0) {
        *result = NotMigration;
        return QByteArray();
    }
    // The query by hand: QUrlQuery would turn "+" of the Base64 into a space.
    QString data;
    bool found = false;
    for (const QString& part : t.mid(question + 1).split(QLatin1Char('&'))) {
        if (part.startsWith(QLatin1String("data="), Qt::CaseInsensitive)) {
            data = part.mid(5);
            found = true;
        }
    }
    if (!found || data.isEmpty()) {
        *result = NotMigration;
        return QByteArray();
    }
    // After percent-decoding, spaces are dropped and the URL-safe "-" and "_" are mapped to "+"
    // and "/", so either alphabet decodes. Any other stray character aborts decoding as BadBase64.
    data = QUrl::fromPercentEncoding(data.toLatin1());
    data.remove(QLatin1Char(' '));
    // Some exporters use the URL-safe alphabet.
    data.replace(QLatin1Char('-'), QLatin1Char('+'));
    data.replace(QLatin1Char('_'), QLatin1Char('/'));
    const auto decoded = QByteArray::fromBase64Encoding(data.toLatin1(), QByteArray::Base64Encoding |
                                                                             QByteArray::AbortOnBase64DecodingErrors);
    // A payload that decodes to nothing also counts as BadBase64.
    if (decoded.decodingStatus != QByteArray::Base64DecodingStatus::Ok || decoded.decoded.isEmpty()) {
        *result = BadBase64;
        return QByteArray();
    }
    *result = Ok;
    return decoded.decoded;
}

int MigrationReader::readPayload(const QByteArray& bytes, QVector<QMap<QString, QString>>* accounts)
{
    QVector<QMap<QString, QString>> found;
    WireReader r(bytes.constData(), bytes.size());
    while (!r.atEnd()) {
        quint64 tag = 0;
        if (!r.varint(&tag))
            return Damaged;
        const int field = int(tag >> 3);
        const int wire = int(tag & 7);
        // Each field 1 is one account message. The limit is checked before the message is parsed,
        // so a 1001st account fails the whole read with TooManyAccounts and leaves *accounts
        // untouched.
        if (field == 1) {
            QByteArray message;
            if (wire != LengthDelimited || !r.bytes(&message))
                return Damaged;
            if (found.size() >= kMaxMigrationAccounts)
                return TooManyAccounts;
            Account a;
            if (!readAccount(message, &a))
                return Damaged;
            found.append(accountMap(a));
        } else if (field <= 0 || !r.skip(wire)) {
            // Version and batch fields say nothing the import needs.
            return Damaged;
        }
    }
    // An empty payload, or one holding only other fields, is NoAccounts; *accounts is written only
    // on Ok.
    if (found.isEmpty())
        return NoAccounts;
    *accounts = found;
    return Ok;
}

int MigrationReader::read(const QString& text, QVector<QMap<QString, QString>>* accounts)
{
    int result = Ok;
    const QByteArray bytes = payload(text, &result);
    if (result != Ok)
        return result;
    return readPayload(bytes, accounts);
}

QString MigrationReader::accountName(const QMap<QString, QString>& account)
{
    const QString issuer = account.value(QStringLiteral("issuer"));
    const QString user = account.value(QStringLiteral("user"));
    // Example: issuer "ACME" and user "jane" give "ACME: jane".
    return issuer.isEmpty() ? user : issuer + QLatin1String(": ") + user;
}

QString MigrationReader::message(int result)
{
    // NotMigration, BadBase64, Damaged and TooLong all share the damaged-or-incomplete text.
    switch (result) {
    case Ok:
        return QString();
    case TooManyAccounts:
        return tr("Authenticator export: more than %1 accounts; nothing was imported").arg(kMaxMigrationAccounts);
    case NoAccounts:
        return tr("Authenticator export: the code lists no accounts");
    default:
        return tr("Authenticator export: the code is damaged or incomplete");
    }
}
