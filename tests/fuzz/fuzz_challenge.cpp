// Challenge codes: the integrity tag, the items and the challenge fields. Half of the
// inputs get a correct tag, so the parser behind the tag check is reached too.

#include "tests/fuzz/fuzz_common.h"

#include "crypto/cryptobytes.h"
#include "otp/challenge.h"

namespace {

QString tagOf(const QString& body)
{
    return QString::fromLatin1(sha256Bytes(body.toUtf8()).toBase64());
}

// A parsed field rebuilt from its raw parts parses to the same field.
void checkField(const ChallengeField& f)
{
    FUZZ_CHECK(!f.failed);
    FUZZ_CHECK(QStringLiteral("ANSH").contains(f.kind));
    FUZZ_CHECK(!f.rawLabel.isEmpty() || !f.rawValue.isEmpty());
    FUZZ_CHECK(f.rawLabel.isEmpty() || !f.label.isEmpty());
    ChallengeField again;
    FUZZ_CHECK(
        again.parse(QStringLiteral("CHF:") + f.kind + QLatin1Char(':') + f.rawLabel + QLatin1Char(',') + f.rawValue));
    FUZZ_CHECK(again.kind == f.kind && again.label == f.label && again.value == f.value);
    FUZZ_CHECK(again.rawLabel == f.rawLabel && again.rawValue == f.rawValue);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzSetUp();
    const bool sign = size > 0 && (data[0] & 1);
    const QString raw =
        QString::fromUtf8(reinterpret_cast<const char*>(data) + (size > 0 ? 1 : 0), int(size > 0 ? size - 1 : 0));
    const QString text = sign ? raw + QLatin1Char(';') + tagOf(raw) : raw;

    const QString body = verifyChallenge(text);
    if (!body.isEmpty())
        FUZZ_CHECK(text == body + QLatin1Char(';') + tagOf(body));
    // A Base64 tag holds no ";", so a signed text splits exactly where it was joined.
    if (sign && text.size() >= 32 && raw.size() >= 8)
        FUZZ_CHECK(body == raw);

    PreparedChallenge prepared;
    if (prepareChallenge(text, &prepared)) {
        FUZZ_CHECK(!body.isEmpty());
        for (const char* key : {"EID", "LID", "UID"})
            FUZZ_CHECK(!prepared.items.value(QLatin1String(key)).isEmpty());
        int firstInput = -1;
        QStringList inputs;
        for (int i = 0; i < prepared.fields.size(); ++i) {
            checkField(prepared.fields.at(i));
            if (firstInput < 0 && prepared.fields.at(i).needsInput())
                firstInput = i;
            inputs << QStringLiteral("1");
        }
        const QString response = challengeResponseString(prepared.fields, inputs);
        FUZZ_CHECK(response.count(QStringLiteral("CHF:")) >= prepared.fields.size());
        int missing = -1;
        const QString unanswered = challengeResponseString(prepared.fields, QStringList(), &missing);
        if (firstInput >= 0)
            FUZZ_CHECK(unanswered.isEmpty() && missing == firstInput);
        else
            FUZZ_CHECK(unanswered == response);
    }

    // Every item on its own through the field parser.
    for (const QString& item : text.split(QLatin1Char(';'))) {
        ChallengeField f;
        if (f.parse(item))
            checkField(f);
        else
            FUZZ_CHECK(f.failed);
    }
    return 0;
}
