// Prints how the key hierarchy and the envelope compare with the primitives under them.
#include <QByteArray>
#include <QElapsedTimer>
#include <QString>
#include <crypt.h>
#include <cstdio>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include "crypto/cryptobytes.h"
#include "crypto/keyhierarchy.h"

namespace {

// One bare bcrypt hash at cost 11, as the derivation does it.
void bareBcrypt(const QByteArray& input)
{
    char setting[CRYPT_GENSALT_OUTPUT_SIZE];
    // Builds the setting string from the $2y$ prefix, cost 11 and a fixed 16-byte salt input. The
    // input is Base64-encoded first because crypt_rn takes a C string and would stop at a zero
    // byte.
    crypt_gensalt_rn("$2y$", 11, "Tr4vel Compass#9", 16, setting, sizeof setting);
    crypt_data data{};
    const char* h = crypt_rn(input.toBase64().constData(), setting, &data, sizeof data);
    // crypt_rn reports failure with a null pointer or a result that starts with '*'.
    if (!h || h[0] == '*')
        std::printf("bcrypt failed\n");
}

// Runs f the given number of times and keeps the fastest time in milliseconds, which trims noise
// from scheduling and cold caches.
template <typename F> double bestOf(int rounds, F f)
{
    double best = 1e30;
    for (int i = 0; i < rounds; ++i) {
        QElapsedTimer t;
        t.start();
        f();
        best = std::min(best, t.nsecsElapsed() / 1e6);
    }
    return best;
}

// Raw OpenSSL EVP AES-256-CBC over the same buffer size, one context per buffer.
double evpRate(const QByteArray& key, int size, int count, bool encrypt)
{
    // out leaves 32 bytes beyond the input for the padding block EVP_CipherFinal_ex can add when
    // encrypting.
    QByteArray in(size, 'x'), out(size + 32, '\0');
    const unsigned char iv[16] = {};
    QByteArray cipher;
    if (!encrypt) {
        cipher = encryptBytes(QByteArray(size - 32, 'x'), key); // a valid ciphertext of this size
        in = cipher;
    }
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < count; ++i) {
        EVP_CIPHER_CTX* c = EVP_CIPHER_CTX_new();
        int n1 = 0, n2 = 0;
        EVP_CipherInit_ex(c, EVP_aes_256_cbc(), nullptr, reinterpret_cast<const unsigned char*>(key.constData()), iv,
                          encrypt ? 1 : 0);
        EVP_CipherUpdate(c, reinterpret_cast<unsigned char*>(out.data()), &n1,
                         reinterpret_cast<const unsigned char*>(in.constData()), in.size());
        EVP_CipherFinal_ex(c, reinterpret_cast<unsigned char*>(out.data()) + n1, &n2);
        EVP_CIPHER_CTX_free(c);
    }
    // Buffers per second: count divided by the elapsed seconds.
    return count / (t.nsecsElapsed() / 1e9);
}

} // namespace

int main()
{
    const QString password = QStringLiteral("bench-Passw0rd!");
    QByteArray entropy(1500, '\0');
    RAND_bytes(reinterpret_cast<unsigned char*>(entropy.data()), entropy.size());

    CryptoObjects objects;
    // The objects from the last creation are kept, and the unlock test opens their key file
    // contents.
    double create = bestOf(3, [&] {
        CryptoObjects o;
        if (createCryptoObjects(entropy, password, &o) != 0)
            std::printf("createCryptoObjects failed\n");
        objects = o;
    });
    // Each ratio compares a hierarchy call with that many bare bcrypt hashes: seven for creation,
    // three for unlock. A ratio near 1 means the work beyond the hashes costs little.
    const double seven = bestOf(3, [&] {
        for (int i = 0; i < 7; ++i)
            bareBcrypt(QByteArray(24, char('a' + i)));
    });
    const double unlock = bestOf(5, [&] {
        QByteArray mk;
        if (unlockMasterKey(password, objects.rs1Content, objects.vkContent, &mk) != 0)
            std::printf("unlockMasterKey failed\n");
    });
    const double three = bestOf(5, [&] {
        for (int i = 0; i < 3; ++i)
            bareBcrypt(QByteArray(24, char('a' + i)));
    });
    std::printf("key hierarchy (best of several runs)\n");
    std::printf("  unlockMasterKey      %8.1f ms   3 bare bcrypt cost-11 %8.1f ms   ratio %.3f (target <= 1.05)\n",
                unlock, three, unlock / three);
    std::printf("  createCryptoObjects  %8.1f ms   7 bare bcrypt cost-11 %8.1f ms   ratio %.3f (target <= 1.05)\n",
                create, seven, create / seven);

    const QByteArray key(32, 'K');
    // 200,000 buffers of 1,500 bytes per pass; each printed rate is the best of three passes.
    const int count = 200000;
    const QByteArray plain(1500, 'p');
    const QByteArray cipher = encryptBytes(plain, key);
    double encRate = 0, decRate = 0, evpEnc = 0, evpDec = 0;
    for (int round = 0; round < 3; ++round) {
        QElapsedTimer t;
        t.start();
        for (int i = 0; i < count; ++i)
            if (encryptBytes(plain, key).isEmpty())
                std::printf("encrypt failed\n");
        encRate = std::max(encRate, count / (t.nsecsElapsed() / 1e9));
        t.restart();
        for (int i = 0; i < count; ++i)
            if (decryptBytes(cipher, key).size() != plain.size())
                std::printf("decrypt failed\n");
        decRate = std::max(decRate, count / (t.nsecsElapsed() / 1e9));
        // Raw encryption runs on cipher.size() - 16 bytes, leaving out the envelope's extra block,
        // and raw decryption on the full ciphertext size, so both sides handle the same number of
        // bytes.
        evpEnc = std::max(evpEnc, evpRate(key, cipher.size() - 16, count, true));
        evpDec = std::max(evpDec, evpRate(key, cipher.size(), count, false));
    }
    std::printf("envelope, 1.5 KB buffers (envelope adds a 16-byte random block)\n");
    std::printf("  encryptBytes %9.0f /s   raw EVP %9.0f /s   ratio %.2f (target >= 0.8)\n", encRate, evpEnc,
                encRate / evpEnc);
    std::printf("  decryptBytes %9.0f /s   raw EVP %9.0f /s   ratio %.2f (target >= 0.8)\n", decRate, evpDec,
                decRate / evpDec);
    return 0;
}
