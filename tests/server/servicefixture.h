#pragma once
// One account on a fresh database and a service over it with a clock the test can move.

#include "server/passwordhash.h"
#include "server/pgstorage.h"
#include "server/serverlog.h"
#include "server/sqlitestorage.h"
#include "server/syncservice.h"
#include "server/synctime.h"
#include "tests/server/servicekit.h"

#include <QFile>
#include <QTemporaryDir>

#include <atomic>
#include <memory>

// The throwaway cluster's URL when the suite runs on PostgreSQL (tests/server/pgcluster.sh
// wrote "DIR PORT" to $KIVO_TEST_PG_STATE; $KIVO_TEST_PG_DB names the database), else empty.
inline std::string testPostgresUrl()
{
    const QByteArray state = qgetenv("KIVO_TEST_PG_STATE");
    if (state.isEmpty())
        return std::string();
    QFile f(QString::fromLocal8Bit(state));
    if (!f.open(QIODevice::ReadOnly))
        return std::string();
    const QList<QByteArray> parts = f.readAll().trimmed().split(' ');
    if (parts.size() != 2)
        return std::string();
    return "postgresql://kivo@127.0.0.1:" + parts[1].toStdString() + "/" + qgetenv("KIVO_TEST_PG_DB").toStdString();
}

// A fresh, empty storage: SQLite in folder, or the test PostgreSQL database emptied.
inline std::unique_ptr<Storage> makeTestStorage(const QString& folder, bool wipe)
{
    const std::string pg = testPostgresUrl();
    if (pg.empty())
        return std::make_unique<SqliteStorage>((folder + "/sync.db").toStdString(), 300);
    auto storage = std::make_unique<PgStorage>(pg);
    if (wipe && storage->dropAll() != STORE_OK)
        return nullptr;
    return storage;
}

struct ServiceFixture
{
    QTemporaryDir dir;
    std::unique_ptr<Storage> storage;
    std::unique_ptr<SyncService> service;
    std::shared_ptr<std::atomic<int64_t>> shiftMs = std::make_shared<std::atomic<int64_t>>(0);
    ServiceOptions options;

    bool onPostgres() const { return !testPostgresUrl().empty(); }

    bool start()
    {
        setServerLogEnabled(false);
        auto shift = shiftMs;
        options.nowMs = [shift] { return systemNowMs() + shift->load(); };
        storage = makeTestStorage(dir.path(), true);
        if (!storage || storage->open() != STORE_OK)
            return false;
        service = std::make_unique<SyncService>(*storage, options);
        return true;
    }
    // A new server process over the same data.
    bool restart()
    {
        service.reset();
        storage.reset();
        storage = makeTestStorage(dir.path(), false);
        if (!storage || storage->open() != STORE_OK)
            return false;
        service = std::make_unique<SyncService>(*storage, options);
        return true;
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
