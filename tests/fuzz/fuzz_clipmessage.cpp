// Clipboard text offered for decryption: finding the body never crashes or hangs, a
// body it returns is valid, and a message made from any text decrypts back to it.

#include "tests/fuzz/fuzz_common.h"

#include "clipboard/armor.h"
#include "clipboard/clipmessage.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzSetUp();
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), int(size));

    const QString found = findArmorBody(text);
    if (!found.isEmpty()) {
        QByteArray bytes;
        FUZZ_CHECK(armorDecode(found, bytes) == ArmorOk && !bytes.isEmpty());
    }

    QString body = QStringLiteral("left over");
    const int rc = ClipMessage::extractBody(text, &body);
    FUZZ_CHECK(rc == ClipMessage::Ok || rc == ClipMessage::NoText || rc == ClipMessage::NotAMessage);
    if (rc == ClipMessage::Ok) {
        FUZZ_CHECK(isValidArmorBody(body));
        QString plain = QStringLiteral("left over");
        const int d = ClipMessage::decrypt(body, QStringLiteral("fuzz key"), &plain);
        FUZZ_CHECK(d == ClipMessage::Ok || d == ClipMessage::DecryptionFailed);
        if (d != ClipMessage::Ok)
            FUZZ_CHECK(plain.isEmpty());
    } else {
        FUZZ_CHECK(body.isEmpty());
    }

    if (size <= 4096) {
        QString message;
        FUZZ_CHECK(ClipMessage::encrypt(text, QStringLiteral("k"), &message) == ClipMessage::Ok);
        FUZZ_CHECK(ClipMessage::extractBody(message, &body) == ClipMessage::Ok);
        QString back;
        FUZZ_CHECK(ClipMessage::decrypt(body, QStringLiteral("k"), &back) == ClipMessage::Ok);
        // Text is read up to its first NUL.
        FUZZ_CHECK(back == text.left(text.indexOf(QChar(0)) < 0 ? text.size() : text.indexOf(QChar(0))));
    }
    return 0;
}
