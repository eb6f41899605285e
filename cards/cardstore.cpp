/*
 * Stores each card as an encrypted file named after its id in a vault folder, and loads, deletes
 * and cleans those files. Writes go through prepareSave, which settles the id, date and sync
 * status and produces the encrypted bytes; saveCard then writes one file, and saveNewCards stages
 * many in a batch and commits them together. saveCard, saveNewCards and deleteCard first take the
 * folder lock and give up when it is busy. The caller's card takes its new date and status only
 * after its file is written, though a new id and repaired notes are set on it before. CardStore
 * bundles folder, key and clock for these functions.
 */
#include "cards/cardstore.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <algorithm>

#include "cards/card.h"
#include "cards/cardxml.h"
#include "crypto/atomicfile.h"
#include "crypto/atomicfilebatch.h"
#include "crypto/cryptobytes.h"
#include "vault/folderlock.h"

namespace {

QDateTime nowUtc(const CardClock& clock)
{
    // A clock given by the caller replaces the system time; either way the result is UTC.
    return clock ? clock().toUTC() : QDateTime::currentDateTimeUtc();
}

// Ids become file names; one from outside (sync) must not reach another folder.
bool isSafeId(const QString& id)
{
    return !id.isEmpty() && !id.contains(QLatin1Char('/')) && !id.contains(QLatin1Char('\\')) && !id.contains(QChar(0));
}

} // namespace

QString cardIdFromFileName(const QString& name)
{
    // Only the part after the last slash is used, so paths and bare names both work; "dir/abc.crd"
    // gives "abc", and names starting "d_" give an empty id.
    const QString base = name.mid(name.lastIndexOf(QLatin1Char('/')) + 1);
    if (!base.endsWith(QLatin1String(".crd"), Qt::CaseInsensitive) ||
        base.startsWith(QLatin1String("d_"), Qt::CaseInsensitive))
        return QString();
    const int cut = base.indexOf(QLatin1String(".crd"));
    return cut < 0 ? base : base.left(cut);
}

QString cardFilePath(const QString& folder, const QString& id)
{
    QString path = folder;
    // A slash is added only when needed: "v" and "v/" both give "v/ID.crd", and an empty folder
    // gives a relative "ID.crd".
    if (!path.isEmpty() && !path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    return path + id + QStringLiteral(".crd");
}

bool cardFileExists(const Card& card, const QString& folder)
{
    // An unsafe id counts as absent, so no path is checked for it.
    return isSafeId(card.id()) && QFileInfo::exists(cardFilePath(folder, card.id()));
}

namespace {

// Everything of a save but the write: the card as it will be stored and its file. An
// unchanged update sets *unchanged and prepares nothing. 0 or 1 (error set).
int prepareSave(Card& card, const QString& folder, const QByteArray& key, CardSaveOptions options, QString* error,
                const CardClock& clock, Card* next, QByteArray* encrypted, bool* unchanged)
{
    const bool isUpdate = options.testFlag(CardSaveUpdate);
    const bool keepDate = options.testFlag(CardSaveKeepDate);
    const bool keepStatus = options.testFlag(CardSaveKeepStatus);
    const bool keepId = options.testFlag(CardSaveKeepId);
    *unchanged = false;
    // A new card without KeepId gets a fresh id, renewed until no file of that id exists in the
    // folder.
    if (!keepId && !isUpdate) {
        card.renewId();
        while (cardFileExists(card, folder))
            card.renewId();
    }
    // A card never holds U+0000: say so rather than write a file that would not read back.
    if (cardHoldsNul(card)) {
        if (error)
            *error = cardNulMessage();
        return 1;
    }
    if (!isSafeId(card.id())) {
        if (error)
            *error = QCoreApplication::translate("CardStore", "Invalid card id") + QStringLiteral(" Filename: ") +
                     cardFilePath(folder, card.id());
        return 1;
    }
    // loadCard repairs notes too, so the unchanged comparison below sees both sides in the same
    // form.
    card.repairNotes();
    const QString path = cardFilePath(folder, card.id());

    if (isUpdate) {
        Card stored;
        // An update whose stored content already equals the card writes nothing and keeps its date
        // and status; a file that cannot be loaded is simply replaced.
        if (loadCard(stored, path, key) == CardLoadOk && card.sameStoredContent(stored)) {
            *unchanged = true;
            return 0;
        }
    }

    *next = card;
    if (!keepDate) {
        const QDateTime now = nowUtc(clock);
        const QDateTime previous = card.lastUpdate();
        // Example: previous 10:00:05 and now 10:00:03.700 give 10:00:06; now 10:00:09.400 gives
        // 10:00:09. Each update moves at least one second past the last, even with a clock running
        // behind.
        QDateTime t = previous.isValid() ? previous.toUTC().addSecs(1) : now;
        if (now > t)
            t = now;
        // Whole seconds: the file keeps no more, and the next update compares with what it keeps.
        t = t.addMSecs(-t.time().msec());
        // Keeps the new date strictly after the previous one once the milliseconds are gone.
        if (previous.isValid() && t <= previous.toUTC())
            t = previous.toUTC().addSecs(1);
        next->setLastUpdate(t);
    }
    if (!keepStatus) {
        // A new card is marked 'N'; an update marks 'C' unless the status is 'n' or 'N', blank or
        // unset, so an 'N' card stays 'N'.
        const QChar s = next->syncStatus();
        if (!isUpdate)
            next->setSyncStatusRaw(QLatin1Char('N'));
        else if (s.toUpper() != QLatin1Char('N') && !s.isSpace() && !s.isNull())
            next->setSyncStatusRaw(QLatin1Char('C'));
    }

    QString xml;
    if (cardToXml(*next, &xml) != CardXmlOk) {
        if (error)
            *error = QCoreApplication::translate("CardStore", "The card cannot be written") +
                     QStringLiteral(" Filename: ") + path;
        return 1;
    }
    QByteArray plain = xml.toUtf8();
    // The XML text is filled with zeros and its UTF-8 copy wiped as soon as the encrypted bytes
    // exist.
    xml.fill(QChar(0));
    *encrypted = encryptBytes(plain, key);
    wipeBytes(plain);
    // An empty result marks a failed encryption.
    if (encrypted->isEmpty()) {
        if (error)
            *error =
                QCoreApplication::translate("CardStore", "Encryption failed") + QStringLiteral(" Filename: ") + path;
        return 1;
    }
    return 0;
}

QString lockBusyText(const FolderLock& lock)
{
    return QCoreApplication::translate("CardStore", "the vault is in use by %1").arg(lock.holder());
}

} // namespace

int saveCard(Card& card, const QString& folder, const QByteArray& key, CardSaveOptions options, QString* error,
             const CardClock& clock)
{
    // The window and kivo-cli never write one vault at once.
    FolderLock lock(folder);
    // A busy lock fails the save with the holder named in the error; nothing is written.
    if (lock.acquire() == FolderLock::Busy) {
        if (error)
            *error = lockBusyText(lock);
        return 1;
    }
    Card next;
    QByteArray encrypted;
    bool unchanged = false;
    if (prepareSave(card, folder, key, options, error, clock, &next, &encrypted, &unchanged) != 0)
        return 1;
    // An unchanged update succeeds without touching the file or the caller's card.
    if (unchanged)
        return 0;
    const QString path = cardFilePath(folder, card.id());
    QString why;
    // On a failed write the card keeps any new id from prepareSave but not the new date or status.
    if (!writeFileAtomically(path, encrypted, &why)) {
        if (error)
            *error = why + QStringLiteral(" Filename: ") + path;
        return 1;
    }
    card = next;
    return 0;
}

int saveNewCards(QVector<Card>& cards, const QString& folder, const QByteArray& key, CardSaveOptions options,
                 QVector<CardSaveFailure>* failures, QString* error, const CardClock& clock)
{
    // Updates are refused: the batch only creates files.
    if (options.testFlag(CardSaveUpdate)) {
        if (error)
            *error = QStringLiteral("saveNewCards: new cards only");
        return 1;
    }
    FolderLock lock(folder);
    if (lock.acquire() == FolderLock::Busy) {
        if (error)
            *error = lockBusyText(lock);
        return 1;
    }
    const auto fail = [failures](int index, const QString& why) {
        if (failures)
            failures->append(CardSaveFailure{index, why});
    };
    AtomicFileBatch batch;
    // next holds each card's stored form by index, written the indices staged in the batch, byPath
    // each file's card index, and ids the ids taken so far.
    QVector<Card> next(cards.size());
    QVector<int> written;
    QHash<QString, int> byPath;
    QSet<QString> ids;
    for (int i = 0; i < cards.size(); ++i) {
        Card& card = cards[i];
        QByteArray encrypted;
        bool unchanged = false;
        QString why;
        int rc = prepareSave(card, folder, key, options, &why, clock, &next[i], &encrypted, &unchanged);
        // A fresh id is also kept apart from the others of the batch.
        while (rc == 0 && !options.testFlag(CardSaveKeepId) && ids.contains(card.id()))
            rc = prepareSave(card, folder, key, options, &why, clock, &next[i], &encrypted, &unchanged);
        const QString path = cardFilePath(folder, card.id());
        // With KeepId two cards can share an id; the second is refused rather than staged over the
        // first's file.
        if (rc == 0 && byPath.contains(path)) {
            rc = 1;
            why = QCoreApplication::translate("CardStore", "Another card of this import has the same id") +
                  QStringLiteral(" Filename: ") + path;
        }
        if (rc == 0 && !batch.add(path, encrypted, &why)) {
            rc = 1;
            why += QStringLiteral(" Filename: ") + path;
        }
        // The local encrypted bytes are wiped for every card, staged or not.
        wipeBytes(encrypted);
        if (rc != 0) {
            fail(i, why);
            continue;
        }
        ids.insert(card.id());
        byPath.insert(path, i);
        written.append(i);
    }
    QSet<int> lost;
    // Files the commit could not put in place become failures of their cards, found through their
    // paths.
    const QVector<AtomicFileBatch::Failure> notReplaced = batch.commit();
    for (const AtomicFileBatch::Failure& f : notReplaced) {
        const int i = byPath.value(f.path, -1);
        if (i < 0)
            continue;
        lost.insert(i);
        fail(i, f.error + QStringLiteral(" Filename: ") + f.path);
    }
    // Only cards whose files were committed take their stored form; the others keep theirs and
    // appear in failures.
    for (int i : qAsConst(written)) {
        if (!lost.contains(i))
            cards[i] = next[i];
    }
    // Failures come from the staging loop and the commit, so they are sorted by card index.
    if (failures)
        std::sort(failures->begin(), failures->end(),
                  [](const CardSaveFailure& a, const CardSaveFailure& b) { return a.index < b.index; });
    // 0 even when cards failed; per-card errors are reported only through failures.
    return 0;
}

int loadCard(Card& card, const QString& path, const QByteArray& key)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return CardLoadCannotOpen;
    const qint64 size = f.size();
    // A file outside the size limits is refused before it is read.
    if (size < kMinCardFileSize || size > kMaxCardFileSize)
        return CardLoadCannotOpen;
    const QByteArray data = f.readAll();
    if (data.size() < kMinCardFileSize)
        return CardLoadTooShort;
    QByteArray plain = decryptBytes(data, key);
    // A plaintext under 32 bytes is treated as a failed decryption.
    if (plain.size() < 32) {
        wipeBytes(plain);
        return CardLoadBadPlain;
    }
    // The card's id comes from the file name, not from the XML.
    const int rc = cardFromXmlUtf8(card, plain, cardIdFromFileName(path));
    wipeBytes(plain);
    // Notes are repaired only after a successful parse.
    if (rc == CardXmlOk)
        card.repairNotes();
    return rc;
}

int loadCardById(Card& card, const QString& id, const QString& folder, const QByteArray& key)
{
    // The card is reset and given the id first, so even a failed load leaves it holding the
    // requested id.
    card = Card();
    card.setId(id);
    if (!isSafeId(id))
        return CardLoadCannotOpen;
    return loadCard(card, cardFilePath(folder, id), key);
}

int cardFromEncryptedBlob(Card& card, const QByteArray& blob, const QByteArray& key)
{
    // A blob in memory gets the same size cap as a file, and the card gets no id from a file name.
    if (blob.size() > kMaxCardFileSize)
        return CardLoadCannotOpen;
    QByteArray plain = decryptBytes(blob, key);
    if (plain.isEmpty())
        return CardLoadBadPlain;
    const int rc = cardFromXmlUtf8(card, plain, QString());
    wipeBytes(plain);
    return rc;
}

bool deleteCard(Card& card, const QString& folder, const QByteArray& key, CardDeleteMode mode, const CardClock& clock)
{
    if (!isSafeId(card.id()))
        return false;
    const bool hard = mode == CardDeleteHard;
    FolderLock lock(folder);
    if (lock.acquire() == FolderLock::Busy)
        return false;
    const QString path = cardFilePath(folder, card.id());
    // A hard delete, or an OTP card without bke, removes the file; a file already gone also counts
    // as success.
    if (hard || (card.isOtp() && !card.bke()))
        return QFile::remove(path) || !QFileInfo::exists(path);
    // A soft delete marks the card 'D' and rewrites it keeping id and status; loadCardsFromStorage
    // then leaves it out.
    card.setSyncStatusRaw(QLatin1Char('D'));
    // A soft delete of a card with no file succeeds without writing.
    if (!QFileInfo::exists(path))
        return true;
    return saveCard(card, folder, key, CardSaveUpdate | CardSaveKeepStatus | CardSaveKeepId, nullptr, clock) == 0;
}

int cleanCardFolder(const QString& folder)
{
    QDir dir(folder);
    int removed = 0;
    // Lists card files in both extension cases, hidden ones included; only "d_" files are removed,
    // and only successful removals are counted.
    const QStringList names =
        dir.entryList({QStringLiteral("*.crd"), QStringLiteral("*.CRD")}, QDir::Files | QDir::Hidden);
    for (const QString& name : names) {
        if (name.startsWith(QLatin1String("d_")) && dir.remove(name))
            ++removed;
    }
    return removed;
}

int loadCardsFromStorage(const QString& folder, const QByteArray& key, QVector<Card>& cards, QStringList* failedIds)
{
    // An empty key fails the whole load before any file is read.
    if (key.isEmpty())
        return 1;
    QDir dir(folder);
    const QStringList names = dir.entryList({QStringLiteral("*.CRD"), QStringLiteral("*.crd")}, QDir::Files);
    for (const QString& name : names) {
        const QString id = cardIdFromFileName(name);
        if (id.isEmpty())
            continue;
        Card card;
        // A card that cannot be loaded is logged, listed in failedIds and skipped; the other files
        // still load.
        if (loadCardById(card, id, folder, key) != CardLoadOk) {
            qDebug().noquote() << "MainWindow::loadCardsFromStorage(): error on card " + id;
            if (failedIds)
                failedIds->append(id);
            continue;
        }
        // Cards marked 'D' or 'd' are soft-deleted and not returned.
        if (card.syncStatus().toUpper() == QLatin1Char('D'))
            continue;
        cards.append(card);
    }
    // Cards are appended, so whatever the vector held before stays in it.
    return 0;
}

CardStore::CardStore(const QString& folder, const QByteArray& storageKey, const CardClock& clock)
    : m_folder(folder), m_key(storageKey), m_clock(clock)
{
    // detach gives the store its own key buffer, so the destructor wipes only this copy and not
    // the caller's.
    m_key.detach();
}

CardStore::~CardStore()
{
    wipeBytes(m_key);
}

int CardStore::save(Card& card, CardSaveOptions options, QString* error) const
{
    return saveCard(card, m_folder, m_key, options, error, m_clock);
}

int CardStore::saveNew(QVector<Card>& cards, CardSaveOptions options, QVector<CardSaveFailure>* failures,
                       QString* error) const
{
    return saveNewCards(cards, m_folder, m_key, options, failures, error, m_clock);
}

int CardStore::load(Card& card, const QString& id) const
{
    return loadCardById(card, id, m_folder, m_key);
}

int CardStore::loadAll(QVector<Card>& cards, QStringList* failedIds) const
{
    return loadCardsFromStorage(m_folder, m_key, cards, failedIds);
}

bool CardStore::remove(Card& card, CardDeleteMode mode) const
{
    return deleteCard(card, m_folder, m_key, mode, m_clock);
}
