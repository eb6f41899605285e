#pragma once
// Raw crypto layer: pointers, lengths and result codes. Outputs are allocated
// with malloc by the callee and owned (and freed) by the caller; on failure the
// output pointers are left null. Every temporary holding key material is
// cleansed before it is released.

#include <cstddef>

enum UcResult : unsigned {
    UC_OK = 0,
    UC_BAD_ARG = 1,      // null pointer, empty length or text
    UC_CHECK_FAILED = 2, // bad padding, wrong key, failed check
    UC_RANGE = 3,        // a length out of range
    UC_NO_MEMORY = 4,
    UC_LIB_FAILURE = 5, // OpenSSL or a derivation step failed
    UC_WRONG_PASSWORD = 10,
};

constexpr size_t UC_MAX_LEN = 0x4000000; // 64 MiB, the largest buffer we cipher or hash
constexpr size_t UC_KEY_LEN = 32;
constexpr size_t UC_PASSWORD_KEY_LEN = 24;
constexpr size_t UC_SHA256_LEN = 32;

// "1.4.7"
const char* uc_version();

// AES-256-CBC envelope: 16 random bytes + plaintext, zero IV, PKCS#7. keyLen must be 32.
[[nodiscard]] unsigned uc_aes_encrypt(const unsigned char* in, size_t inLen, const unsigned char* key, size_t keyLen,
                                      unsigned char** out, size_t* outLen);
// Reverses uc_aes_encrypt; 2 on a padding failure or a result shorter than one block.
[[nodiscard]] unsigned uc_aes_decrypt(const unsigned char* in, size_t inLen, const unsigned char* key, size_t keyLen,
                                      unsigned char** out, size_t* outLen);

// 32-byte SHA-256 digest.
[[nodiscard]] unsigned uc_sha256(const unsigned char* in, size_t inLen, unsigned char** out);

// 24 bytes of bcrypt-derived key material (cost 11, fixed salt); the last byte is zero.
[[nodiscard]] unsigned uc_password_key(const unsigned char* in, size_t inLen, unsigned char** out);

// Rotates the bit string of buf by 4*len bits, in place: halves change places.
[[nodiscard]] unsigned uc_swap_halves(unsigned char* buf, size_t len);

// a XOR b over the shorter length.
[[nodiscard]] unsigned uc_xor(const unsigned char* a, size_t aLen, const unsigned char* b, size_t bLen,
                              unsigned char** out, size_t* outLen);

// RFC 4648 base32; letters are upper-cased and characters outside the alphabet skipped.
[[nodiscard]] unsigned uc_base32_decode(const char* text, size_t len, unsigned char** out, size_t* outLen);

// The 32-letter code alphabet without I, L, O and 0; 2 to 256 characters.
[[nodiscard]] unsigned uc_code32_decode(const char* text, size_t len, unsigned char** out, size_t* outLen);

// Reflected 24-bit CRC (table from 0xAD85DD, start 0xFFFF); -1 for empty input.
long uc_checksum24(const unsigned char* in, size_t len);

// RSA/SHA-256 signature check against the PEM key in keyFile, or the built-in key when keyFile is null or empty.
[[nodiscard]] unsigned uc_verify_signature(const unsigned char* data, size_t dataLen, const unsigned char* sig,
                                           size_t sigLen, const char* keyFile);

// HMAC-SHA-1 into a 20-byte buffer the caller provides.
[[nodiscard]] unsigned uc_hmac_sha1(const unsigned char* key, size_t keyLen, const unsigned char* data, size_t dataLen,
                                    unsigned char out[20]);

// Overwrites len bytes with zeros in a way the compiler keeps.
void uc_cleanse(void* p, size_t len);
