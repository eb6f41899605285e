#pragma once
// One account on a fresh database and a service over it with a clock the test can move.

#include "server/passwordhash.h"
#include "server/serverlog.h"
#include "server/sqlitestorage.h"
#include "server/syncservice.h"
#include "server/synctime.h"
#include "tests/server/servicekit.h"

#include <QTemporaryDir>

#include <atomic>
#include <memory>

struct ServiceFixture
{
    QTemporaryDir dir;
    std::unique_ptr<Storage> storage;
    std::unique_ptr<SyncService> service;
    std::shared_ptr<std::atomic<int64_t>> shiftMs = std::make_shared<std::atomic<int64_t>>(0);
    ServiceOptions options;

    // Storage is made by makeStorage when given (PostgreSQL runs), else SQLite in dir.
    bool start(std::function<std::unique_ptr<Storage>()> makeStorage = nullptr)
    {
        setServerLogEnabled(false);
        auto shift = shiftMs;
        options.nowMs = [shift] { return systemNowMs() + shift->load(); };
        storage = makeStorage ? makeStorage()
                              : std::make_unique<SqliteStorage>(dir.filePath("sync.db").toStdString(), 300);
        if (storage->open() != STORE_OK)
            return false;
        service = std::make_unique<SyncService>(*storage, options);
        return true;
    }
    void restart()
    {
        service.reset();
        service = std::make_unique<SyncService>(*storage, options);
    }
    bool addUser(const std::string& name, const std::string& password)
    {
        // A low cost keeps the suite fast; the server checks whatever cost a hash carries.
        return storage->addAccount(name, hashPassword(password, 4)) == STORE_OK;
    }
    std::unique_ptr<SyncDriver> device(const std::string& appId, const std::string& user = "alice",
                                       const std::string& pwd = "sync-pass")
    {
        // Through the fixture, so that drivers outlive a restart of the service.
        SyncTransport t = [this](const SyncForm& f) { return runBody(*service, encodeForm(f), 1 << 20); };
        return std::make_unique<SyncDriver>(t, appId, user, pwd);
    }
};
