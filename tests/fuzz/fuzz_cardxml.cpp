// Card documents from files and sync: the fast reader and the stream reader must give
// the same answer, and a card that was read writes and reads back unchanged.

#include "tests/fuzz/fuzz_common.h"

#include "cards/card.h"
#include "cards/cardstore.h"
#include "cards/cardxml.h"
#include "crypto/cryptobytes.h"

namespace {

const QString kFileId = QStringLiteral("00112233445566778899AABBCCDDEEFF");

struct Outcome
{
    int code = -1;
    QString xml; // the card written back when it was read
};

Outcome written(const Card& card, int code)
{
    Outcome o;
    o.code = code;
    if (code == CardXmlOk)
        FUZZ_CHECK(cardToXml(card, &o.xml) == CardXmlOk);
    return o;
}

Outcome fromBytes(const QByteArray& bytes)
{
    Card card;
    const int code = cardFromXmlUtf8(card, bytes, kFileId);
    if (code == CardXmlOk)
        FUZZ_CHECK(card.id() == kFileId);
    return written(card, code);
}

Outcome fromText(const QString& text)
{
    Card card;
    const int code = cardFromXml(card, text, kFileId);
    return written(card, code);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzSetUp();
    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    const int zero = bytes.indexOf('\0');
    const QString text = QString::fromUtf8(bytes.constData(), zero < 0 ? bytes.size() : zero);

    const Outcome fast = fromBytes(bytes);
    const Outcome reference = fromText(text);
    FUZZ_CHECK(fast.code == CardXmlOk || fast.code == CardXmlNotWellFormed || fast.code == CardXmlUnacceptable);
    FUZZ_CHECK(fast.code == reference.code);
    FUZZ_CHECK(fast.xml == reference.xml);

    // A card received by sync goes through the same reader once decrypted.
    if (!bytes.isEmpty()) {
        static const QByteArray key = sha256Bytes("kivo fuzz sync key");
        Card synced;
        const int rc = cardFromEncryptedBlob(synced, encryptBytes(bytes, key), key);
        FUZZ_CHECK(rc == fast.code);
        if (rc == CardXmlOk) {
            FUZZ_CHECK(synced.id().isEmpty());
            FUZZ_CHECK(written(synced, rc).xml == fast.xml);
        }
    }
    if (fast.code != CardXmlOk)
        return 0;

    // What the store writes is the document's UTF-8; reading it back must give the same card.
    const Outcome again = fromBytes(fast.xml.toUtf8());
    FUZZ_CHECK(again.code == CardXmlOk);
    FUZZ_CHECK(again.xml == fast.xml);
    const Outcome againText = fromText(fast.xml);
    FUZZ_CHECK(againText.code == CardXmlOk);
    FUZZ_CHECK(againText.xml == fast.xml);
    return 0;
}
