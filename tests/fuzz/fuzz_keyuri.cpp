// otpauth:// Key URIs pasted or decoded from QR images.

#include "tests/fuzz/fuzz_common.h"

#include "codes/codecheck.h"
#include "codes/keyuri.h"
#include "crypto/cryptobytes.h"

namespace {

// What every accepted Key URI gives the card import.
void checkMap(const QMap<QString, QString>& map)
{
    // Only the two OTP protocols are accepted.
    const QString protocol = map.value(QStringLiteral("protocol"));
    FUZZ_CHECK(protocol == QLatin1String("totp") || protocol == QLatin1String("hotp"));
    FUZZ_CHECK(!map.value(QStringLiteral("user")).isEmpty());
    FUZZ_CHECK(!map.value(QStringLiteral("secret")).isEmpty());
    FUZZ_CHECK(!map.value(QStringLiteral("digits")).isEmpty());
    FUZZ_CHECK(!map.value(QStringLiteral("algorithm")).isEmpty());
    // An issuer may be absent, but when present it is never empty.
    if (map.contains(QStringLiteral("issuer")))
        FUZZ_CHECK(!map.value(QStringLiteral("issuer")).isEmpty());
    // Keys are always lower case and non-empty, so callers can look them up by lower-case name.
    for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
        FUZZ_CHECK(!it.key().isEmpty());
        FUZZ_CHECK(it.key() == it.key().toLower());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzSetUp();
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), int(size));

    // The sentinel entry shows that a failed parse leaves the caller's map exactly as it was
    // passed.
    const QMap<QString, QString> untouched{{QStringLiteral("untouched"), QStringLiteral("yes")}};
    QMap<QString, QString> map = untouched;
    if (!parseKeyUri(text, &map)) {
        FUZZ_CHECK(map == untouched);
    } else {
        checkMap(map);
        QString hex;
        const QString secret = map.value(QStringLiteral("secret"));
        const int rc = base32ToHex(secret, &hex);
        // A secret the parser accepted may still fail hex conversion, but only with these result
        // codes.
        FUZZ_CHECK(rc == 0 || rc == 3 || rc == 5 || rc == 7);
        // A successful conversion gives the same bytes as decoding the secret directly.
        if (rc == 0)
            FUZZ_CHECK(!hex.isEmpty() && QByteArray::fromHex(hex.toLatin1()) == base32Decode(secret));
    }

    const CodeCheck check = checkCode(CodeKind::KeyUri, text);
    // An accepted code is marked close, carries no message and has a map that passes the same
    // checks.
    if (!check.failed) {
        FUZZ_CHECK(check.close);
        FUZZ_CHECK(check.message.isEmpty());
        checkMap(check.keyUri);
        // Only what the OTP code supports is let through.
        FUZZ_CHECK(check.keyUri.value(QStringLiteral("algorithm")).toUpper() == QLatin1String("SHA1"));
        // The period is checked only for TOTP when one is given; it must then be 30.
        if (check.keyUri.value(QStringLiteral("protocol")) == QLatin1String("totp") &&
            check.keyUri.contains(QStringLiteral("period")))
            FUZZ_CHECK(check.keyUri.value(QStringLiteral("period")).toInt() == 30);
    } else {
        // A rejected code always carries a message and an empty map.
        FUZZ_CHECK(!check.message.isEmpty());
        FUZZ_CHECK(check.keyUri.isEmpty());
    }
    return 0;
}
