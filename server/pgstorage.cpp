/*
 * Keeps accounts, key sets, devices, used transaction ids and cards in PostgreSQL through libpq.
 * Every data method builds one parameterised statement and runs it through query. query borrows a
 * connection with take, copies each result cell into a string and returns the connection with
 * give. take and give share m_idle and m_open under m_mutex and wake waiters through m_free. open
 * creates or upgrades the tables by applying kMigrations. Results are STORE_* codes, with
 * PostgreSQL errors mapped from their SQLSTATE by classify.
 */
#include "server/pgstorage.h"

#include "server/serverlog.h"

#include <libpq-fe.h>

#include <cstring>

namespace {

// Each entry moves the schema one version up, applied under an advisory lock so that two
// servers starting at once do not race.
const char* const kMigrations[] = {
    "CREATE TABLE accounts (id BIGSERIAL PRIMARY KEY, name TEXT NOT NULL UNIQUE, password_hash TEXT NOT NULL,"
    " seq BIGINT NOT NULL DEFAULT 0);"
    "CREATE TABLE keysets (id BIGSERIAL PRIMARY KEY,"
    " account_id BIGINT NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,"
    " enc_dbrrk TEXT NOT NULL, rs1 TEXT NOT NULL, challenge TEXT NOT NULL, response_digest TEXT NOT NULL,"
    " responsekk_digest TEXT NOT NULL, created TEXT NOT NULL, retired INTEGER NOT NULL DEFAULT 0);"
    "CREATE INDEX keysets_account ON keysets(account_id, retired);"
    "CREATE TABLE devices (account_id BIGINT NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,"
    " app_id TEXT NOT NULL, last_seq BIGINT NOT NULL DEFAULT 0, last_sync TEXT NOT NULL DEFAULT '',"
    " last_trid TEXT NOT NULL DEFAULT '', resend INTEGER NOT NULL DEFAULT 0, PRIMARY KEY (account_id, app_id));"
    "CREATE TABLE transactions (account_id BIGINT NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,"
    " trid TEXT NOT NULL, used TEXT NOT NULL, PRIMARY KEY (account_id, trid));"
    "CREATE TABLE cards (account_id BIGINT NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,"
    " card_id TEXT NOT NULL, tm TEXT NOT NULL, deleted INTEGER NOT NULL, seq BIGINT NOT NULL,"
    " size BIGINT NOT NULL, hash TEXT NOT NULL, val TEXT NOT NULL, PRIMARY KEY (account_id, card_id));"
    "CREATE INDEX cards_seq ON cards(account_id, seq);",
};

// 23505, unique violation, gives STORE_EXISTS for a taken name or a reused transaction id. 23503,
// foreign-key violation, gives STORE_NOT_FOUND. Class 53 is matched by its prefix. Lock, deadlock,
// serialization and cancel codes give STORE_BUSY. A null state and any unlisted code give
// STORE_ERROR.
int classify(const char* state)
{
    if (!state)
        return STORE_ERROR;
    if (!strcmp(state, "23505"))
        return STORE_EXISTS;
    if (!strcmp(state, "23503"))
        return STORE_NOT_FOUND; // the account went away under us
    if (!strncmp(state, "53", 2))
        return STORE_FULL; // disk full, out of memory, too many connections
    if (!strcmp(state, "40001") || !strcmp(state, "40P01") || !strcmp(state, "55P03") || !strcmp(state, "57014"))
        return STORE_BUSY;
    return STORE_ERROR;
}

// libpq hands a SQL NULL back as an empty string, which reads as 0 here; any other text goes to
// std::stoll.
int64_t toInt64(const std::string& s)
{
    return s.empty() ? 0 : std::stoll(s);
}

} // namespace

// Clamped to at least 1, since with 0 take would wait forever.
PgStorage::PgStorage(const std::string& url, int poolSize) : m_url(url), m_poolSize(poolSize < 1 ? 1 : poolSize)
{
    // Shown in logs: user, host, port and database only, never a password.
    char* err = nullptr;
    PQconninfoOption* opts = PQconninfoParse(url.c_str(), &err);
    std::string user, host, port, db;
    for (PQconninfoOption* o = opts; o && o->keyword; ++o) {
        if (!o->val)
            continue;
        if (!strcmp(o->keyword, "user"))
            user = o->val;
        else if (!strcmp(o->keyword, "host"))
            host = o->val;
        else if (!strcmp(o->keyword, "port"))
            port = o->val;
        else if (!strcmp(o->keyword, "dbname"))
            db = o->val;
    }
    PQconninfoFree(opts);
    PQfreemem(err);
    m_describe = "postgresql://" + (user.empty() ? std::string() : user + "@") + host +
                 (port.empty() ? std::string() : ":" + port) + "/" + db;
}

PgStorage::~PgStorage()
{
    for (pg_conn* c : m_idle)
        PQfinish(c);
}

std::string PgStorage::describe() const
{
    return m_describe;
}

// Hands out the most recently returned idle connection, or opens a new one while fewer than
// m_poolSize exist; otherwise it blocks. m_open is raised before the lock is dropped, so
// concurrent callers cannot exceed the pool between them. The slow PQconnectdb then runs without
// holding the lock.
pg_conn* PgStorage::take()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_free.wait(lock, [this] { return !m_idle.empty() || m_open < m_poolSize; });
    if (!m_idle.empty()) {
        pg_conn* c = m_idle.back();
        m_idle.pop_back();
        return c;
    }
    ++m_open;
    lock.unlock();
    pg_conn* c = PQconnectdb(m_url.c_str());
    // A failed connect frees its slot and wakes one waiter; the caller gets nullptr.
    if (PQstatus(c) != CONNECTION_OK) {
        serverLog("error", "storage", {{"db", m_describe}, {"detail", PQerrorMessage(c)}});
        PQfinish(c);
        std::lock_guard<std::mutex> relock(m_mutex);
        --m_open;
        m_free.notify_one();
        return nullptr;
    }
    // An empty notice processor drops server notices, such as those CREATE TABLE IF NOT EXISTS
    // raises, which libpq would otherwise print to stderr.
    PQsetNoticeProcessor(
        c, [](void*, const char*) {}, nullptr);
    return c;
}

// A connection no longer at CONNECTION_OK is closed and its slot released, so the next take opens
// a fresh one. Either way, one waiter is woken.
void PgStorage::give(pg_conn* conn)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (PQstatus(conn) == CONNECTION_OK) {
        m_idle.push_back(conn);
    } else {
        PQfinish(conn);
        --m_open;
    }
    m_free.notify_one();
}

// Parameters go as text with no type OIDs, so the server infers each type. Results come back as
// text, so every cell, numbers included, is a string for the callers to convert. *rows and
// *affected are set only when the statement succeeds.
int PgStorage::query(const char* sql, const std::vector<std::string>& params,
                     std::vector<std::vector<std::string>>* rows, int* affected)
{
    pg_conn* conn = take();
    if (!conn)
        return STORE_ERROR;
    std::vector<const char*> values;
    std::vector<int> lengths;
    for (const std::string& p : params) {
        values.push_back(p.c_str());
        lengths.push_back(int(p.size()));
    }
    PGresult* res = PQexecParams(conn, sql, int(params.size()), nullptr, values.data(), lengths.data(), nullptr, 0);
    int r = STORE_OK;
    const ExecStatusType status = PQresultStatus(res);
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
        // Only STORE_ERROR and STORE_FULL are logged; the other codes go back to the caller
        // without a log line.
        r = classify(PQresultErrorField(res, PG_DIAG_SQLSTATE));
        if (r == STORE_ERROR || r == STORE_FULL)
            serverLog("error", "storage", {{"db", m_describe}, {"detail", PQresultErrorMessage(res)}});
    } else {
        if (rows) {
            rows->clear();
            const int n = PQntuples(res);
            const int m = PQnfields(res);
            for (int i = 0; i < n; ++i) {
                std::vector<std::string> row;
                for (int j = 0; j < m; ++j)
                    row.emplace_back(PQgetvalue(res, i, j), size_t(PQgetlength(res, i, j)));
                rows->push_back(std::move(row));
            }
        }
        if (affected)
            *affected = atoi(PQcmdTuples(res));
    }
    PQclear(res);
    give(conn);
    return r;
}

int PgStorage::open()
{
    return migrate();
}

int PgStorage::migrate()
{
    // One connection for the whole migration, so the advisory lock and the transaction hold.
    pg_conn* conn = take();
    if (!conn)
        return STORE_ERROR;
    auto exec = [&](const std::string& sql) {
        PGresult* res = PQexec(conn, sql.c_str());
        const ExecStatusType st = PQresultStatus(res);
        int r = STORE_OK;
        if (st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK) {
            r = classify(PQresultErrorField(res, PG_DIAG_SQLSTATE));
            serverLog("error", "storage", {{"db", m_describe}, {"detail", PQresultErrorMessage(res)}});
        }
        PQclear(res);
        return r;
    };
    // pg_advisory_xact_lock is held until COMMIT or ROLLBACK. A second server starting at the same
    // time waits here, then reads the version the first one committed.
    int r = exec("BEGIN; SELECT pg_advisory_xact_lock(7350917);"
                 " CREATE TABLE IF NOT EXISTS kivo_schema (version INTEGER NOT NULL);");
    int64_t version = 0;
    if (r == STORE_OK) {
        // A newly created kivo_schema has no row, so one with version 0 is inserted for the later
        // UPDATEs to change.
        PGresult* res = PQexec(conn, "SELECT version FROM kivo_schema");
        if (PQresultStatus(res) != PGRES_TUPLES_OK)
            r = STORE_ERROR;
        else if (PQntuples(res) > 0)
            version = toInt64(PQgetvalue(res, 0, 0));
        else
            r = exec("INSERT INTO kivo_schema VALUES (0)");
        PQclear(res);
    }
    const int64_t latest = int64_t(sizeof kMigrations / sizeof kMigrations[0]);
    // A database left at a higher version is refused and rolled back untouched; for example,
    // version 2 against a latest of 1.
    if (r == STORE_OK && version > latest) {
        serverLog("error", "storage", {{"db", m_describe}, {"detail", "schema is newer than this server"}});
        r = STORE_ERROR;
    }
    // Step v runs kMigrations[v] and records v + 1, so a fresh database at 0 runs entry 0 and ends
    // at 1. All steps share one transaction, so any failure undoes every one of them.
    for (int64_t v = version; r == STORE_OK && v < latest; ++v) {
        r = exec(kMigrations[v]);
        if (r == STORE_OK)
            r = exec("UPDATE kivo_schema SET version = " + std::to_string(v + 1));
    }
    // On failure the ROLLBACK's own result is discarded and the first error is returned; on
    // success, a failing COMMIT decides the result.
    r = r == STORE_OK ? exec("COMMIT") : (exec("ROLLBACK"), r);
    give(conn);
    return r;
}

// One DROP statement removes all six tables together, so the foreign keys between them force no
// order.
int PgStorage::dropAll()
{
    return query("DROP TABLE IF EXISTS cards, transactions, devices, keysets, accounts, kivo_schema", {});
}

int PgStorage::ping()
{
    return query("SELECT 1", {});
}

// A name already taken fails the UNIQUE constraint and returns STORE_EXISTS.
int PgStorage::addAccount(const std::string& name, const std::string& passwordHash)
{
    return query("INSERT INTO accounts (name, password_hash) VALUES ($1, $2)", {name, passwordHash});
}

int PgStorage::setPassword(const std::string& name, const std::string& passwordHash)
{
    int n = 0;
    const int r = query("UPDATE accounts SET password_hash = $1 WHERE name = $2", {passwordHash, name}, nullptr, &n);
    // An UPDATE that matches no row still succeeds in SQL, so zero affected rows is turned into
    // STORE_NOT_FOUND.
    return r == STORE_OK && n == 0 ? STORE_NOT_FOUND : r;
}

int PgStorage::deleteAccount(const std::string& name)
{
    int n = 0;
    // The account's key sets, devices, transaction ids and cards go with it through ON DELETE
    // CASCADE.
    const int r = query("DELETE FROM accounts WHERE name = $1", {name}, nullptr, &n);
    return r == STORE_OK && n == 0 ? STORE_NOT_FOUND : r;
}

int PgStorage::findAccount(const std::string& name, AccountRow* out)
{
    std::vector<std::vector<std::string>> rows;
    const int r = query("SELECT id, name, password_hash FROM accounts WHERE name = $1", {name}, &rows);
    if (r != STORE_OK)
        return r;
    if (rows.empty())
        return STORE_NOT_FOUND;
    out->id = toInt64(rows[0][0]);
    out->name = rows[0][1];
    out->passwordHash = rows[0][2];
    return STORE_OK;
}

int PgStorage::currentKeySet(int64_t accountId, KeySetRow* out)
{
    std::vector<std::vector<std::string>> rows;
    // Picks the unretired key set with the highest id; addKeySet leaves at most one such row per
    // account.
    const int r = query("SELECT id, enc_dbrrk, rs1, challenge, response_digest, responsekk_digest, created"
                        " FROM keysets WHERE account_id = $1 AND retired = 0 ORDER BY id DESC LIMIT 1",
                        {std::to_string(accountId)}, &rows);
    if (r != STORE_OK)
        return r;
    if (rows.empty())
        return STORE_NOT_FOUND;
    const auto& row = rows[0];
    out->id = toInt64(row[0]);
    out->encDbrrk = row[1];
    out->rs1 = row[2];
    out->challenge = row[3];
    out->responseDigest = row[4];
    out->responseKkDigest = row[5];
    out->created = row[6];
    return STORE_OK;
}

int PgStorage::isRetiredKeySet(int64_t accountId, const std::string& encDbrrk, bool* retired)
{
    std::vector<std::vector<std::string>> rows;
    const int r = query("SELECT 1 FROM keysets WHERE account_id = $1 AND enc_dbrrk = $2 AND retired = 1 LIMIT 1",
                        {std::to_string(accountId), encDbrrk}, &rows);
    if (r == STORE_OK)
        *retired = !rows.empty();
    return r;
}

int PgStorage::addKeySet(int64_t accountId, const KeySetRow& keys)
{
    // Both parts see the same snapshot, so the UPDATE retires every older key set of the account
    // but not the row being inserted, which keeps retired = 0. The unreferenced CTE still runs, as
    // data-modifying CTEs do. An unknown account id breaks the foreign key and returns
    // STORE_NOT_FOUND.
    return query("WITH retire AS (UPDATE keysets SET retired = 1 WHERE account_id = $1)"
                 " INSERT INTO keysets (account_id, enc_dbrrk, rs1, challenge, response_digest, responsekk_digest,"
                 " created) VALUES ($1, $2, $3, $4, $5, $6, $7)",
                 {std::to_string(accountId), keys.encDbrrk, keys.rs1, keys.challenge, keys.responseDigest,
                  keys.responseKkDigest, keys.created});
}

int PgStorage::findDevice(int64_t accountId, const std::string& appId, DeviceRow* out)
{
    std::vector<std::vector<std::string>> rows;
    const int r = query("SELECT last_seq, last_sync, last_trid, resend FROM devices WHERE account_id = $1"
                        " AND app_id = $2",
                        {std::to_string(accountId), appId}, &rows);
    if (r != STORE_OK)
        return r;
    if (rows.empty())
        return STORE_NOT_FOUND;
    out->accountId = accountId;
    out->appId = appId;
    out->lastSeq = toInt64(rows[0][0]);
    out->lastSync = rows[0][1];
    out->lastTrid = rows[0][2];
    // resend is stored as INTEGER 0 or 1 and comes back as the text "0" or "1".
    out->resend = rows[0][3] != "0";
    return STORE_OK;
}

int PgStorage::saveDevice(const DeviceRow& device)
{
    // Upserts on (account_id, app_id): the first save inserts the device, and later ones overwrite
    // all four tracking fields.
    return query("INSERT INTO devices (account_id, app_id, last_seq, last_sync, last_trid, resend)"
                 " VALUES ($1, $2, $3, $4, $5, $6) ON CONFLICT (account_id, app_id) DO UPDATE SET"
                 " last_seq = excluded.last_seq, last_sync = excluded.last_sync, last_trid = excluded.last_trid,"
                 " resend = excluded.resend",
                 {std::to_string(device.accountId), device.appId, std::to_string(device.lastSeq), device.lastSync,
                  device.lastTrid, device.resend ? "1" : "0"});
}

// used is TEXT, so "used < $2" compares strings; now and pruneBefore must be in a format whose
// string order follows time. A trid still present after the prune breaks the primary key and
// returns STORE_EXISTS.
int PgStorage::useTransactionId(int64_t accountId, const std::string& trid, const std::string& now,
                                const std::string& pruneBefore)
{
    // Two statements: in one, the insert would not see the prune's deletions.
    const int r =
        query("DELETE FROM transactions WHERE account_id = $1 AND used < $2", {std::to_string(accountId), pruneBefore});
    if (r != STORE_OK)
        return r;
    return query("INSERT INTO transactions (account_id, trid, used) VALUES ($1, $2, $3)",
                 {std::to_string(accountId), trid, now});
}

int PgStorage::findCard(int64_t accountId, const std::string& cardId, bool withVal, CardRow* out)
{
    std::vector<std::vector<std::string>> rows;
    // Without withVal the val column is not selected, so the row has five cells and row[5] is read
    // only when it was fetched.
    const int r = query(withVal ? "SELECT tm, deleted, seq, size, hash, val FROM cards WHERE account_id = $1"
                                  " AND card_id = $2"
                                : "SELECT tm, deleted, seq, size, hash FROM cards WHERE account_id = $1"
                                  " AND card_id = $2",
                        {std::to_string(accountId), cardId}, &rows);
    if (r != STORE_OK)
        return r;
    if (rows.empty())
        return STORE_NOT_FOUND;
    auto& row = rows[0];
    out->cardId = cardId;
    out->tm = row[0];
    out->deleted = row[1] != "0";
    out->seq = toInt64(row[2]);
    out->size = toInt64(row[3]);
    out->hash = row[4];
    out->val = withVal ? std::move(row[5]) : std::string();
    return STORE_OK;
}

int PgStorage::putCard(int64_t accountId, CardRow* card)
{
    std::vector<std::vector<std::string>> rows;
    // The CTE raises the account's counter and returns the new value, which is stamped on the
    // card. An account at seq 41 moves to 42, and the card gets 42 whether new or replaced; the
    // incoming card->seq is ignored. An unknown account gives bump no row, so nothing is written
    // and STORE_NOT_FOUND comes back.
    const int r = query("WITH bump AS (UPDATE accounts SET seq = seq + 1 WHERE id = $1 RETURNING seq)"
                        " INSERT INTO cards (account_id, card_id, tm, deleted, seq, size, hash, val)"
                        " SELECT $1, $2, $3, $4, bump.seq, $5, $6, $7 FROM bump"
                        " ON CONFLICT (account_id, card_id) DO UPDATE SET tm = excluded.tm,"
                        " deleted = excluded.deleted, seq = excluded.seq, size = excluded.size,"
                        " hash = excluded.hash, val = excluded.val RETURNING seq",
                        {std::to_string(accountId), card->cardId, card->tm, card->deleted ? "1" : "0",
                         std::to_string(card->size), card->hash, card->val},
                        &rows);
    if (r != STORE_OK)
        return r;
    if (rows.empty())
        return STORE_NOT_FOUND;
    card->seq = toInt64(rows[0][0]);
    return STORE_OK;
}

int PgStorage::listCards(int64_t accountId, std::vector<CardRow>* out)
{
    std::vector<std::vector<std::string>> rows;
    // Lists every card, deleted ones included, in seq order and without values; *out is cleared
    // only after success.
    const int r = query("SELECT card_id, tm, deleted, seq, size, hash FROM cards WHERE account_id = $1 ORDER BY seq",
                        {std::to_string(accountId)}, &rows);
    if (r != STORE_OK)
        return r;
    out->clear();
    for (const auto& row : rows) {
        CardRow c;
        c.cardId = row[0];
        c.tm = row[1];
        c.deleted = row[2] != "0";
        c.seq = toInt64(row[3]);
        c.size = toInt64(row[4]);
        c.hash = row[5];
        out->push_back(std::move(c));
    }
    return STORE_OK;
}

int PgStorage::maxSeq(int64_t accountId, int64_t* out)
{
    std::vector<std::vector<std::string>> rows;
    // Reads the counter that putCard bumps, so it equals the seq of the last card written, or 0 if
    // none was ever written.
    const int r = query("SELECT seq FROM accounts WHERE id = $1", {std::to_string(accountId)}, &rows);
    if (r != STORE_OK)
        return r;
    if (rows.empty())
        return STORE_NOT_FOUND;
    *out = toInt64(rows[0][0]);
    return STORE_OK;
}
