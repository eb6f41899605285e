// Base32 secrets (Key URIs) and code32 passwords (enrollment codes), checked against a
// plain bit-by-bit decoder written here.

#include "tests/fuzz/fuzz_common.h"

#include "codes/keyuri.h"
#include "crypto/cryptobytes.h"

namespace {

// RFC 4648 alphabet, either case; other characters are skipped. Empty when the count of
// alphabet characters leaves a partial byte no encoder produces (1, 3 or 6 over a multiple of 8).
QByteArray referenceBase32(const QByteArray& text, int* chars)
{
    QByteArray out;
    quint64 acc = 0;
    int bits = 0;
    *chars = 0;
    for (const char raw : text) {
        const char c = (raw >= 'a' && raw <= 'z') ? char(raw - 'a' + 'A') : raw;
        int v = -1;
        if (c >= 'A' && c <= 'Z')
            v = c - 'A';
        else if (c >= '2' && c <= '7')
            v = c - '2' + 26;
        if (v < 0)
            continue;
        ++*chars;
        acc = (acc << 5) | quint64(v);
        bits += 5;
        if (bits >= 8) {
            bits -= 8;
            out.append(char((acc >> bits) & 0xFF));
        }
    }
    const int rem = *chars % 8;
    if (*chars == 0 || rem == 1 || rem == 3 || rem == 6)
        return QByteArray();
    return out;
}

// Our 32-letter alphabet without I, L, O and 0; five bits a letter, least significant first.
QByteArray referenceCode32(const QByteArray& text)
{
    static const QByteArray alphabet("ABCDEFGHJKMNPQRSTUVWXYZ123456789");
    if (text.size() < 2 || text.size() > 256)
        return QByteArray();
    QByteArray out((5 * text.size() + 7) / 8, '\0');
    int bit = 0;
    for (const char raw : text) {
        const char c = (raw >= 'a' && raw <= 'z') ? char(raw - 'a' + 'A') : raw;
        const int v = c == '\0' ? -1 : alphabet.indexOf(c);
        if (v < 0)
            return QByteArray();
        for (int j = 0; j < 5; ++j, ++bit) {
            if ((v >> j) & 1)
                out[bit / 8] = char(out.at(bit / 8) | (1 << (bit % 8)));
        }
    }
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzSetUp();
    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    // Latin-1 keeps every byte as one character, so the decoders see exactly these bytes.
    const QString text = QString::fromLatin1(bytes.constData(), bytes.size());

    int chars = 0;
    const QByteArray expected = referenceBase32(bytes, &chars);
    const QByteArray decoded = base32Decode(text);
    FUZZ_CHECK(decoded == expected);
    if (!decoded.isEmpty())
        FUZZ_CHECK(decoded.size() == 5 * chars / 8);

    QString hex;
    const int rc = base32ToHex(text, &hex);
    if (decoded.isEmpty()) {
        FUZZ_CHECK(rc != 0);
    } else {
        FUZZ_CHECK(rc == 0);
        FUZZ_CHECK(hex == QString::fromLatin1(decoded.toHex()).toUpper());
    }

    FUZZ_CHECK(code32Decode(text) == referenceCode32(bytes));
    return 0;
}
