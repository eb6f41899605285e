/*
 * Turns the card files of a vault folder into sync records, and writes the records a sync returned
 * back into that folder. collectCardRecords loads each *.crd file with the 32-byte storage key to
 * check it and read its flags. It then passes the raw file bytes, the upper-cased status and two
 * UTC stamps to cardRecordFromFile. writeBackRecords walks the returned records: S and C records
 * go through writeOne, which decodes the value and saves the card marked S, and D records remove
 * the card file. The totals and the failed ids go into a SyncWriteBack.
 */
#include "net/synccards.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "cards/card.h"
#include "cards/cardstore.h"

namespace {

// Stamps are 14 digits in UTC; kNever is written for a card whose time is invalid.
const char* const kStamp = "yyyyMMddHHmmss";
const char* const kNever = "20000101000000";

QString stamp(const QDateTime& t)
{
    // A valid time is converted to UTC first, so a local 14:05:09 at UTC+2 is written as 120509 in
    // the last six digits.
    return t.isValid() ? t.toUTC().toString(QLatin1String(kStamp)) : QLatin1String(kNever);
}

QDateTime fromStamp(const QString& text)
{
    QDateTime t = QDateTime::fromString(text, QLatin1String(kStamp));
    // The parsed text is read as UTC to match stamp(); text that does not parse stays invalid, and
    // writeOne then leaves that date as it is.
    t.setTimeSpec(Qt::UTC);
    return t;
}

bool writeOne(const CardRecord& r, const QString& folder, const QByteArray& key, bool* written)
{
    *written = false;
    // Only the card's previous local command decides whether it is overwritten; the record's
    // status has already chosen it for writing.
    const QChar command = r.command.toUpper();
    const bool known = command == QLatin1Char('C') || command == QLatin1Char('N') || command == QLatin1Char('S') ||
                       command == QLatin1Char(' ');
    if (!known)
        return true; // a local deletion or unknown state wins: the card is left alone
    Card card;
    card.setId(r.cardId);
    // val is base64 of the encrypted card; any decoding failure makes the whole record fail.
    if (cardFromEncryptedBlob(card, QByteArray::fromBase64(r.val().toLatin1()), key) != 0)
        return false;
    // The id is set again after decoding, so the saved card keeps the record's id whatever the
    // blob held.
    card.setId(r.cardId);
    card.setSyncStatusRaw(QLatin1Char('S'));
    const QDateTime synced = fromStamp(r.syncTm);
    const QDateTime updated = fromStamp(r.tm);
    if (synced.isValid())
        card.setLastSynced(synced);
    if (updated.isValid())
        card.setLastUpdate(updated);
    // A blank command is saved as a new card; C, N and S update the existing one.
    const bool isNew = command == QLatin1Char(' ');
    if (saveCard(card, folder, key,
                 (isNew ? CardSaveNew : CardSaveUpdate) | CardSaveKeepDate | CardSaveKeepStatus | CardSaveKeepId) != 0)
        return false;
    *written = true;
    return true;
}

} // namespace

int collectCardRecords(const QString& folder, const QByteArray& storageKey, QList<CardRecord>* records,
                       QStringList* unreadable)
{
    // A null records list, or a key that is not 32 bytes, returns 1 with nothing collected.
    if (!records || storageKey.size() != 32)
        return 1;
    records->clear();
    const QDir dir(folder);
    // Entries are sorted by name, so records come in file-name order.
    for (const QString& name : dir.entryList({QStringLiteral("*.crd")}, QDir::Files, QDir::Name)) {
        const QString id = cardIdFromFileName(name);
        // Files whose names give no valid card id are skipped and are not reported as unreadable.
        if (id.isEmpty() || !isValidCardId(id))
            continue;
        const QString path = dir.filePath(name);
        QFile file(path);
        Card card;
        // A file that does not open or load is named in unreadable, when that list is given, and
        // left out of records.
        if (!file.open(QIODevice::ReadOnly) || loadCard(card, path, storageKey) != CardLoadOk) {
            if (unreadable)
                unreadable->append(id);
            continue;
        }
        const QByteArray bytes = file.readAll();
        // toSend is false only when isOtp() is true and bke() is false.
        const bool toSend = !(card.isOtp() && !card.bke());
        records->append(cardRecordFromFile(id, bytes, card.syncStatus().toUpper(), toSend, stamp(card.lastUpdate()),
                                           stamp(card.lastSynced())));
    }
    return 0;
}

int writeBackRecords(const QList<CardRecord>& records, const QSet<QString>& receivedIds, const QString& folder,
                     const QByteArray& storageKey, SyncWriteBack* result)
{
    SyncWriteBack out;
    for (const CardRecord& r : records) {
        if (!isValidCardId(r.cardId))
            continue;
        if (r.status == QLatin1Char('S') || r.status == QLatin1Char('C')) {
            bool written = false;
            // A failed write records the id and moves on, so one bad card does not stop the rest.
            if (!writeOne(r, folder, storageKey, &written)) {
                out.failedIds << r.cardId;
                continue;
            }
            // written stays false when writeOne left a card alone; that counts neither as a
            // failure nor as a change.
            if (written) {
                ++out.written;
                out.changed = true;
                // received counts only cards in receivedIds, so written exceeds it when uploaded
                // cards are rewritten as synced.
                if (receivedIds.contains(r.cardId))
                    ++out.received;
            }
        } else if (r.status == QLatin1Char('D')) {
            const QString path = cardFilePath(folder, r.cardId);
            // A tombstone for a file that is already gone is neither counted nor a failure.
            if (!QFileInfo::exists(path))
                continue;
            if (!QFile::remove(path)) {
                out.failedIds << r.cardId;
                continue;
            }
            ++out.deleted;
            out.changed = true;
        }
    }
    // result is filled even when some records failed.
    if (result)
        *result = out;
    return out.failedIds.isEmpty() ? 0 : 1;
}
