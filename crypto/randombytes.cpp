#include "crypto/randombytes.h"

#include <openssl/crypto.h>
#include <openssl/rand.h>

QByteArray randomBytes(int count)
{
    if (count < 0)
        return QByteArray();
    QByteArray out(count, '\0');
    if (count > 0 && RAND_bytes(reinterpret_cast<unsigned char*>(out.data()), count) != 1) {
        OPENSSL_cleanse(out.data(), static_cast<size_t>(out.size()));
        return QByteArray();
    }
    return out;
}

std::uint32_t randomBelow(std::uint32_t n, bool* ok)
{
    if (ok)
        *ok = true;
    if (n <= 1)
        return 0;
    // Draws at or above the largest multiple of n are thrown away, so every
    // residue is equally likely.
    const std::uint32_t limit = UINT32_MAX - (UINT32_MAX % n);
    for (;;) {
        std::uint32_t v = 0;
        if (RAND_bytes(reinterpret_cast<unsigned char*>(&v), sizeof v) != 1) {
            if (ok)
                *ok = false;
            return 0;
        }
        if (v < limit)
            return v % n;
    }
}
