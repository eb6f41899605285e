#pragma once
// The armored body shared by clipboard messages and the pwdsymbols setting:
// Base64(bytes) + "=" + Base64 of the 24-bit checksum of the bytes, least
// significant byte first (always 4 characters).

#include <QByteArray>
#include <QString>

// Largest input either direction accepts (64 MiB).
inline constexpr int kArmorMaxSize = 67108864;

// armorDecode results.
enum ArmorResult : int {
    ArmorOk = 0,
    ArmorNoSeparator = 1,      // no "=" after the first character
    ArmorBadChecksumText = 2,  // checksum part holds characters outside Base64
    ArmorBadBody = 3,          // body is not Base64, or the text is too long
    ArmorShortChecksum = 4,    // checksum part decodes to fewer than 3 bytes
    ArmorChecksumMismatch = 5, // checksum does not match the body
};

// The armored body of data; empty when data is empty or larger than kArmorMaxSize.
QString armorEncode(const QByteArray& data);

// Reads an armored body into out (cleared on failure). The text is taken up to its
// first NUL, white space simplified and line breaks removed; the split is at the last "=".
[[nodiscard]] int armorDecode(const QString& text, QByteArray& out);
