/*
 * Wraps OpenSSL for hashing, HMAC, random tokens and Base64. digest and base64 are the shared
 * steps, which sha256Base64 and randomBase64 chain together. Each function returns an empty string
 * when OpenSSL reports failure.
 */
#include "server/servercrypto.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

namespace {

std::string digest(const EVP_MD* md, const std::string& data)
{
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    if (EVP_Digest(data.data(), data.size(), out, &len, md, nullptr) != 1)
        return std::string();
    return std::string(reinterpret_cast<const char*>(out), len);
}

std::string base64(const std::string& raw)
{
    // Allocates four characters per started group of three bytes, plus one for the NUL that
    // EVP_EncodeBlock writes. A 32-byte SHA-256 gives 44 characters in a 45-byte buffer, which is
    // then cut to the returned length.
    std::string out(4 * ((raw.size() + 2) / 3) + 1, '\0');
    const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(&out[0]),
                                  reinterpret_cast<const unsigned char*>(raw.data()), int(raw.size()));
    out.resize(n > 0 ? size_t(n) : 0);
    return out;
}

} // namespace

std::string sha256Base64(const std::string& data)
{
    return base64(digest(EVP_sha256(), data));
}

std::string md5Hex(const std::string& data)
{
    const std::string raw = digest(EVP_md5(), data);
    static const char hex[] = "0123456789abcdef";
    std::string out;
    out.reserve(raw.size() * 2);
    for (const char c : raw) {
        // 16 MD5 bytes become 32 lowercase hex digits, high nibble first.
        out += hex[(static_cast<unsigned char>(c) >> 4) & 0xf];
        out += hex[static_cast<unsigned char>(c) & 0xf];
    }
    return out;
}

std::string hmacSha256(const std::string& key, const std::string& data)
{
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    if (!HMAC(EVP_sha256(), key.data(), int(key.size()), reinterpret_cast<const unsigned char*>(data.data()),
              data.size(), out, &len))
        return std::string();
    return std::string(reinterpret_cast<const char*>(out), len);
}

bool constantTimeEquals(const std::string& a, const std::string& b)
{
    // The length check is not constant time; only the contents are compared without an early exit.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::string randomBase64(size_t bytes)
{
    std::string raw(bytes, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(&raw[0]), int(bytes)) != 1)
        return std::string();
    return base64(raw);
}

bool isBase64(const std::string& text, size_t* decodedLen)
{
    // Checks the padded standard alphabet without decoding. decodedLen is 3 per group of four,
    // less the padding; for example, "QUI=" gives 2.
    if (text.size() % 4 != 0)
        return false;
    size_t pad = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '=') {
            // Padding only in the last two places, and nothing after it.
            if (i + 2 < text.size())
                return false;
            ++pad;
            continue;
        }
        if (pad > 0)
            return false;
        const bool ok =
            (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
        if (!ok)
            return false;
    }
    if (decodedLen)
        *decodedLen = text.size() / 4 * 3 - pad;
    return true;
}
