#pragma once
// One-time-password core (HMAC-SHA-1 with dynamic truncation) and the three
// generators built on it: counter-based, time-based and challenge-response.

#include <QString>
#include <QtGlobal>
#include <cstddef>

// Size of the character buffer the generators print into.
constexpr int kOtpBufferSize = 257;
// The time step of time-based passwords, counted from the Unix epoch.
constexpr int kTotpStepSeconds = 30;

// Prints the password for counter into out (at most outSize bytes with the
// terminating zero). digits 1..9: value modulo 10^digits; 10 or more: the whole
// 31-bit value on 10 digits; 0 or less: one digit. 0 on success, 1 when key or
// out is missing or the HMAC cannot be computed.
[[nodiscard]] int hotpCompute(const unsigned char* key, size_t keyLen, quint64 counter, int digits, char* out,
                              size_t outSize);

// Password for a Base64 secret and counter; empty on any failure.
QString generateHOTP(int digits, const QString& secretBase64, int counter);

// Password for the current time minus driftSeconds; empty on any failure.
QString generateTOTP(int digits, const QString& secretBase64, int driftSeconds);
// As generateTOTP, at the given Unix time instead of the clock.
QString generateTOTPAt(int digits, const QString& secretBase64, int driftSeconds, qint64 unixNow);

// Response password over the response string of a challenge; empty on any failure.
QString generateChallengeOTP(int digits, const QString& secretBase64, const QString& response);
