#pragma once
// Storage in PostgreSQL through libpq: a small pool of connections, each used by one
// thread at a time; every call is one statement (data-modifying CTEs where two tables
// change together), so it is atomic without an explicit transaction.

#include "server/storage.h"

#include <condition_variable>
#include <mutex>
#include <vector>

struct pg_conn;
struct pg_result;

class PgStorage : public Storage
{
public:
    // url: a libpq connection URI ("postgresql://USER@HOST:PORT/DB").
    explicit PgStorage(const std::string& url, int poolSize = 16);
    ~PgStorage() override;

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

    // For tests: drops every table of ours.
    int dropAll();

private:
    // Runs sql with text parameters on a pooled connection; rows go to *rows when given.
    int query(const char* sql, const std::vector<std::string>& params,
              std::vector<std::vector<std::string>>* rows = nullptr, int* affected = nullptr);
    pg_conn* take();
    void give(pg_conn* conn);
    int migrate();

    std::string m_url;
    std::string m_describe;
    int m_poolSize;
    std::mutex m_mutex;
    std::condition_variable m_free;
    std::vector<pg_conn*> m_idle;
    int m_open = 0;
};
