/*
 * Wraps the raw uc_* layer for QByteArray and QString callers, turning every refusal or error into
 * an empty result. Inputs are checked with sizeOk before they reach the raw layer. Buffers that
 * the layer allocates are copied out, cleansed and freed by adopt, and intermediate secrets are
 * wiped with wipeBytes. On top of these sit the challenge digest and the sync-value protection,
 * which unwraps a storage key from dbkContent with the master key and binds each value to that key
 * with an 8-byte tag.
 */
#include "crypto/cryptobytes.h"

#include <QRegularExpression>
#include <cstdlib>
#include <openssl/rand.h>

#include "crypto/ucrypto.h"
#include "crypto/ucrypto_p.h"

namespace {

const unsigned char* bytes(const QByteArray& a)
{
    return reinterpret_cast<const unsigned char*>(a.constData());
}

// Takes ownership of a raw-layer output buffer, cleansing it on release.
QByteArray adopt(unsigned char* p, size_t n)
{
    if (!p)
        return QByteArray();
    // The copy is made before the cleanse, so the caller gets the bytes while the raw buffer is
    // zeroed before it is freed.
    QByteArray r(reinterpret_cast<const char*>(p), static_cast<int>(n));
    uc_cleanse(p, n);
    std::free(p);
    return r;
}

bool sizeOk(const QByteArray& a)
{
    // Rejects empty arrays as well as those over UC_MAX_LEN, so hashing or encrypting empty input
    // gives an empty result.
    return !a.isEmpty() && static_cast<size_t>(a.size()) <= UC_MAX_LEN;
}

// The fixed constant shared by the challenge digest and the credential tag.
const QByteArray kDigestConstant = QByteArrayLiteral("|Zq7m_Lun4rX!|");

QByteArray syncTag(const QByteArray& storageKey)
{
    // Hashes the half-swapped key twice, hashes the constant once and swaps its halves, then XORs
    // the first 8 bytes of each, giving an 8-byte tag that is fixed for a given storage key.
    const QByteArray t1 = sha256Bytes(swapHalves(storageKey));
    const QByteArray t2 = sha256Bytes(t1);
    const QByteArray t3 = swapHalves(sha256Bytes(kDigestConstant));
    // An empty tag here makes unprotectSyncValue return empty.
    if (t2.size() != 32 || t3.size() != 32)
        return QByteArray();
    return xorBytes(t2.left(8), t3.left(8));
}

} // namespace

QString cryptoLibraryVersion()
{
    return QString::fromLatin1(uc_version());
}

QByteArray encryptBytes(const QByteArray& data, const QByteArray& key)
{
    if (!sizeOk(data) || key.size() != static_cast<int>(UC_KEY_LEN))
        return QByteArray();
    // Leaves room for 32 bytes beyond data for what the envelope adds; the raw call reports the
    // real length in n, and the array is cut to that length.
    QByteArray out(data.size() + 32, Qt::Uninitialized);
    size_t n = 0;
    if (uc_envelope_encrypt_into(bytes(data), data.size(), bytes(key), reinterpret_cast<unsigned char*>(out.data()),
                                 &n) != UC_OK)
        return QByteArray();
    out.resize(static_cast<int>(n));
    return out;
}

QByteArray decryptBytes(const QByteArray& data, const QByteArray& key)
{
    if (!sizeOk(data) || key.size() != static_cast<int>(UC_KEY_LEN))
        return QByteArray();
    QByteArray out(data.size() + 16, Qt::Uninitialized);
    size_t n = 0;
    if (uc_envelope_decrypt_into(bytes(data), data.size(), bytes(key), reinterpret_cast<unsigned char*>(out.data()),
                                 &n) != UC_OK)
        return QByteArray();
    // Shrinking in place keeps the buffer; nothing secret is left past the end (cleansed by the core).
    out.resize(static_cast<int>(n));
    return out;
}

QByteArray sha256Bytes(const QByteArray& data)
{
    if (!sizeOk(data))
        return QByteArray();
    unsigned char* out = nullptr;
    if (uc_sha256(bytes(data), data.size(), &out) != UC_OK)
        return QByteArray();
    return adopt(out, UC_SHA256_LEN);
}

QByteArray passwordKey(const QByteArray& data)
{
    if (!sizeOk(data))
        return QByteArray();
    unsigned char* out = nullptr;
    if (uc_password_key(bytes(data), data.size(), &out) != UC_OK)
        return QByteArray();
    return adopt(out, UC_PASSWORD_KEY_LEN);
}

QByteArray swapHalves(const QByteArray& data)
{
    if (!sizeOk(data))
        return QByteArray();
    QByteArray r = data;
    if (uc_swap_halves(reinterpret_cast<unsigned char*>(r.data()), r.size()) != UC_OK)
        return QByteArray();
    return r;
}

QByteArray xorBytes(const QByteArray& a, const QByteArray& b)
{
    if (!sizeOk(a) || !sizeOk(b))
        return QByteArray();
    unsigned char* out = nullptr;
    size_t n = 0;
    if (uc_xor(bytes(a), a.size(), bytes(b), b.size(), &out, &n) != UC_OK)
        return QByteArray();
    return adopt(out, n);
}

QByteArray base32Decode(const QString& text)
{
    const QByteArray t = text.toLatin1();
    if (!sizeOk(t))
        return QByteArray();
    unsigned char* out = nullptr;
    size_t n = 0;
    if (uc_base32_decode(t.constData(), t.size(), &out, &n) != UC_OK)
        return QByteArray();
    return adopt(out, n);
}

QByteArray code32Decode(const QString& text)
{
    // Non-Latin-1 characters would turn into '?', which is outside the alphabet anyway.
    const QByteArray t = text.toLatin1();
    if (t.isEmpty())
        return QByteArray();
    unsigned char* out = nullptr;
    size_t n = 0;
    if (uc_code32_decode(t.constData(), t.size(), &out, &n) != UC_OK)
        return QByteArray();
    return adopt(out, n);
}

int checksum24(const QByteArray& data)
{
    // There is no size check here; empty input goes straight to the raw layer, which the header
    // documents as returning -1.
    return static_cast<int>(uc_checksum24(bytes(data), data.size()));
}

int verifySignature(const QByteArray& data, const QByteArray& sig, const QString& keyFile)
{
    if (!sizeOk(data) || sig.isEmpty())
        return UC_BAD_ARG;
    const QByteArray name = keyFile.toLocal8Bit();
    // An empty key file name is passed as null, which selects the built-in key.
    return static_cast<int>(uc_verify_signature(bytes(data), data.size(), bytes(sig), sig.size(),
                                                name.isEmpty() ? nullptr : name.constData()));
}

bool isValidBase64(const QString& text)
{
    // Only the alphabet is checked, not the length or where the padding sits.
    static const QRegularExpression bad(QStringLiteral("[^a-zA-Z0-9+/=]"));
    return !text.contains(bad);
}

QString challengeDigest(const QString& text, const QByteArray& key)
{
    const QByteArray utf8 = text.toUtf8();
    // Accepts a key of 1 to 256 bytes and text of 1 to 8192 UTF-8 bytes.
    if (key.isEmpty() || key.size() > 256 || utf8.isEmpty() || utf8.size() > 8192)
        return QString();
    QByteArray input = kDigestConstant + utf8 + key;
    const QByteArray d = sha256Bytes(input);
    // The joined input holds the key, so it is wiped once it has been hashed.
    wipeBytes(input);
    return d.isEmpty() ? QString() : QString::fromLatin1(d.toBase64());
}

QString protectSyncValue(const QString& value, const QByteArray& dbkContent, const QByteArray& masterKey)
{
    if (value.isEmpty())
        return QString();
    const QByteArray utf8 = value.toUtf8();
    // Refuses values whose UTF-8 form is over UC_MAX_LEN, and master keys that are not 32 bytes.
    if (static_cast<size_t>(utf8.size()) > UC_MAX_LEN || masterKey.size() != 32 || dbkContent.isEmpty())
        return QString();
    QByteArray storageKey = decryptBytes(dbkContent, masterKey);
    // A wrong master key or damaged dbkContent decrypts to an empty or wrongly sized result, and
    // nothing is protected.
    if (storageKey.size() != 32) {
        wipeBytes(storageKey);
        return QString();
    }
    // Example: a 5-byte value becomes a 13-byte plaintext, the 8 tag bytes followed by the value,
    // before encryption and Base64.
    QByteArray plain = syncTag(storageKey) + utf8;
    const QByteArray enc = encryptBytes(plain, storageKey);
    wipeBytes(plain);
    wipeBytes(storageKey);
    return enc.isEmpty() ? QString() : QString::fromLatin1(enc.toBase64());
}

QString unprotectSyncValue(const QString& stored, const QByteArray& dbkContent, const QByteArray& masterKey)
{
    if (stored.isEmpty() || !isValidBase64(stored) || masterKey.size() != 32 || dbkContent.isEmpty())
        return QString();
    QByteArray storageKey = decryptBytes(dbkContent, masterKey);
    if (storageKey.size() != 32) {
        wipeBytes(storageKey);
        return QString();
    }
    QByteArray plain = decryptBytes(QByteArray::fromBase64(stored.toLatin1()), storageKey);
    const QByteArray tag = syncTag(storageKey);
    QString result;
    // Only a plaintext that opens with this storage key's tag is accepted; otherwise the result
    // stays empty. A value with nothing after the tag also gives an empty string.
    if (plain.size() >= 8 && tag.size() == 8 && plain.left(8) == tag)
        result = QString::fromUtf8(plain.mid(8));
    wipeBytes(plain);
    wipeBytes(storageKey);
    return result;
}

void wipeBytes(QByteArray& data)
{
    // uc_cleanse zeroes every byte before clear() releases the array.
    if (!data.isEmpty())
        uc_cleanse(data.data(), data.size());
    data.clear();
}
