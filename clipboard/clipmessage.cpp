#include "clipboard/clipmessage.h"

#include "clipboard/armor.h"
#include "crypto/cryptobytes.h"

namespace {

// Start positions findArmorBody tries past the last character that cannot be part of
// a body, and the characters all tries may decode together. A body pasted after text
// runs into it only over a few words; trying every start of megabytes of Base64
// letters would take hours.
constexpr int kMaxBodyStarts = 4096;
constexpr qint64 kMaxBodySearch = 256 * 1024 * 1024;

QString versionLine()
{
    return QStringLiteral("Version: 1.11 Windows - ") + QLatin1String(kMessageProductTag);
}

QString withoutWhiteSpace(QString text)
{
    text.remove(QLatin1Char('\r'));
    text.remove(QLatin1Char('\n'));
    text.remove(QLatin1Char('\t'));
    text.remove(QLatin1Char(' '));
    return text;
}

bool isBodyChar(QChar c)
{
    const ushort u = c.unicode();
    return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '+' || u == '/' ||
           u == '=';
}

QByteArray messageKey(const QString& keyText)
{
    QByteArray utf8 = keyText.toUtf8();
    QByteArray key = sha256Bytes(utf8);
    wipeBytes(utf8);
    return key;
}

} // namespace

QString findArmorBody(const QString& text)
{
    QString t = withoutWhiteSpace(text);
    const int sep = t.lastIndexOf(QLatin1Char('='));
    if (sep < 2)
        return QString();
    t.truncate(sep + 5);
    // A start before a character outside the Base64 alphabet cannot decode.
    int first = 0;
    for (int i = sep - 1; i >= 0; --i) {
        if (!isBodyChar(t.at(i))) {
            first = i + 1;
            break;
        }
    }
    const int last = qMin(sep - 1, first + kMaxBodyStarts);
    qint64 budget = kMaxBodySearch;
    for (int start = first; start <= last && budget > 0; ++start) {
        // A body is whole groups of four; other starts cannot pass the checksum.
        if ((sep - start) % 4 != 0)
            continue;
        budget -= t.size() - start;
        QByteArray out;
        const QString candidate = t.mid(start);
        if (armorDecode(candidate, out) == ArmorOk && !out.isEmpty()) {
            wipeBytes(out);
            return candidate;
        }
    }
    return QString();
}

bool isValidArmorBody(const QString& body)
{
    if (body.size() < 48 || body.size() % 4 != 1 || body.lastIndexOf(QLatin1Char('=')) < 42)
        return false;
    QByteArray out;
    const bool ok = armorDecode(body, out) == ArmorOk && out.size() >= 32;
    wipeBytes(out);
    return ok;
}

QString breakArmorBody(const QString& body)
{
    if (body.size() <= kArmorLineLength)
        return body;
    // Every line 76 characters and "\r\n"; a body that fills its last line ends with one too.
    QString t;
    t.reserve(body.size() + (body.size() / kArmorLineLength + 1) * 2);
    for (int i = 0; i < body.size(); i += kArmorLineLength) {
        t += QStringView(body).mid(i, kArmorLineLength);
        if (i + kArmorLineLength < body.size() || body.size() % kArmorLineLength == 0)
            t += QLatin1String("\r\n");
    }
    return t;
}

QString ClipMessage::armoredMessage(const QString& body)
{
    QString broken = breakArmorBody(body);
    if (!broken.endsWith(QLatin1String("\r\n")))
        broken += QLatin1String("\r\n");
    return QLatin1String(kMessageBeginLine) + QLatin1Char('\n') + versionLine() + QLatin1String("\n\n") + broken +
           QLatin1String(kMessageEndLine) + QLatin1Char('\n');
}

int ClipMessage::encrypt(const QString& text, const QString& keyText, QString* message)
{
    message->clear();
    QByteArray key = messageKey(keyText);
    QByteArray plain = (QLatin1String(kMessageMarker) + text).toUtf8();
    QByteArray cipher = encryptBytes(plain, key);
    wipeBytes(plain);
    wipeBytes(key);
    if (cipher.isEmpty())
        return EncryptionFailed;
    const QString body = armorEncode(cipher);
    if (body.isEmpty())
        return EncryptionFailed;
    *message = armoredMessage(body);
    return Ok;
}

int ClipMessage::extractBody(const QString& clipboardText, QString* body)
{
    body->clear();
    const QString text = clipboardText.trimmed();
    if (text.isEmpty())
        return NoText;
    const int begin = text.indexOf(QLatin1String(kMessageBeginLine), 0, Qt::CaseInsensitive);
    const int end = begin < 0 ? -1 : text.indexOf(QLatin1String(kMessageEndLine), begin, Qt::CaseInsensitive);
    QString found;
    if (begin >= 0 && end >= 0) {
        // Everything after the version line's product tag up to the end line; the end
        // line is found in any case too, as the begin line is.
        const int afterBegin = begin + int(qstrlen(kMessageBeginLine));
        const int tag = text.indexOf(QLatin1String(kMessageProductTag), afterBegin, Qt::CaseInsensitive);
        if (tag >= 0 && tag < end)
            found = text.mid(tag + int(qstrlen(kMessageProductTag)), end - tag - int(qstrlen(kMessageProductTag)));
        else
            found = findArmorBody(text.mid(afterBegin, end - afterBegin).simplified());
        found = found.simplified();
    } else {
        found = findArmorBody(text.simplified());
    }
    found = withoutWhiteSpace(found);
    if (!isValidArmorBody(found))
        return NotAMessage;
    *body = found;
    return Ok;
}

int ClipMessage::decrypt(const QString& body, const QString& keyText, QString* text)
{
    text->clear();
    QByteArray cipher;
    if (armorDecode(body, cipher) != ArmorOk || cipher.size() < 32) {
        wipeBytes(cipher);
        return NotAMessage;
    }
    QByteArray key = messageKey(keyText);
    QByteArray plain = decryptBytes(cipher, key);
    wipeBytes(key);
    wipeBytes(cipher);
    if (plain.isEmpty())
        return DecryptionFailed;
    const int nul = plain.indexOf('\0');
    QString all = QString::fromUtf8(plain.constData(), nul < 0 ? plain.size() : nul);
    wipeBytes(plain);
    const QLatin1String marker(kMessageMarker);
    if (!all.startsWith(marker))
        return DecryptionFailed;
    *text = all.mid(marker.size());
    all.fill(QChar(0));
    return Ok;
}

QString ClipMessage::message(int result)
{
    switch (result) {
    case Ok:
        return QString();
    case NoText:
        return tr("Empty or non-textual content: cannot decrypt");
    case NotAMessage:
        return tr("The clipboard does not contain a valid KVO encoded message");
    case EncryptionFailed:
        return tr("Unsuccessful encryption");
    default:
        return tr("Unsuccessful decryption");
    }
}
