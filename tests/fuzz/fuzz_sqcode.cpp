// SQ codes pasted or decoded from QR images: kind detection, the item parser for each
// kind, and the whole check including the decryption of enrollment codes.

#include "tests/fuzz/fuzz_common.h"

#include "codes/codecheck.h"
#include "codes/codekind.h"
#include "codes/sqfields.h"

namespace {

// Enrollment seeds of the corpus are sealed with this password.
const QString kEnrollmentPassword = QStringLiteral("ABCDEFGHJKMN2345");

// Keys a successful parse of each SQ kind must produce; other kinds need none.
QStringList requiredKeys(CodeKind kind)
{
    switch (kind) {
    case CodeKind::Authentication:
        return {"EID", "LID", "EDE", "UID", "OTS"};
    case CodeKind::Challenge:
        return {"EID", "LID", "UID"};
    case CodeKind::Enrollment:
        return {"EID", "LID", "EDE", "UID", "EXD", "OPR", "OLN", "OIC", "SEE", "BKE", "URL"};
    default:
        return {};
    }
}

void checkFields(const QMap<QString, QString>& fields, CodeKind kind)
{
    for (const QString& key : requiredKeys(kind)) {
        FUZZ_CHECK(fields.contains(key));
        // URL and OTS must be present but may be empty; every other required key needs a value.
        if (key != QLatin1String("URL") && key != QLatin1String("OTS"))
            FUZZ_CHECK(!fields.value(key).isEmpty());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzSetUp();
    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    // The same bytes as text, for kind detection and the whole check; invalid UTF-8 becomes
    // replacement characters.
    const QString text = QString::fromUtf8(bytes.constData(), bytes.size());

    for (CodeKind kind : {CodeKind::Authentication, CodeKind::Challenge, CodeKind::Enrollment}) {
        QMap<QString, QString> fields;
        // A parse may fail on any input, but one that succeeds must hold every required key.
        if (parseSQFields(bytes, kind, &fields))
            checkFields(fields, kind);
    }
    // Kinds with no SQ item syntax must always be refused.
    for (CodeKind kind : {CodeKind::None, CodeKind::Other, CodeKind::KeyUri}) {
        QMap<QString, QString> fields;
        FUZZ_CHECK(!parseSQFields(bytes, kind, &fields));
    }

    const CodeKind kind = detectCodeKind(text);
    const CodeCheck check = checkCode(kind, text, kEnrollmentPassword);
    // Not a recognised code: the check must fail and ask to close.
    if (kind == CodeKind::None || kind == CodeKind::Other) {
        FUZZ_CHECK(check.failed && check.close);
        return 0;
    }
    if (check.failed) {
        FUZZ_CHECK(!check.message.isEmpty());
        return 0;
    }
    // On success the check asks to close with no message; SQ kinds must meet the field rules
    // again, while a Key URI is not checked for fields.
    FUZZ_CHECK(check.close);
    FUZZ_CHECK(check.message.isEmpty());
    if (kind != CodeKind::KeyUri)
        checkFields(check.sqFields, kind);
    if (kind == CodeKind::Challenge) {
        // For a challenge the items equal the parsed fields, and every field is of kind A, N, S or
        // H and has not failed.
        FUZZ_CHECK(check.challenge.items == check.sqFields);
        for (const ChallengeField& f : check.challenge.fields)
            FUZZ_CHECK(!f.failed && QStringLiteral("ANSH").contains(f.kind));
    }
    return 0;
}
