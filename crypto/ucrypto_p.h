#pragma once
// Envelope cores shared by the raw layer and the byte-array wrappers. Arguments are
// checked by the callers: key is 32 bytes, inLen in 1..64 MiB, out holds inLen + 32 bytes.

#include <cstddef>

unsigned uc_envelope_encrypt_into(const unsigned char* in, size_t inLen, const unsigned char* key, unsigned char* out,
                                  size_t* outLen);
unsigned uc_envelope_decrypt_into(const unsigned char* in, size_t inLen, const unsigned char* key, unsigned char* out,
                                  size_t* outLen);
