#pragma once
// The card files of a vault as sync records, and the write-back of the records a sync
// returned: the same steps for the window and for kivo-cli.

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include "net/cardrecord.h"

struct SyncWriteBack
{
    int received = 0; // cards written from the server
    int deleted = 0;  // local files removed by the server's tombstones
    int written = 0;  // every file created or replaced
    QStringList failedIds;
    bool changed = false; // any create, overwrite or delete
};

// One record per card file of the folder, tombstones included; a file that does not
// open is left out and named in *unreadable. 0, or 1 for a key that is not 32 bytes.
[[nodiscard]] int collectCardRecords(const QString& folder, const QByteArray& storageKey, QList<CardRecord>* records,
                                     QStringList* unreadable = nullptr);

// Writes each record as its status asks ("S"/"C": the card from val, marked synced;
// "D": file removed). receivedIds are the cards the server sent. 0 when all went well,
// else 1 with the ids in result->failedIds.
[[nodiscard]] int writeBackRecords(const QList<CardRecord>& records, const QSet<QString>& receivedIds,
                                   const QString& folder, const QByteArray& storageKey, SyncWriteBack* result);
