#pragma once
// Small digests and checks over OpenSSL for the sync service. None of them holds a
// key that opens cards: the server never has one.

#include <cstddef>
#include <string>

// Standard Base64 of the SHA-256 digest of data.
std::string sha256Base64(const std::string& data);
// Lower-case hex MD5 of data (the card hash the client computes over val).
std::string md5Hex(const std::string& data);
// HMAC-SHA-256, raw 32 bytes.
std::string hmacSha256(const std::string& key, const std::string& data);
// Equal length and content, in time that does not depend on where they differ.
bool constantTimeEquals(const std::string& a, const std::string& b);
// Base64 of that many bytes from the system's random source; empty on failure.
std::string randomBase64(size_t bytes);
// Strict standard Base64 with "=" padding; decodedLen gets the length of the bytes it holds.
bool isBase64(const std::string& text, size_t* decodedLen = nullptr);
