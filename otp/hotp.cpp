/*
 * Computes HOTP passwords from a Base64 secret. hotpCompute does the HMAC-SHA1 and truncation into
 * a caller's buffer, computeText wraps it in a stack buffer that is wiped afterwards, and the
 * three generators differ only in the counter they feed: a card counter, elapsed time steps, or a
 * counter taken from a SHA-256 of the challenge response. Decoded keys are wiped before each
 * generator returns.
 */
#include "otp/hotp.h"

#include <QByteArray>
#include <QDateTime>
#include <cstdio>
#include <cstring>

#include "crypto/cryptobytes.h"
#include "crypto/ucrypto.h"

namespace {

constexpr int kMaxDigits = 256;
constexpr int kMaxSecretBytes = 256;

// Runs hotpCompute into a zeroed buffer and returns its text, or empty text.
QString computeText(const QByteArray& key, quint64 counter, int digits)
{
    char out[kOtpBufferSize];
    std::memset(out, 0, sizeof out);
    const int rc = hotpCompute(reinterpret_cast<const unsigned char*>(key.constData()), static_cast<size_t>(key.size()),
                               counter, digits, out, static_cast<size_t>(digits) + 1);
    QString text;
    if (rc == 0 && out[0] != '\0')
        text = QString::fromLatin1(out);
    uc_cleanse(out, sizeof out);
    return text;
}

QByteArray decodeSecret(const QString& secretBase64)
{
    return QByteArray::fromBase64(secretBase64.toLatin1());
}

} // namespace

int hotpCompute(const unsigned char* key, size_t keyLen, quint64 counter, int digits, char* out, size_t outSize)
{
    if (!key || !out || outSize == 0)
        return 1;
    unsigned char msg[8];
    // The counter is written big-endian, with the most significant byte in msg[0].
    for (int i = 7; i >= 0; --i) {
        msg[i] = static_cast<unsigned char>(counter & 0xFF);
        counter >>= 8;
    }
    unsigned char mac[20];
    if (uc_hmac_sha1(key, keyLen, msg, sizeof msg, mac) != UC_OK) {
        uc_cleanse(mac, sizeof mac);
        return 1;
    }
    // The low nibble gives an offset from 0 to 15, so offset + 3 stays inside the 20-byte MAC; the
    // 0x7F mask keeps the value within 31 bits.
    const int offset = mac[19] & 0x0F;
    const quint32 value = (static_cast<quint32>(mac[offset] & 0x7F) << 24) |
                          (static_cast<quint32>(mac[offset + 1]) << 16) | (static_cast<quint32>(mac[offset + 2]) << 8) |
                          static_cast<quint32>(mac[offset + 3]);
    uc_cleanse(mac, sizeof mac);

    int width;
    quint32 printed;
    // Ten digits already hold any 31-bit value. Example: 123456789 prints "456789" for 6 digits
    // and "0123456789" for 10 or more.
    if (digits >= 10) {
        width = 10;
        printed = value;
    } else {
        // A digit count below one is raised to one.
        width = digits < 1 ? 1 : digits;
        quint32 modulus = 1;
        for (int i = 0; i < width; ++i)
            modulus *= 10;
        printed = value % modulus;
    }
    // The value fits in 31 bits, so it prints as a non-negative int.
    std::snprintf(out, outSize, "%0*d", width, static_cast<int>(printed));
    return 0;
}

QString generateHOTP(int digits, const QString& secretBase64, int counter)
{
    if (digits < 1 || digits > kMaxDigits || counter < 0)
        return QString();
    QByteArray key = decodeSecret(secretBase64);
    // A secret that decodes to no bytes gives empty text.
    if (key.isEmpty())
        return QString();
    const QString text = computeText(key, static_cast<quint64>(counter), digits);
    wipeBytes(key);
    return text;
}

QString generateTOTPAt(int digits, const QString& secretBase64, int driftSeconds, qint64 unixNow)
{
    if (digits < 1 || digits > kMaxDigits)
        return QString();
    QByteArray key = decodeSecret(secretBase64);
    if (key.isEmpty() || key.size() > kMaxSecretBytes) {
        wipeBytes(key);
        return QString();
    }
    // A positive drift moves the time back; a time at or before the epoch gives no password.
    const qint64 t = unixNow - driftSeconds;
    QString text;
    if (t > 0)
        text = computeText(key, static_cast<quint64>(t / kTotpStepSeconds), digits);
    wipeBytes(key);
    return text;
}

QString generateTOTP(int digits, const QString& secretBase64, int driftSeconds)
{
    return generateTOTPAt(digits, secretBase64, driftSeconds, QDateTime::currentSecsSinceEpoch());
}

QString generateChallengeOTP(int digits, const QString& secretBase64, const QString& response)
{
    // Length is checked here in QString units and again below in UTF-8 bytes.
    if (digits < 1 || digits > kMaxDigits || response.isEmpty() || response.size() > static_cast<int>(UC_MAX_LEN))
        return QString();
    QByteArray data = response.toUtf8();
    // Counted up to a zero byte, and never past 16,384 bytes.
    const int scan = qMin(data.size(), 16384);
    const int zero = data.left(scan).indexOf('\0');
    const int len = zero < 0 ? scan : zero;
    if (len == 0 || len > 8192)
        return QString();
    data.truncate(len);
    const QByteArray d = sha256Bytes(data);
    if (d.size() != 32)
        return QString();
    quint64 counter = 0;
    // Digest bytes 5 to 11 form the counter, byte 11 the most significant, then it moves up one
    // byte: only d[5] = 1 gives 0x100, only d[11] = 1 gives 0x0100000000000000.
    for (int i = 11; i >= 5; --i)
        counter = (counter << 8) | static_cast<unsigned char>(d[i]);
    counter <<= 8;

    QByteArray key = decodeSecret(secretBase64);
    QString text;
    if (!key.isEmpty() && key.size() <= kMaxSecretBytes)
        text = computeText(key, counter, digits);
    wipeBytes(key);
    return text;
}
