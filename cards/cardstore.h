#pragma once
// Cards as one encrypted file each, "<id>.crd", directly in the data folder.

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

class Card;

// The store's clock; the default is QDateTime::currentDateTimeUtc.
using CardClock = std::function<QDateTime()>;

constexpr qint64 kMinCardFileSize = 32;
constexpr qint64 kMaxCardFileSize = 67108864; // 64 MiB

enum CardLoadResult {
    CardLoadOk = 0,
    CardLoadCannotOpen = 1, // cannot open, or size out of range
    CardLoadTooShort = 2,   // fewer than 32 bytes read
    CardLoadBadPlain = 3,   // decrypted text shorter than 32 bytes (wrong key included)
    // otherwise the cardFromXml result (2 or 3)
};

// Name ending in ".crd" (any case) and not starting with "d_" (any case): the part before the
// first lower-case ".crd", without directory; otherwise empty.
QString cardIdFromFileName(const QString& name);

// folder + "/" + id + ".crd" (folder may or may not end in "/").
QString cardFilePath(const QString& folder, const QString& id);

bool cardFileExists(const Card& card, const QString& folder);

// 0 success, 1 failure (error receives the system text + " Filename: " + path).
// Not an update and not keepId: fresh id. An update equal to the stored copy writes nothing.
// Unless keepDate: last update := max(last update + 1 s, now UTC). Unless keepStatus: a new save
// becomes "N", an update other than "N"/blank becomes "C". The file is replaced atomically.
[[nodiscard]] int saveCard(Card& card, const QString& folder, const QByteArray& key, bool isUpdate, bool keepDate,
                           bool keepStatus, bool keepId, QString* error = nullptr,
                           const CardClock& clock = CardClock());

// 0 or a CardLoadResult / cardFromXml code. The id comes from the file name.
[[nodiscard]] int loadCard(Card& card, const QString& path, const QByteArray& key);

// Makes a default card with the id and fills it from folder + id + ".crd".
[[nodiscard]] int loadCardById(Card& card, const QString& id, const QString& folder, const QByteArray& key);

// A card received as encrypted bytes (sync): decrypt, cut at the first zero byte, parse; the id is kept.
[[nodiscard]] int cardFromEncryptedBlob(Card& card, const QByteArray& blob, const QByteArray& key);

// OTP card with bke false: file removed. Otherwise soft (status "D", saved as an update with the
// status kept, when the file exists) unless hard, which removes the file. true on success.
[[nodiscard]] bool deleteCard(Card& card, const QString& folder, const QByteArray& key, bool hard,
                              const CardClock& clock = CardClock());

// Removes every "d_*.crd" / "d_*.CRD" file of the folder; returns how many.
int cleanCardFolder(const QString& folder);

// Loads every card file of the folder; tombstones ("D") stay on disk but are not returned.
// 0 on success (ids of unreadable files go to failedIds), 1 for an empty key.
[[nodiscard]] int loadCardsFromStorage(const QString& folder, const QByteArray& key, QVector<Card>& cards,
                                       QStringList* failedIds = nullptr);
