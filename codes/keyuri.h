#pragma once
// otpauth:// Key URIs.

#include <QMap>
#include <QString>

// Fills *map with protocol ("totp"/"hotp"), user, issuer (when the label has
// one) and every query parameter under its lower-cased name, with the defaults
// digits "6" and algorithm "SHA1". false (and *map untouched) on a malformed URI.
bool parseKeyUri(const QString& text, QMap<QString, QString>* map);

// Base32 text to upper-case hexadecimal. 0 on success; 3 when the text is
// empty or over 64 MiB, 5 when it does not decode, 7 when nothing results.
[[nodiscard]] int base32ToHex(const QString& text, QString* hex);
