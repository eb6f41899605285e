/*
 * Decrypts many AES-256-CBC envelopes under one key, using a single OpenSSL context that is set up
 * once. Each decryptText call resets only the IV, decrypts into a buffer that grows and is reused
 * across calls, and returns the text after the envelope's first block. The buffer is cleansed in
 * full on every failure, up to the decrypted length after each success, and again in the
 * destructor.
 */
#include "crypto/envelopedecryptor.h"

#include "crypto/ucrypto.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

namespace {

const unsigned char kZeroIv[16] = {};

} // namespace

struct EnvelopeDecryptor::Context
{
    // This may be null if allocation fails; the constructor then leaves ok false.
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    bool ok = false;
    ~Context() { EVP_CIPHER_CTX_free(ctx); }
};

EnvelopeDecryptor::EnvelopeDecryptor(const QByteArray& key) : m_ctx(new Context)
{
    // A wrong key length leaves ok false, and every later decryptText call returns empty.
    if (key.size() != static_cast<int>(UC_KEY_LEN) || !m_ctx->ctx)
        return;
    m_ctx->ok = EVP_DecryptInit_ex(m_ctx->ctx, EVP_aes_256_cbc(), nullptr,
                                   reinterpret_cast<const unsigned char*>(key.constData()), kZeroIv) == 1;
}

EnvelopeDecryptor::~EnvelopeDecryptor()
{
    if (!m_buffer.isEmpty())
        OPENSSL_cleanse(m_buffer.data(), static_cast<size_t>(m_buffer.size()));
}

bool EnvelopeDecryptor::isValid() const
{
    return m_ctx->ok;
}

QString EnvelopeDecryptor::decryptText(const QByteArray& data)
{
    // CBC ciphertext must be made of whole 16-byte blocks.
    if (!m_ctx->ok || data.isEmpty() || data.size() % 16 != 0)
        return QString();
    // Same key, fresh IV: the envelope uses a zero IV and a random first block.
    if (EVP_DecryptInit_ex(m_ctx->ctx, nullptr, nullptr, nullptr, kZeroIv) != 1)
        return QString();
    if (m_buffer.size() < data.size() + 16)
        m_buffer.resize(data.size() + 16);
    auto* out = reinterpret_cast<unsigned char*>(m_buffer.data());
    int n1 = 0, n2 = 0;
    if (EVP_DecryptUpdate(m_ctx->ctx, out, &n1, reinterpret_cast<const unsigned char*>(data.constData()),
                          data.size()) != 1 ||
        EVP_DecryptFinal_ex(m_ctx->ctx, out + n1, &n2) != 1) {
        OPENSSL_cleanse(out, static_cast<size_t>(m_buffer.size()));
        return QString();
    }
    const int len = n1 + n2;
    // A plaintext shorter than 16 bytes cannot hold the leading random block.
    if (len < 16) {
        OPENSSL_cleanse(out, static_cast<size_t>(m_buffer.size()));
        return QString();
    }
    const char* plain = m_buffer.constData() + 16;
    // The text ends at the first NUL byte or at the end of the plaintext; e.g. 48 decrypted bytes
    // give at most 32 bytes of text.
    const int size = static_cast<int>(qstrnlen(plain, static_cast<uint>(len - 16)));
    QString text = QString::fromUtf8(plain, size);
    OPENSSL_cleanse(out, static_cast<size_t>(len));
    return text;
}
