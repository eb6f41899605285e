// Sync server replies: any bytes parse without harm as every reply kind, and what an
// acknowledgement or a downloaded card does to the records keeps their invariants.

#include "tests/fuzz/fuzz_common.h"

#include "crypto/cryptobytes.h"
#include "net/syncrecords.h"
#include "net/syncreply.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzSetUp();
    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    // These reply kinds are parsed only to prove they do not crash; the results are dropped.
    for (SyncReplyKind kind : {SyncReplyKind::Step12, SyncReplyKind::Step22, SyncReplyKind::Step52})
        parseSyncReply(kind, bytes);

    const SyncReply reply = parseSyncReply(SyncReplyKind::Step32, bytes);
    // Only a well-formed Step32 reply goes on to the acknowledgement and the download.
    if (!reply.wellFormed)
        return 0;
    QList<CardRecord> records;
    // A single record to act on, with a 32-hex-digit card id and status N.
    records << cardRecordFromFile(QStringLiteral("0123456789ABCDEF0123456789ABCDEF"), "bytes", QLatin1Char('N'), true,
                                  QStringLiteral("20260101000000"), QStringLiteral("20000101000000"));
    bool counted = false;
    SyncFailure failure;
    QString logLine;
    const AckResult ack =
        applyUploadAck(records, reply, QStringLiteral("20260102000000"), &counted, &failure, &logLine);
    // The acknowledgement never adds or removes records.
    FUZZ_CHECK(records.size() == 1);
    if (ack == AckResult::Failed)
        FUZZ_CHECK(failure.errorClass < 0 && !failure.text.isEmpty());
    // A record marked S must carry a stamp that passes isSyncStamp.
    if (records.first().status == QLatin1Char('S'))
        FUZZ_CHECK(isSyncStamp(records.first().tm));

    const DownloadResult got = takeDownloadedCard(records, reply, QStringLiteral("20260102000000"), &failure);
    // A taken card is appended complete; any other result leaves the single record alone.
    if (got == DownloadResult::Taken) {
        const CardRecord& r = records.last();
        FUZZ_CHECK(isValidCardId(r.cardId));
        FUZZ_CHECK(isValidBase64(r.val()) && !r.val().isEmpty());
        FUZZ_CHECK(isSyncStamp(r.tm));
        FUZZ_CHECK(r.done);
    } else {
        FUZZ_CHECK(records.size() == 1);
    }
    return 0;
}
