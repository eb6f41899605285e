/*
 * Applies server replies from the upload and download steps to the card records of a sync.
 * applyUploadAck reads one STEP32 acknowledgement: a warning or a missing command fails it, and
 * otherwise the record named by ack-cardid is updated according to the command. takeDownloadedCard
 * checks a downloaded card and either adds a record for it or updates the record with that id.
 * Both find records by a linear search on cardId and fill a SyncFailure for the caller to report.
 * isSyncStamp checks the 14-digit stamps that both use.
 */
#include "net/syncrecords.h"

#include <QCoreApplication>
#include <QStringList>

#include "crypto/cryptobytes.h"
#include "net/syncreply.h"

namespace {

// Shown by the NetSync: translated in its context.
struct NetSyncText
{
    Q_DECLARE_TR_FUNCTIONS(NetSync)
};

QString upperTrimmed(const SyncReply& reply, const char* name)
{
    // The value is trimmed and upper-cased, so " d " and "D" compare alike.
    return reply.value(QLatin1String(name)).trimmed().toUpper();
}

CardRecord* findRecord(QList<CardRecord>& records, const QString& id)
{
    for (CardRecord& r : records) {
        if (r.cardId == id)
            return &r;
    }
    return nullptr;
}

void setFailure(SyncFailure* f, int reportCode, const char* reportText, int errorClass, const QString& text)
{
    f->reportCode = reportCode;
    f->reportText = QLatin1String(reportText);
    f->errorClass = errorClass;
    f->text = text;
}

} // namespace

bool isSyncStamp(const QString& text)
{
    // Only the length and ASCII digits are checked, so a month field of 13 still passes.
    if (text.size() != 14)
        return false;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

AckResult applyUploadAck(QList<CardRecord>& records, const SyncReply& reply, const QString& serverTime, bool* counted,
                         SyncFailure* failure, QString* logLine)
{
    *counted = false;
    const QString warning = upperTrimmed(reply, "app-card-warning");
    if (!warning.isEmpty()) {
        const int w = warning.toInt();
        // Warning 1141 is its own case with report code 0, and any other non-zero warning is
        // generic. A warning of 0, or text that is not numeric, lets processing go on.
        if (w == 1141) {
            setFailure(failure, 0, "Aknowledged", -30,
                       NetSyncText::tr("STEP32 error. Try updating the application to a newer version"));
            return AckResult::Failed;
        }
        if (w != 0) {
            setFailure(failure, 1, "Generic Error", -400,
                       NetSyncText::tr("STEP32 internal error. Try updating the application to a newer version"));
            return AckResult::Failed;
        }
    }
    const QString command = upperTrimmed(reply, "ack-command");
    if (command.isEmpty()) {
        setFailure(failure, 8, "ack-command not received", -100, NetSyncText::tr("STEP 32 Server error (empty ack)"));
        return AckResult::Failed;
    }
    *counted = true;
    const QString id = reply.value(QStringLiteral("ack-cardid")).trimmed();
    CardRecord* record = findRecord(records, id);
    if (!record) {
        // Only the first 64 characters of the unknown id go into the text.
        setFailure(failure, -300, "Wrong CardID received", -100,
                   NetSyncText::tr("STEP 32 Server error (unknown card: ") + id.left(64) + QLatin1Char(')'));
        return AckResult::Failed;
    }
    // Only the first character of the command decides, so "SYNC" acts as "S".
    switch (command.at(0).toLatin1()) {
    case 'D':
        record->status = QLatin1Char('D');
        record->done = true;
        return AckResult::Applied;
    case 'S': {
        // S takes the server time as the sync stamp and ack-tm as the card's time; a malformed
        // ack-tm leaves the record unchanged.
        const QString ackTm = reply.value(QStringLiteral("ack-tm")).trimmed();
        if (!isSyncStamp(ackTm)) {
            setFailure(failure, 8, "Malformed timestamp received", -100,
                       NetSyncText::tr("STEP 32 Server error (malformed timestamp)"));
            return AckResult::Failed;
        }
        record->status = QLatin1Char('S');
        record->done = true;
        record->syncTm = serverTime;
        record->tm = ackTm;
        return AckResult::Applied;
    }
    case 'C':
        // C marks the record synced without touching its stamps.
        record->status = QLatin1Char('S');
        record->done = true;
        return AckResult::Applied;
    case 'E': {
        const QString err = reply.value(QStringLiteral("ack-err")).trimmed();
        const QString msg = reply.value(QStringLiteral("ack-errmsg")).trimmed();
        static const QStringList known = {"72", "74", "110", "111", "1151"};
        // Only these five err values are Applied; any other, including an empty one, is Unmanaged.
        // Both cases fill only logLine and leave failure untouched.
        if (known.contains(err)) {
            // Counted; the card keeps its state and goes up again at the next sync.
            *logLine = NetSyncText::tr("Card error. Server error ") + err + QStringLiteral(" = ") + msg +
                       NetSyncText::tr(" on card ") + id;
            return AckResult::Applied;
        }
        *logLine = NetSyncText::tr("Unmanaged card error. Server error ") + err + QStringLiteral(" = ") + msg +
                   NetSyncText::tr(" on card ") + id;
        return AckResult::Unmanaged;
    }
    default:
        break;
    }
    setFailure(failure, 8, "Bad ack-command received", -100, NetSyncText::tr("STEP 32 Server error (wrong status)"));
    return AckResult::Failed;
}

DownloadResult takeDownloadedCard(QList<CardRecord>& records, const SyncReply& reply, const QString& serverTime,
                                  SyncFailure* failure)
{
    const QString id = reply.value(QStringLiteral("cardid")).trimmed();
    // The id becomes a file name: only the card id form is taken.
    if (!isValidCardId(id)) {
        setFailure(failure, 72, "Bad CardID received", -100, NetSyncText::tr("Server error (bad card id)"));
        return DownloadResult::BadId;
    }
    const QString val = reply.value(QStringLiteral("val")).trimmed();
    const QString tm = reply.value(QStringLiteral("tm")).trimmed();
    bool sizeOk = false;
    const int size = reply.value(QStringLiteral("size")).trimmed().toInt(&sizeOk);
    // A missing or unusable field gives Incomplete with failure untouched; for example size "abc"
    // or a tm of 13 digits.
    if (val.isEmpty() || !isValidBase64(val) || !sizeOk || !isSyncStamp(tm))
        return DownloadResult::Incomplete;
    const QString command = upperTrimmed(reply, "command");
    CardRecord* record = findRecord(records, id);
    // An id missing from the list gets a new record with a blank command and status C, which
    // writeBackRecords saves as a new card.
    if (!record) {
        CardRecord fresh;
        fresh.cardId = id;
        fresh.toSend = true;
        fresh.command = QLatin1Char(' ');
        fresh.status = QLatin1Char('C');
        records.append(fresh);
        // The pointer is taken after the append, so it refers to the stored copy.
        record = &records.last();
    } else {
        // For a known record the server's command becomes the status; an empty command becomes
        // blank, which writeBackRecords skips.
        record->status = command.isEmpty() ? QLatin1Char(' ') : command.at(0);
    }
    record->setVal(val);
    record->size = size;
    record->tm = tm;
    record->syncTm = serverTime;
    record->done = true;
    return DownloadResult::Taken;
}
