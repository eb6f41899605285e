/*
 * Chooses a storage implementation from the --db URL, builds it and opens it, returning null with
 * a message in error when any step fails. An empty URL or "sqlite:" without a path means a file in
 * dataDir; PostgreSQL is available only when compiled in.
 */
#include "server/storagefactory.h"

#include "server/privatedirs.h"
#include "server/sqlitestorage.h"
#ifdef KIVO_SYNCD_POSTGRESQL
#include "server/pgstorage.h"
#endif

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

std::unique_ptr<Storage> openStorage(const std::string& url, const std::string& dataDir, int busyMs, std::string* error)
{
    std::unique_ptr<Storage> storage;
    if (url.empty() || url.compare(0, 7, "sqlite:") == 0) {
        // "sqlite:/srv/x.db" gives "/srv/x.db"; an empty remainder falls back to the data folder,
        // which is created first.
        std::string path = url.empty() ? std::string() : url.substr(7);
        if (path.empty()) {
            if (!makePrivateDirs(dataDir, error))
                return nullptr;
            path = dataDir + "/kivo-syncd.db";
        }
        storage = std::make_unique<SqliteStorage>(path, busyMs);
    } else if (url.compare(0, 13, "postgresql://") == 0 || url.compare(0, 11, "postgres://") == 0) {
#ifdef KIVO_SYNCD_POSTGRESQL
        storage = std::make_unique<PgStorage>(url);
#else
        *error = "this kivo-syncd was built without PostgreSQL";
        return nullptr;
#endif
    } else {
        *error = "--db: expected sqlite:PATH or postgresql://USER@HOST:PORT/DB";
        return nullptr;
    }
    const int r = storage->open();
    if (r != STORE_OK) {
        *error = "cannot open the database " + storage->describe() +
                 (r == STORE_BUSY   ? " (locked)"
                  : r == STORE_FULL ? " (full)"
                                    : "");
        return nullptr;
    }
    return storage;
}
