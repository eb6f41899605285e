#pragma once
// Cards as one encrypted file each, "<id>.crd", directly in the data folder.

#include <QByteArray>
#include <QDateTime>
#include <QFlags>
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

// How a save treats the card. The default (CardSaveNew) gives the card a fresh id, stamps
// the date and marks it new.
enum CardSaveOption {
    CardSaveNew = 0,
    CardSaveUpdate = 1,     // replaces the stored copy; one equal to it writes nothing
    CardSaveKeepDate = 2,   // the card's last update stays as it is
    CardSaveKeepStatus = 4, // the sync status stays as it is
    CardSaveKeepId = 8,     // a new card keeps its id (imports, sync)
};
Q_DECLARE_FLAGS(CardSaveOptions, CardSaveOption)
Q_DECLARE_OPERATORS_FOR_FLAGS(CardSaveOptions)

enum CardDeleteMode { CardDeleteSoft = 0, CardDeleteHard = 1 };

// 0 success, 1 failure (error receives the system text + " Filename: " + path).
// Not an update and not keepId: fresh id. An update equal to the stored copy writes nothing.
// Unless keepDate: last update := max(last update + 1 s, now UTC). Unless keepStatus: a new save
// becomes "N", an update other than "N"/blank becomes "C". The file is replaced atomically,
// under the vault folder's lock.
[[nodiscard]] int saveCard(Card& card, const QString& folder, const QByteArray& key, CardSaveOptions options,
                           QString* error = nullptr, const CardClock& clock = CardClock());

// A card a batch save could not write: its index in the batch and the reason.
struct CardSaveFailure
{
    int index = -1;
    QString error;
};

// New cards (imports) saved as saveCard(CardSaveNew | options) saves each, under one hold of
// the folder lock and with one flush to disk for all: every file is still written whole
// or not at all. Each card written is updated as saveCard updates it; every other one is
// named in failures (by index, in order) and left as it was. 1 (error set) when nothing
// could be tried (the vault in use, an update asked for), else 0.
[[nodiscard]] int saveNewCards(QVector<Card>& cards, const QString& folder, const QByteArray& key,
                               CardSaveOptions options, QVector<CardSaveFailure>* failures, QString* error = nullptr,
                               const CardClock& clock = CardClock());

// 0 or a CardLoadResult / cardFromXml code. The id comes from the file name.
[[nodiscard]] int loadCard(Card& card, const QString& path, const QByteArray& key);

// Makes a default card with the id and fills it from folder + id + ".crd".
[[nodiscard]] int loadCardById(Card& card, const QString& id, const QString& folder, const QByteArray& key);

// A card received as encrypted bytes (sync): decrypt, cut at the first zero byte, parse; the id is kept.
[[nodiscard]] int cardFromEncryptedBlob(Card& card, const QByteArray& blob, const QByteArray& key);

// OTP card with bke false: file removed. Otherwise soft (status "D", saved as an update with the
// status kept, when the file exists) unless hard, which removes the file. true on success.
[[nodiscard]] bool deleteCard(Card& card, const QString& folder, const QByteArray& key, CardDeleteMode mode,
                              const CardClock& clock = CardClock());

// Removes every "d_*.crd" / "d_*.CRD" file of the folder; returns how many.
int cleanCardFolder(const QString& folder);

// Loads every card file of the folder; tombstones ("D") stay on disk but are not returned.
// 0 on success (ids of unreadable files go to failedIds), 1 for an empty key.
[[nodiscard]] int loadCardsFromStorage(const QString& folder, const QByteArray& key, QVector<Card>& cards,
                                       QStringList* failedIds = nullptr);

// The cards of one vault folder under its storage key: what the window and kivo-cli
// hold instead of passing folder, key and clock to every call. The key is wiped with it.
class CardStore
{
public:
    CardStore(const QString& folder, const QByteArray& storageKey, const CardClock& clock = CardClock());
    ~CardStore();
    CardStore(const CardStore&) = delete;
    CardStore& operator=(const CardStore&) = delete;

    QString folder() const { return m_folder; }
    bool hasKey() const { return !m_key.isEmpty(); }

    [[nodiscard]] int save(Card& card, CardSaveOptions options = CardSaveNew, QString* error = nullptr) const;
    [[nodiscard]] int saveNew(QVector<Card>& cards, CardSaveOptions options, QVector<CardSaveFailure>* failures,
                              QString* error = nullptr) const;
    [[nodiscard]] int load(Card& card, const QString& id) const;
    [[nodiscard]] int loadAll(QVector<Card>& cards, QStringList* failedIds = nullptr) const;
    [[nodiscard]] bool remove(Card& card, CardDeleteMode mode = CardDeleteSoft) const;
    bool exists(const Card& card) const { return cardFileExists(card, m_folder); }
    int clean() const { return cleanCardFolder(m_folder); }

private:
    QString m_folder;
    QByteArray m_key;
    CardClock m_clock;
};
