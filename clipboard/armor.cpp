/*
 * Builds and checks the armored body: Base64 of the bytes, then "=", then Base64 of the three
 * checksum24 bytes. armorEncode refuses empty or oversized data. armorDecode cuts the text at its
 * first NUL, removes line breaks, splits at the last "=", tests both parts as Base64, decodes them
 * strictly and compares checksums, wiping the decoded body on a mismatch.
 */
#include "clipboard/armor.h"

#include "crypto/cryptobytes.h"

namespace {

// The low byte comes first: crc 0x123456 gives the bytes 0x56, 0x34, 0x12. Three bytes always
// encode to four Base64 characters with no padding.
QByteArray checksumBytes(int crc)
{
    QByteArray b(3, '\0');
    b[0] = static_cast<char>(crc & 0xFF);
    b[1] = static_cast<char>((crc >> 8) & 0xFF);
    b[2] = static_cast<char>((crc >> 16) & 0xFF);
    return b;
}

bool decodeStrict(const QString& text, QByteArray& out)
{
    const auto r = QByteArray::fromBase64Encoding(text.toLatin1(),
                                                  QByteArray::Base64Encoding | QByteArray::AbortOnBase64DecodingErrors);
    if (r.decodingStatus != QByteArray::Base64DecodingStatus::Ok)
        return false;
    out = r.decoded;
    return true;
}

} // namespace

QString armorEncode(const QByteArray& data)
{
    if (data.isEmpty() || data.size() > kArmorMaxSize)
        return QString();
    const int crc = checksum24(data);
    // A negative checksum24 result is treated as failure and yields an empty string.
    if (crc < 0)
        return QString();
    return QString::fromLatin1(data.toBase64()) + QLatin1Char('=') + QString::fromLatin1(checksumBytes(crc).toBase64());
}

int armorDecode(const QString& text, QByteArray& out)
{
    out.clear();
    if (text.size() > kArmorMaxSize)
        return ArmorBadBody;
    QString t = text;
    const int nul = t.indexOf(QChar(0));
    if (nul >= 0)
        t.truncate(nul);
    // Line breaks go first, so a body broken into lines joins up again.
    t.remove(QLatin1Char('\r'));
    t.remove(QLatin1Char('\n'));
    t = t.simplified();

    // The checksum part never holds padding, so the last "=" is the separator even when the body
    // ends in "=" or "=="; a value below 1 means no "=" or a leading one.
    const int sep = t.lastIndexOf(QLatin1Char('='));
    if (sep < 1)
        return ArmorNoSeparator;
    // Only four characters after the separator are read; anything beyond them is ignored.
    const QString sumText = t.mid(sep + 1, 4);
    const QString bodyText = t.left(sep);
    if (!isValidBase64(sumText))
        return ArmorBadChecksumText;
    if (!isValidBase64(bodyText))
        return ArmorBadBody;

    QByteArray sum;
    if (!decodeStrict(sumText, sum) || sum.size() < 3)
        return ArmorShortChecksum;
    QByteArray body;
    if (!decodeStrict(bodyText, body))
        return ArmorBadBody;

    const int crc = checksum24(body);
    if (crc < 0 || checksumBytes(crc) != sum.left(3)) {
        wipeBytes(body);
        return ArmorChecksumMismatch;
    }
    out = body;
    return ArmorOk;
}
