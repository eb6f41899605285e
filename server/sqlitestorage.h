#pragma once
// Storage in one SQLite file (WAL, full sync). One connection, used by one thread at a
// time: SQLite has one writer anyway, and readers are short.

#include "server/storage.h"

#include <mutex>

struct sqlite3;
struct sqlite3_stmt;

class SqliteStorage : public Storage
{
public:
    // busyMs: how long a call waits for a lock held by another process.
    explicit SqliteStorage(const std::string& path, int busyMs = 5000);
    ~SqliteStorage() override;

    int open() override;
    std::string describe() const override;
    int ping() override;

    int addAccount(const std::string& name, const std::string& passwordHash) override;
    int setPassword(const std::string& name, const std::string& passwordHash) override;
    int deleteAccount(const std::string& name) override;
    int findAccount(const std::string& name, AccountRow* out) override;

    int currentKeySet(int64_t accountId, KeySetRow* out) override;
    int isRetiredKeySet(int64_t accountId, const std::string& encDbrrk, bool* retired) override;
    int addKeySet(int64_t accountId, const KeySetRow& keys) override;

    int findDevice(int64_t accountId, const std::string& appId, DeviceRow* out) override;
    int saveDevice(const DeviceRow& device) override;

    int useTransactionId(int64_t accountId, const std::string& trid, const std::string& now,
                         const std::string& pruneBefore) override;

    int findCard(int64_t accountId, const std::string& cardId, bool withVal, CardRow* out) override;
    int putCard(int64_t accountId, CardRow* card) override;
    int listCards(int64_t accountId, std::vector<CardRow>* out) override;
    int maxSeq(int64_t accountId, int64_t* out) override;

    // For tests: caps the database at that many pages so that writes fail as on a full disk.
    int setMaxPageCount(int pages);

private:
    int exec(const char* sql);
    int prepare(const char* sql, sqlite3_stmt** stmt);
    int result(int rc);
    int begin();
    int commit();
    void rollback();
    int migrate();

    std::string m_path;
    int m_busyMs;
    sqlite3* m_db = nullptr;
    std::mutex m_mutex;
};
