#pragma once
// What the sync service keeps, behind one interface with a SQLite and a PostgreSQL
// implementation. Every call is one database transaction and may be made from any
// thread. Results are StorageResult codes.

#include <cstdint>
#include <string>
#include <vector>

enum StorageResult {
    STORE_OK = 0,
    STORE_NOT_FOUND = 1,
    STORE_EXISTS = 2, // unique name or value already taken
    STORE_BUSY = 3,   // locked by someone else past the wait
    STORE_FULL = 4,   // disk or database full
    STORE_ERROR = 5,  // anything else; logged by the implementation
};

struct AccountRow
{
    int64_t id = 0;
    std::string name;
    std::string passwordHash;
};

// The key set of an account: what a device needs to open the cards, and the answers the
// registering device gave to the set's fixed challenge (as SHA-256 digests, Base64).
struct KeySetRow
{
    int64_t id = 0;
    std::string encDbrrk; // Base64
    std::string rs1;      // Base64
    std::string challenge;
    std::string responseDigest;
    std::string responseKkDigest;
    std::string created; // yyyyMMddHHmmss
};

struct DeviceRow
{
    int64_t accountId = 0;
    std::string appId;
    int64_t lastSeq = 0; // every change with a higher sequence is news to this device
    std::string lastSync;
    std::string lastTrid;
    bool resend = false; // ask the device to send all its cards as new at its next sync
};

struct CardRow
{
    std::string cardId;
    std::string tm;       // yyyyMMddHHmmss, the device's modification time
    bool deleted = false; // a tombstone: no val, size or hash
    int64_t seq = 0;      // account-wide change counter, set by putCard
    int64_t size = 0;     // bytes of the card file
    std::string hash;     // lower-case hex MD5 of val
    std::string val;      // Base64 of the card file (only when asked for)
};

class Storage
{
public:
    virtual ~Storage() = default;

    // Opens the database and creates or migrates the schema.
    [[nodiscard]] virtual int open() = 0;
    // A short human-readable name for logs ("sqlite:/path", "postgresql://user@host/db").
    virtual std::string describe() const = 0;
    [[nodiscard]] virtual int ping() = 0;

    [[nodiscard]] virtual int addAccount(const std::string& name, const std::string& passwordHash) = 0;
    [[nodiscard]] virtual int setPassword(const std::string& name, const std::string& passwordHash) = 0;
    // Removes the account and everything it holds.
    [[nodiscard]] virtual int deleteAccount(const std::string& name) = 0;
    [[nodiscard]] virtual int findAccount(const std::string& name, AccountRow* out) = 0;

    [[nodiscard]] virtual int currentKeySet(int64_t accountId, KeySetRow* out) = 0;
    // Whether encDbrrk belonged to a key set that a newer one replaced.
    [[nodiscard]] virtual int isRetiredKeySet(int64_t accountId, const std::string& encDbrrk, bool* retired) = 0;
    // Makes keys the current set; the previous one is retired.
    [[nodiscard]] virtual int addKeySet(int64_t accountId, const KeySetRow& keys) = 0;

    [[nodiscard]] virtual int findDevice(int64_t accountId, const std::string& appId, DeviceRow* out) = 0;
    [[nodiscard]] virtual int saveDevice(const DeviceRow& device) = 0;

    // Records trid for the account; STORE_EXISTS when it was used before. Records older
    // than pruneBefore (yyyyMMddHHmmss) are forgotten.
    [[nodiscard]] virtual int useTransactionId(int64_t accountId, const std::string& trid, const std::string& now,
                                               const std::string& pruneBefore) = 0;

    [[nodiscard]] virtual int findCard(int64_t accountId, const std::string& cardId, bool withVal, CardRow* out) = 0;
    // Inserts or replaces the card with the next sequence number of the account, which it
    // writes back into card->seq.
    [[nodiscard]] virtual int putCard(int64_t accountId, CardRow* card) = 0;
    // Every card and tombstone of the account, without val, in sequence order.
    [[nodiscard]] virtual int listCards(int64_t accountId, std::vector<CardRow>* out) = 0;
    [[nodiscard]] virtual int maxSeq(int64_t accountId, int64_t* out) = 0;
};
