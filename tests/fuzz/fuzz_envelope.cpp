// The AES envelope of card files, encrypted CSV, clipboard messages and enrollment codes,
// opened with a fixed key: what opens has the sizes the envelope allows and seals again.

#include "tests/fuzz/fuzz_common.h"

#include "crypto/cryptobytes.h"

namespace {

constexpr int kBlock = 16;

int sealedSize(int plainSize)
{
    // Random block, data, then one to sixteen bytes of padding.
    return ((kBlock + plainSize) / kBlock + 1) * kBlock;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzSetUp();
    static const QByteArray key = sha256Bytes("kivo fuzz envelope key");
    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));

    const QByteArray plain = decryptBytes(bytes, key);
    if (!plain.isEmpty()) {
        FUZZ_CHECK(bytes.size() % kBlock == 0);
        FUZZ_CHECK(sealedSize(plain.size()) == bytes.size());
        const QByteArray sealed = encryptBytes(plain, key);
        FUZZ_CHECK(sealed.size() == bytes.size());
        FUZZ_CHECK(decryptBytes(sealed, key) == plain);
    }

    // Whatever the bytes, they go in and come out unchanged.
    const QByteArray sealed = encryptBytes(bytes, key);
    if (bytes.isEmpty()) {
        FUZZ_CHECK(sealed.isEmpty());
    } else {
        FUZZ_CHECK(sealed.size() == sealedSize(bytes.size()));
        FUZZ_CHECK(decryptBytes(sealed, key) == bytes);
        // Only a 32-byte key opens it.
        FUZZ_CHECK(decryptBytes(sealed, key.left(31)).isEmpty());
    }
    return 0;
}
