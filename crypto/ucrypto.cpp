/*
 * Implements the uc_* primitives: an AES-256-CBC envelope whose first block is random, SHA-256, a
 * bcrypt-based password key, half swap and XOR of byte strings, two base-32 decoders, a 24-bit
 * checksum, signature checking and HMAC-SHA1. Functions that allocate a result return a malloc'd
 * buffer through an out-pointer, which is set to null once the argument checks pass, and return
 * UC_OK or an error code. randomBlock and uc_hmac_sha1 keep thread_local state, so threads never
 * share a random pool or a digest context.
 */
#include "crypto/ucrypto.h"

#include <crypt.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/pem.h>
#include <openssl/rand.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "crypto/embeddedkey_p.h"
#include "crypto/ucrypto_p.h"

namespace {

// bcrypt salt input: 16 raw bytes.
constexpr char kSaltConstant[] = "Tr4vel Compass#9";
constexpr unsigned long kBcryptCost = 11;

struct CipherCtxFree
{
    void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};
using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, CipherCtxFree>;

// malloc(0) may return null, which would read as out-of-memory; asking for at least one byte
// avoids that.
unsigned char* allocOut(size_t n)
{
    return static_cast<unsigned char*>(std::malloc(n ? n : 1));
}

// n must not exceed the allocation, since that many bytes are cleansed before the free.
void freeSecret(void* p, size_t n)
{
    if (p) {
        OPENSSL_cleanse(p, n);
        std::free(p);
    }
}

// With a zero IV, the encrypted random first block acts as the IV for the rest, so equal
// plaintexts give different envelopes.
const unsigned char kZeroIv[16] = {};

// CSPRNG output drawn in batches: one RAND_bytes call per call of the envelope
// costs more than the cipher itself on card-sized buffers. Bytes handed out are
// erased from the batch at once.
bool randomBlock(unsigned char* dst, size_t n)
{
    struct Pool
    {
        unsigned char bytes[4096];
        // pos starts at the end, so the first call refills the pool.
        size_t pos = sizeof bytes;
        ~Pool() { OPENSSL_cleanse(bytes, sizeof bytes); }
    };
    thread_local Pool pool;
    if (n > sizeof pool.bytes)
        return RAND_bytes(dst, static_cast<int>(n)) == 1;
    // When fewer than n bytes remain, the leftover is discarded and the whole pool refilled; e.g.
    // with pos 4090 and n 16, the six remaining bytes are never used.
    if (pool.pos + n > sizeof pool.bytes) {
        if (RAND_bytes(pool.bytes, sizeof pool.bytes) != 1)
            return false;
        pool.pos = 0;
    }
    std::memcpy(dst, pool.bytes + pool.pos, n);
    OPENSSL_cleanse(pool.bytes + pool.pos, n);
    pool.pos += n;
    return true;
}

} // namespace

// Envelope cores writing into a buffer the caller provides, so the wrappers avoid
// an extra allocation and copy per call.
unsigned uc_envelope_encrypt_into(const unsigned char* in, size_t inLen, const unsigned char* key, unsigned char* out,
                                  size_t* outLen)
{
    unsigned char first[16];
    // The first block stands in for an IV; it comes from the OS CSPRNG.
    if (!randomBlock(first, sizeof first))
        return UC_LIB_FAILURE;
    CipherCtx ctx(EVP_CIPHER_CTX_new());
    if (!ctx)
        return UC_LIB_FAILURE;
    int n0 = 0, n1 = 0, n2 = 0;
    // Output is the encrypted 16-byte random block plus the padded input, at most inLen + 32
    // bytes, which out must be able to hold.
    const bool ok = EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, key, kZeroIv) == 1 &&
                    EVP_EncryptUpdate(ctx.get(), out, &n0, first, sizeof first) == 1 &&
                    EVP_EncryptUpdate(ctx.get(), out + n0, &n1, in, static_cast<int>(inLen)) == 1 &&
                    EVP_EncryptFinal_ex(ctx.get(), out + n0 + n1, &n2) == 1;
    OPENSSL_cleanse(first, sizeof first);
    if (!ok)
        return UC_LIB_FAILURE;
    *outLen = static_cast<size_t>(n0) + static_cast<size_t>(n1) + static_cast<size_t>(n2);
    return UC_OK;
}

unsigned uc_envelope_decrypt_into(const unsigned char* in, size_t inLen, const unsigned char* key, unsigned char* out,
                                  size_t* outLen)
{
    // Needs whole 16-byte blocks. out must have room for inLen + 16 bytes, as OpenSSL asks of
    // EVP_DecryptUpdate.
    if (inLen % 16 != 0 || inLen < 16)
        return UC_CHECK_FAILED;
    CipherCtx ctx(EVP_CIPHER_CTX_new());
    if (!ctx)
        return UC_LIB_FAILURE;
    if (EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, key, kZeroIv) != 1)
        return UC_LIB_FAILURE;
    int n1 = 0, n2 = 0;
    if (EVP_DecryptUpdate(ctx.get(), out, &n1, in, static_cast<int>(inLen)) != 1)
        return UC_LIB_FAILURE;
    // A failed final step is the padding check, and the partial plaintext already written is
    // cleansed. A wrong key occasionally passes it, so callers still check the result.
    if (EVP_DecryptFinal_ex(ctx.get(), out + n1, &n2) != 1) {
        OPENSSL_cleanse(out, inLen);
        return UC_CHECK_FAILED;
    }
    const size_t total = static_cast<size_t>(n1) + static_cast<size_t>(n2);
    // Fewer than 16 bytes means there is not even the random first block.
    if (total < 16) {
        OPENSSL_cleanse(out, inLen);
        return UC_CHECK_FAILED;
    }
    // Drop the random first block.
    std::memmove(out, out + 16, total - 16);
    // The memmove leaves a stale copy of the last 16 plaintext bytes at the end; they are
    // cleansed.
    OPENSSL_cleanse(out + total - 16, 16);
    *outLen = total - 16;
    return UC_OK;
}

namespace {

// Values follow the standard Base64 table order: A–Z, a–z, 0–9, '+', '/'.
int base64Value(char c)
{
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '+')
        return 62;
    if (c == '/')
        return 63;
    return 0; // '.' and anything else count as 0
}

} // namespace

const char* uc_version()
{
    return "1.4.7";
}

void uc_cleanse(void* p, size_t len)
{
    if (p && len)
        OPENSSL_cleanse(p, len);
}

// The capacity covers the random block and up to one full block of padding; the caller frees *out.
unsigned uc_aes_encrypt(const unsigned char* in, size_t inLen, const unsigned char* key, size_t keyLen,
                        unsigned char** out, size_t* outLen)
{
    if (!in || !key || !out || !outLen || inLen == 0)
        return UC_BAD_ARG;
    *out = nullptr;
    *outLen = 0;
    if (inLen > UC_MAX_LEN || keyLen != UC_KEY_LEN)
        return UC_RANGE;
    const size_t cap = inLen + 32;
    unsigned char* buf = allocOut(cap);
    if (!buf)
        return UC_NO_MEMORY;
    size_t n = 0;
    const unsigned rc = uc_envelope_encrypt_into(in, inLen, key, buf, &n);
    if (rc != UC_OK) {
        std::free(buf);
        return rc;
    }
    *out = buf;
    *outLen = n;
    return UC_OK;
}

unsigned uc_aes_decrypt(const unsigned char* in, size_t inLen, const unsigned char* key, size_t keyLen,
                        unsigned char** out, size_t* outLen)
{
    if (!in || !key || !out || !outLen || inLen == 0)
        return UC_BAD_ARG;
    *out = nullptr;
    *outLen = 0;
    if (inLen > UC_MAX_LEN || keyLen != UC_KEY_LEN)
        return UC_RANGE;
    // The extra 16 bytes are the room EVP_DecryptUpdate may use beyond the input length.
    unsigned char* buf = allocOut(inLen + 16);
    if (!buf)
        return UC_NO_MEMORY;
    size_t n = 0;
    const unsigned rc = uc_envelope_decrypt_into(in, inLen, key, buf, &n);
    if (rc != UC_OK) {
        std::free(buf);
        return rc;
    }
    *out = buf;
    *outLen = n;
    return UC_OK;
}

unsigned uc_sha256(const unsigned char* in, size_t inLen, unsigned char** out)
{
    if (!in || !out || inLen == 0)
        return UC_BAD_ARG;
    *out = nullptr;
    if (inLen > UC_MAX_LEN)
        return UC_RANGE;
    unsigned char* d = allocOut(UC_SHA256_LEN);
    if (!d)
        return UC_NO_MEMORY;
    unsigned int n = 0;
    if (EVP_Digest(in, inLen, d, &n, EVP_sha256(), nullptr) != 1 || n != UC_SHA256_LEN) {
        std::free(d);
        return UC_LIB_FAILURE;
    }
    *out = d;
    return UC_OK;
}

unsigned uc_password_key(const unsigned char* in, size_t inLen, unsigned char** out)
{
    if (!in || !out || inLen == 0)
        return UC_BAD_ARG;
    *out = nullptr;
    if (inLen > UC_MAX_LEN)
        return UC_RANGE;

    // 1. Base64 of the input.
    const size_t b64Cap = 4 * ((inLen + 2) / 3) + 1;
    char* b64 = static_cast<char*>(std::malloc(b64Cap));
    if (!b64)
        return 2;
    EVP_EncodeBlock(reinterpret_cast<unsigned char*>(b64), in, static_cast<int>(inLen));

    // 2. "$2y$11$" + the salt constant's 16 bytes in bcrypt's encoding.
    char setting[CRYPT_GENSALT_OUTPUT_SIZE];
    // With a fixed constant and cost, the setting string is the same on every call, so the result
    // depends only on the input.
    if (!crypt_gensalt_rn("$2y$", kBcryptCost, kSaltConstant, 16, setting, sizeof setting)) {
        freeSecret(b64, b64Cap);
        return UC_LIB_FAILURE;
    }

    // 3. bcrypt hash.
    auto* data = static_cast<crypt_data*>(std::calloc(1, sizeof(crypt_data)));
    if (!data) {
        freeSecret(b64, b64Cap);
        return 25;
    }
    const char* hash = crypt_rn(b64, setting, data, sizeof(crypt_data));
    freeSecret(b64, b64Cap);
    const size_t hashLen = hash ? std::strlen(hash) : 0;
    // crypt_rn reports failure with a string starting with '*'. At least 31 characters are needed
    // for the tail.
    if (!hash || hash[0] == '*' || hashLen < 31) {
        freeSecret(data, sizeof(crypt_data));
        return 20;
    }

    // 4. Last 31 characters through the standard Base64 value table: 23 bytes, then a zero byte.
    unsigned char* key = allocOut(UC_PASSWORD_KEY_LEN);
    if (!key) {
        freeSecret(data, sizeof(crypt_data));
        return 2;
    }
    // 31 characters × 6 bits = 186 bits. The loop stops at 23 bytes (184 bits), so the last 2 bits
    // are dropped.
    const char* tail = hash + hashLen - 31;
    unsigned acc = 0;
    int bits = 0;
    size_t n = 0;
    for (int i = 0; i < 31 && n < 23; ++i) {
        acc = (acc << 6) | static_cast<unsigned>(base64Value(tail[i]));
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            key[n++] = static_cast<unsigned char>((acc >> bits) & 0xFF);
        }
    }
    // The byte at index 23 is always zero, whatever the input.
    key[23] = 0;
    acc = 0;
    freeSecret(data, sizeof(crypt_data));
    *out = key;
    return UC_OK;
}

unsigned uc_swap_halves(unsigned char* buf, size_t len)
{
    if (!buf || len < 1)
        return UC_BAD_ARG;
    // Even length: swap the halves byte by byte; e.g. AB CD EF 01 becomes EF 01 AB CD.
    if (len % 2 == 0) {
        const size_t h = len / 2;
        for (size_t i = 0; i < h; ++i) {
            const unsigned char t = buf[i];
            buf[i] = buf[i + h];
            buf[i + h] = t;
        }
        return UC_OK;
    }
    // Odd length: rotate the bit string (bit j of byte i is bit 8i+j) by 4*len.
    unsigned char* tmp = static_cast<unsigned char*>(std::calloc(len, 1));
    if (!tmp)
        return UC_NO_MEMORY;
    // For 3 bytes, the 24 bits rotate by 12: output bit k is input bit (k + 12) mod 24.
    const size_t total = 8 * len, shift = 4 * len;
    for (size_t k = 0; k < total; ++k) {
        const size_t src = (k + shift) % total;
        if (buf[src / 8] >> (src % 8) & 1)
            tmp[k / 8] |= static_cast<unsigned char>(1u << (k % 8));
    }
    std::memcpy(buf, tmp, len);
    freeSecret(tmp, len);
    return UC_OK;
}

unsigned uc_xor(const unsigned char* a, size_t aLen, const unsigned char* b, size_t bLen, unsigned char** out,
                size_t* outLen)
{
    if (!a || !b || !out || !outLen)
        return UC_BAD_ARG;
    *out = nullptr;
    *outLen = 0;
    if (aLen < 1 || bLen < 1 || aLen > UC_MAX_LEN || bLen > UC_MAX_LEN)
        return UC_RANGE;
    // Result length is the shorter of the two; the longer input's extra bytes are ignored.
    const size_t n = aLen < bLen ? aLen : bLen;
    unsigned char* r = allocOut(n);
    if (!r)
        return UC_NO_MEMORY;
    for (size_t i = 0; i < n; ++i)
        r[i] = a[i] ^ b[i];
    *out = r;
    *outLen = n;
    return UC_OK;
}

unsigned uc_base32_decode(const char* text, size_t len, unsigned char** out, size_t* outLen)
{
    if (!text || !out || !outLen || len == 0)
        return UC_BAD_ARG;
    *out = nullptr;
    *outLen = 0;
    if (len > UC_MAX_LEN)
        return UC_RANGE;
    // Each character carries 5 bits, so at most len*5/8 whole bytes, plus one spare.
    unsigned char* r = allocOut(len * 5 / 8 + 1);
    if (!r)
        return UC_NO_MEMORY;
    unsigned acc = 0;
    int bits = 0;
    size_t n = 0, chars = 0;
    // Letters are case-folded, and characters outside A–Z and 2–7 are skipped, so '=' padding,
    // spaces and dashes are ignored.
    for (size_t i = 0; i < len; ++i) {
        char c = text[i];
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
        int v;
        if (c >= 'A' && c <= 'Z')
            v = c - 'A';
        else if (c >= '2' && c <= '7')
            v = c - '2' + 26;
        else
            continue;
        ++chars;
        acc = (acc << 5) | static_cast<unsigned>(v);
        bits += 5;
        // Bits left over below a whole byte at the end are dropped.
        if (bits >= 8) {
            bits -= 8;
            r[n++] = static_cast<unsigned char>((acc >> bits) & 0xFF);
        }
    }
    const size_t rem = chars % 8;
    // A final group of 1, 3 or 6 characters leaves bits that cannot end a byte; e.g. 9 characters
    // give rem 1 and fail, while 10 give rem 2 and decode to 6 bytes. No valid character at all
    // gives UC_BAD_ARG.
    if (chars == 0 || rem == 1 || rem == 3 || rem == 6) {
        freeSecret(r, len * 5 / 8 + 1);
        return chars == 0 ? UC_BAD_ARG : UC_LIB_FAILURE;
    }
    *out = r;
    *outLen = n;
    return UC_OK;
}

unsigned uc_code32_decode(const char* text, size_t len, unsigned char** out, size_t* outLen)
{
    // 32 symbols whose position is the value; I, L, O and 0 are absent.
    static const char kAlphabet[] = "ABCDEFGHJKMNPQRSTUVWXYZ123456789";
    if (!text || !out || !outLen || len == 0)
        return UC_BAD_ARG;
    *out = nullptr;
    *outLen = 0;
    if (len < 2 || len > 256)
        return UC_RANGE;
    // The bit count rounded up to whole bytes; e.g. 10 characters give 50 bits and 7 bytes, the
    // last one partly filled.
    const size_t n = (5 * len + 7) / 8;
    unsigned char* r = static_cast<unsigned char*>(std::calloc(n, 1));
    if (!r)
        return UC_NO_MEMORY;
    size_t bit = 0;
    for (size_t i = 0; i < len; ++i) {
        char c = text[i];
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
        // The NUL test matters because strchr finds the terminator for '\0', which would otherwise
        // be accepted.
        const char* p = c ? std::strchr(kAlphabet, c) : nullptr;
        if (!p) {
            freeSecret(r, n);
            return UC_CHECK_FAILED;
        }
        const unsigned v = static_cast<unsigned>(p - kAlphabet);
        // Bits are packed least significant first: bit j of character i lands at overall bit 5i+j.
        // An unpaired '\0' or any symbol not in the alphabet fails the whole decode.
        for (int j = 0; j < 5; ++j, ++bit) {
            if (v >> j & 1)
                r[bit / 8] |= static_cast<unsigned char>(1u << (bit % 8));
        }
    }
    *out = r;
    *outLen = n;
    return UC_OK;
}

long uc_checksum24(const unsigned char* in, size_t len)
{
    if (!in || len == 0)
        return -1;
    // Built once, on the first call; a function-local static is initialised thread-safely.
    static const auto table = [] {
        struct T
        {
            unsigned long v[256];
        } t{};
        for (unsigned i = 0; i < 256; ++i) {
            unsigned long c = i;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? (c >> 1) ^ 0xAD85DDul : c >> 1;
            t.v[i] = c;
        }
        return t;
    }();
    // Starts from 0xFFFF and applies no final XOR.
    unsigned long crc = 0xFFFF;
    for (size_t i = 0; i < len; ++i)
        crc = (crc >> 8) ^ table.v[(crc ^ in[i]) & 0xFF];
    return static_cast<long>(crc);
}

unsigned uc_verify_signature(const unsigned char* data, size_t dataLen, const unsigned char* sig, size_t sigLen,
                             const char* keyFile)
{
    if (!data || !sig || dataLen == 0 || sigLen == 0)
        return UC_BAD_ARG;
    if (dataLen > UC_MAX_LEN || sigLen > 4096)
        return UC_RANGE;

    EVP_PKEY* pkey = nullptr;
    // With no key file name the embedded public key is used. Names longer than 255 characters are
    // rejected.
    const size_t nameLen = keyFile ? std::strlen(keyFile) : 0;
    if (nameLen > 255)
        return UC_RANGE;
    if (nameLen > 0) {
        FILE* f = std::fopen(keyFile, "rb");
        if (!f)
            return UC_LIB_FAILURE;
        pkey = PEM_read_PUBKEY(f, nullptr, nullptr, nullptr);
        std::fclose(f);
    } else {
        // A length of -1 makes BIO_new_mem_buf use strlen, so the embedded PEM must be
        // NUL-terminated.
        BIO* bio = BIO_new_mem_buf(kEmbeddedPublicKeyPem, -1);
        if (!bio)
            return UC_NO_MEMORY;
        pkey = PEM_read_bio_PUBKEY(bio, nullptr, nullptr, nullptr);
        BIO_free(bio);
    }
    if (!pkey)
        return UC_LIB_FAILURE;

    unsigned rc = UC_LIB_FAILURE;
    EVP_MD_CTX* md = EVP_MD_CTX_new();
    if (md && EVP_DigestVerifyInit(md, nullptr, EVP_sha256(), nullptr, pkey) == 1) {
        const int v = EVP_DigestVerify(md, sig, sigLen, data, dataLen);
        // Any result but 1, including OpenSSL's negative error returns, counts as a failed check.
        rc = v == 1 ? UC_OK : UC_CHECK_FAILED;
    }
    EVP_MD_CTX_free(md);
    EVP_PKEY_free(pkey);
    return rc;
}

unsigned uc_hmac_sha1(const unsigned char* key, size_t keyLen, const unsigned char* data, size_t dataLen,
                      unsigned char out[20])
{
    if (!key || !data || !out || keyLen == 0 || dataLen == 0)
        return UC_BAD_ARG;
    if (keyLen > UC_MAX_LEN || dataLen > UC_MAX_LEN)
        return UC_RANGE;

    // HMAC (RFC 2104) over one digest context kept per thread: OpenSSL's one-shot
    // HMAC() fetches the algorithm on every call, which costs more than the hashing
    // of an 8-byte counter.
    struct Sha1
    {
        // Fetched once per thread and freed at thread exit; a failed fetch stays failed for that
        // thread.
        EVP_MD* md = EVP_MD_fetch(nullptr, "SHA1", nullptr);
        EVP_MD_CTX* ctx = EVP_MD_CTX_new();
        ~Sha1()
        {
            EVP_MD_CTX_free(ctx);
            EVP_MD_free(md);
        }
    };
    thread_local Sha1 sha1;
    if (!sha1.md || !sha1.ctx)
        return UC_LIB_FAILURE;

    unsigned char block[64] = {};
    unsigned char inner[20];
    unsigned int n = 0;
    bool ok = true;
    // A key longer than the 64-byte block is first hashed to 20 bytes, with the rest of the block
    // left zero.
    if (keyLen > sizeof block) {
        ok = EVP_DigestInit_ex2(sha1.ctx, sha1.md, nullptr) == 1 && EVP_DigestUpdate(sha1.ctx, key, keyLen) == 1 &&
             EVP_DigestFinal_ex(sha1.ctx, block, &n) == 1;
    } else {
        std::memcpy(block, key, keyLen);
    }
    if (ok) {
        for (unsigned char& b : block)
            b ^= 0x36;
        ok = EVP_DigestInit_ex2(sha1.ctx, sha1.md, nullptr) == 1 &&
             EVP_DigestUpdate(sha1.ctx, block, sizeof block) == 1 && EVP_DigestUpdate(sha1.ctx, data, dataLen) == 1 &&
             EVP_DigestFinal_ex(sha1.ctx, inner, &n) == 1;
    }
    if (ok) {
        // XOR with 0x36 ^ 0x5c turns the inner pad into the outer pad without going back to the
        // key.
        for (unsigned char& b : block)
            b ^= 0x36 ^ 0x5c;
        ok = EVP_DigestInit_ex2(sha1.ctx, sha1.md, nullptr) == 1 &&
             EVP_DigestUpdate(sha1.ctx, block, sizeof block) == 1 && EVP_DigestUpdate(sha1.ctx, inner, 20) == 1 &&
             EVP_DigestFinal_ex(sha1.ctx, out, &n) == 1 && n == 20;
    }
    OPENSSL_cleanse(block, sizeof block);
    OPENSSL_cleanse(inner, sizeof inner);
    return ok ? UC_OK : UC_LIB_FAILURE;
}
