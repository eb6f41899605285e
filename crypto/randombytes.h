#pragma once
// The one source of random numbers: the operating system's CSPRNG through OpenSSL.

#include <QByteArray>

#include <cstdint>

// count random bytes; empty when count < 0 or the generator fails.
QByteArray randomBytes(int count);

// A uniform value in [0, n) without modulo bias; 0 when n is 0. ok (if given) is
// false when the generator failed.
std::uint32_t randomBelow(std::uint32_t n, bool* ok = nullptr);
