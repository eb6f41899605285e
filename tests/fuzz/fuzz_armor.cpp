// Armored bodies pasted from the clipboard: a body that decodes re-encodes to one that
// decodes to the same bytes, and any bytes survive encoding (also broken into lines).

#include "tests/fuzz/fuzz_common.h"

#include "clipboard/armor.h"

namespace {

void checkRoundTrip(const QByteArray& bytes)
{
    const QString armored = armorEncode(bytes);
    FUZZ_CHECK(!armored.isEmpty());
    QByteArray back;
    FUZZ_CHECK(armorDecode(armored, back) == ArmorOk);
    FUZZ_CHECK(back == bytes);

    // Mail and chat programs break long lines; pasting adds white space around the text.
    QString broken = QStringLiteral(" \t");
    for (int i = 0; i < armored.size(); i += 64)
        broken += armored.mid(i, 64) + (i % 128 ? QStringLiteral("\r\n") : QStringLiteral("\n"));
    broken += QStringLiteral("  ");
    FUZZ_CHECK(armorDecode(broken, back) == ArmorOk);
    FUZZ_CHECK(back == bytes);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzSetUp();
    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));

    QByteArray out("left over");
    const int rc = armorDecode(QString::fromUtf8(bytes.constData(), bytes.size()), out);
    FUZZ_CHECK(rc >= ArmorOk && rc <= ArmorChecksumMismatch);
    if (rc != ArmorOk) {
        FUZZ_CHECK(out.isEmpty());
    } else {
        FUZZ_CHECK(!out.isEmpty());
        checkRoundTrip(out);
    }

    if (!bytes.isEmpty())
        checkRoundTrip(bytes);
    else
        FUZZ_CHECK(armorEncode(bytes).isEmpty());
    return 0;
}
