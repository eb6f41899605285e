#pragma once
// What an upload acknowledgement (STEP32) or a downloaded card (STEP42) does to the
// records of a sync. Pure functions: the caller sends the reports and signals.

#include <QList>
#include <QString>

#include "net/cardrecord.h"

class SyncReply;

// The error report to send and the failure to signal.
struct SyncFailure
{
    int reportCode = 0;
    QString reportText;
    int errorClass = 0;
    QString text;
};

enum class AckResult {
    Applied,   // the record is updated (or a known per-card error was logged)
    Failed,    // *failure says how
    Unmanaged, // an unknown per-card error; the upload ends as a failed acknowledgement
};

// 14 digits, "yyyyMMddHHmmss".
bool isSyncStamp(const QString& text);

// *counted tells whether the acknowledgement counts toward the upload; *logLine is
// set for per-card errors.
AckResult applyUploadAck(QList<CardRecord>& records, const SyncReply& reply, const QString& serverTime, bool* counted,
                         SyncFailure* failure, QString* logLine);

enum class DownloadResult {
    Taken,      // the record is added or updated; acknowledge with "S"
    Incomplete, // val, size or tm missing or unusable; acknowledge with "E"
    BadId,      // the id is not a card id; *failure says how
};

// The card of a STEP42 reply whose cardid is not empty.
DownloadResult takeDownloadedCard(QList<CardRecord>& records, const SyncReply& reply, const QString& serverTime,
                                  SyncFailure* failure);
