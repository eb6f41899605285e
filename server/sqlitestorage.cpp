/*
 * Implements Storage over one SQLite connection, guarded by m_mutex, with SQLite's own locking
 * switched off. open creates the file, sets WAL, full sync and foreign keys, then runs migrate,
 * which brings the schema up to the length of kMigrations inside one transaction. Each public
 * method takes the mutex, prepares its statements through Stmt and turns SQLite codes into
 * StorageResult values through result; writes that touch more than one row run between begin and
 * commit and roll back on the first failure. The private helpers never lock, so they are called
 * only from methods that already hold the mutex.
 */
#include "server/sqlitestorage.h"

#include "server/serverlog.h"

#include <sqlite3.h>

namespace {

// Each entry moves the schema one version up; the server applies the missing ones at start.
const char* const kMigrations[] = {
    "CREATE TABLE accounts (id INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE, password_hash TEXT NOT NULL,"
    " seq INTEGER NOT NULL DEFAULT 0);"
    "CREATE TABLE keysets (id INTEGER PRIMARY KEY,"
    " account_id INTEGER NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,"
    " enc_dbrrk TEXT NOT NULL, rs1 TEXT NOT NULL, challenge TEXT NOT NULL, response_digest TEXT NOT NULL,"
    " responsekk_digest TEXT NOT NULL, created TEXT NOT NULL, retired INTEGER NOT NULL DEFAULT 0);"
    "CREATE INDEX keysets_account ON keysets(account_id, retired);"
    "CREATE TABLE devices (account_id INTEGER NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,"
    " app_id TEXT NOT NULL, last_seq INTEGER NOT NULL DEFAULT 0, last_sync TEXT NOT NULL DEFAULT '',"
    " last_trid TEXT NOT NULL DEFAULT '', resend INTEGER NOT NULL DEFAULT 0, PRIMARY KEY (account_id, app_id));"
    "CREATE TABLE transactions (account_id INTEGER NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,"
    " trid TEXT NOT NULL, used TEXT NOT NULL, PRIMARY KEY (account_id, trid));"
    "CREATE TABLE cards (account_id INTEGER NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,"
    " card_id TEXT NOT NULL, tm TEXT NOT NULL, deleted INTEGER NOT NULL, seq INTEGER NOT NULL,"
    " size INTEGER NOT NULL, hash TEXT NOT NULL, val TEXT NOT NULL, PRIMARY KEY (account_id, card_id));"
    "CREATE INDEX cards_seq ON cards(account_id, seq);",
};

// Finalizes the statement on every path.
struct Stmt
{
    // Prepared by prepare() through &s; a statement that failed to prepare stays null, which
    // sqlite3_finalize accepts.
    sqlite3_stmt* s = nullptr;
    ~Stmt() { sqlite3_finalize(s); }
    void text(int i, const std::string& v)
    {
        // SQLITE_STATIC tells SQLite not to copy the bytes, so each bound string must stay alive
        // and unchanged until the statement is stepped; every caller binds arguments or row fields
        // that outlive the Stmt.
        sqlite3_bind_text64(s, i, v.data(), v.size(), SQLITE_STATIC, SQLITE_UTF8);
    }
    void integer(int i, int64_t v) { sqlite3_bind_int64(s, i, v); }
    std::string column(int i)
    {
        const unsigned char* t = sqlite3_column_text(s, i);
        // A NULL column gives an empty string; the length comes from sqlite3_column_bytes after
        // the text call, so it is that of the text form.
        return t ? std::string(reinterpret_cast<const char*>(t), size_t(sqlite3_column_bytes(s, i))) : std::string();
    }
};

} // namespace

SqliteStorage::SqliteStorage(const std::string& path, int busyMs) : m_path(path), m_busyMs(busyMs) {}

SqliteStorage::~SqliteStorage()
{
    if (m_db)
        sqlite3_close_v2(m_db);
}

std::string SqliteStorage::describe() const
{
    return "sqlite:" + m_path;
}

int SqliteStorage::result(int rc)
{
    // Masking with 0xff reduces an extended code to its primary one: SQLITE_CONSTRAINT_UNIQUE,
    // 2067, becomes 19, SQLITE_CONSTRAINT, and so STORE_EXISTS. Any constraint failure maps there,
    // not only a duplicate name.
    switch (rc & 0xff) {
    case SQLITE_OK:
    case SQLITE_DONE:
    case SQLITE_ROW:
        return STORE_OK;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return STORE_BUSY;
    case SQLITE_FULL:
        return STORE_FULL;
    case SQLITE_CONSTRAINT:
        return STORE_EXISTS;
    default:
        // Only unexpected codes are logged; busy, full and constraint results are left for the
        // caller to report.
        serverLog("error", "storage", {{"db", "sqlite"}, {"detail", m_db ? sqlite3_errmsg(m_db) : "not open"}});
        return STORE_ERROR;
    }
}

int SqliteStorage::exec(const char* sql)
{
    return result(sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr));
}

int SqliteStorage::prepare(const char* sql, sqlite3_stmt** stmt)
{
    if (!m_db)
        return STORE_ERROR;
    return result(sqlite3_prepare_v2(m_db, sql, -1, stmt, nullptr));
}

int SqliteStorage::begin()
{
    // IMMEDIATE takes the write lock at once, so a writer never fails half-way on an upgrade.
    return exec("BEGIN IMMEDIATE");
}

int SqliteStorage::commit()
{
    const int rc = exec("COMMIT");
    if (rc != STORE_OK)
        rollback();
    return rc;
}

void SqliteStorage::rollback()
{
    // Autocommit is off only while a transaction is open, so ROLLBACK is sent only then; its own
    // failure is ignored.
    if (m_db && !sqlite3_get_autocommit(m_db))
        sqlite3_exec(m_db, "ROLLBACK", nullptr, nullptr, nullptr);
}

int SqliteStorage::open()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // A second open on an open connection does nothing.
    if (m_db)
        return STORE_OK;
    const int rc = sqlite3_open_v2(m_path.c_str(), &m_db,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        const int r = result(rc);
        // sqlite3_open_v2 may allocate a handle even when it fails, so it is closed and cleared; a
        // code that maps to STORE_OK is still reported as STORE_ERROR.
        sqlite3_close_v2(m_db);
        m_db = nullptr;
        return r == STORE_OK ? STORE_ERROR : r;
    }
    // Lets each call wait up to m_busyMs for a lock another connection holds before SQLITE_BUSY,
    // which becomes STORE_BUSY.
    sqlite3_busy_timeout(m_db, m_busyMs);
    // foreign_keys is off by default for each connection; the ON DELETE CASCADE clauses that
    // deleteAccount depends on work only with it on.
    int r = exec("PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL; PRAGMA foreign_keys=ON;");
    if (r == STORE_OK)
        r = migrate();
    if (r != STORE_OK) {
        // A failed setup leaves m_db null, so prepare reports STORE_ERROR and open can be tried
        // again.
        sqlite3_close_v2(m_db);
        m_db = nullptr;
    }
    return r;
}

int SqliteStorage::migrate()
{
    // Runs under open's lock; begin, exec and prepare do not lock, so nothing here blocks on
    // m_mutex.
    int r = begin();
    if (r != STORE_OK)
        return r;
    Stmt st;
    r = prepare("PRAGMA user_version", &st.s);
    if (r != STORE_OK || sqlite3_step(st.s) != SQLITE_ROW) {
        rollback();
        return r != STORE_OK ? r : STORE_ERROR;
    }
    const int64_t version = sqlite3_column_int64(st.s, 0);
    // The schema version equals the number of kMigrations entries applied; an existing database at
    // version v skips entries below v, so an entry that has run once must not be changed, only
    // followed by new ones.
    const int64_t latest = int64_t(sizeof kMigrations / sizeof kMigrations[0]);
    if (version > latest) {
        rollback();
        serverLog("error", "storage", {{"db", "sqlite"}, {"detail", "schema is newer than this server"}});
        return STORE_ERROR;
    }
    // Each step runs entry v and records v + 1: a new file at version 0 with one entry runs
    // kMigrations[0] and ends at version 1. All steps share one transaction, so a failure leaves
    // the old version and schema.
    for (int64_t v = version; v < latest; ++v) {
        r = exec(kMigrations[v]);
        if (r == STORE_OK)
            r = exec(("PRAGMA user_version=" + std::to_string(v + 1)).c_str());
        if (r != STORE_OK) {
            rollback();
            return r;
        }
    }
    return commit();
}

int SqliteStorage::ping()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Stmt st;
    // A trivial query proves the connection can still prepare and step.
    int r = prepare("SELECT 1", &st.s);
    if (r == STORE_OK)
        r = result(sqlite3_step(st.s));
    return r;
}

int SqliteStorage::setMaxPageCount(int pages)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return exec(("PRAGMA max_page_count=" + std::to_string(pages)).c_str());
}

int SqliteStorage::addAccount(const std::string& name, const std::string& passwordHash)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Stmt st;
    int r = prepare("INSERT INTO accounts (name, password_hash) VALUES (?, ?)", &st.s);
    if (r != STORE_OK)
        return r;
    st.text(1, name);
    st.text(2, passwordHash);
    // A name already taken fails the UNIQUE constraint and returns STORE_EXISTS.
    return result(sqlite3_step(st.s));
}

int SqliteStorage::setPassword(const std::string& name, const std::string& passwordHash)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Stmt st;
    int r = prepare("UPDATE accounts SET password_hash = ? WHERE name = ?", &st.s);
    if (r != STORE_OK)
        return r;
    st.text(1, passwordHash);
    st.text(2, name);
    r = result(sqlite3_step(st.s));
    // An update that matches no name still succeeds in SQLite, so zero changed rows becomes
    // STORE_NOT_FOUND.
    if (r == STORE_OK && sqlite3_changes(m_db) == 0)
        return STORE_NOT_FOUND;
    return r;
}

int SqliteStorage::deleteAccount(const std::string& name)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Stmt st;
    int r = prepare("DELETE FROM accounts WHERE name = ?", &st.s);
    if (r != STORE_OK)
        return r;
    st.text(1, name);
    // With foreign keys on, deleting the account row also removes its key sets, devices,
    // transaction ids and cards.
    r = result(sqlite3_step(st.s));
    if (r == STORE_OK && sqlite3_changes(m_db) == 0)
        return STORE_NOT_FOUND;
    return r;
}

int SqliteStorage::findAccount(const std::string& name, AccountRow* out)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Stmt st;
    int r = prepare("SELECT id, name, password_hash FROM accounts WHERE name = ?", &st.s);
    if (r != STORE_OK)
        return r;
    st.text(1, name);
    const int rc = sqlite3_step(st.s);
    // A query without a row leaves out untouched and returns STORE_NOT_FOUND.
    if (rc == SQLITE_DONE)
        return STORE_NOT_FOUND;
    if (rc != SQLITE_ROW)
        return result(rc);
    out->id = sqlite3_column_int64(st.s, 0);
    out->name = st.column(1);
    out->passwordHash = st.column(2);
    return STORE_OK;
}

int SqliteStorage::currentKeySet(int64_t accountId, KeySetRow* out)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Stmt st;
    // Among non-retired sets the highest id wins, which is the one addKeySet inserted last.
    int r = prepare("SELECT id, enc_dbrrk, rs1, challenge, response_digest, responsekk_digest, created FROM keysets"
                    " WHERE account_id = ? AND retired = 0 ORDER BY id DESC LIMIT 1",
                    &st.s);
    if (r != STORE_OK)
        return r;
    st.integer(1, accountId);
    const int rc = sqlite3_step(st.s);
    if (rc == SQLITE_DONE)
        return STORE_NOT_FOUND;
    if (rc != SQLITE_ROW)
        return result(rc);
    out->id = sqlite3_column_int64(st.s, 0);
    out->encDbrrk = st.column(1);
    out->rs1 = st.column(2);
    out->challenge = st.column(3);
    out->responseDigest = st.column(4);
    out->responseKkDigest = st.column(5);
    out->created = st.column(6);
    return STORE_OK;
}

int SqliteStorage::isRetiredKeySet(int64_t accountId, const std::string& encDbrrk, bool* retired)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Stmt st;
    int r = prepare("SELECT 1 FROM keysets WHERE account_id = ? AND enc_dbrrk = ? AND retired = 1 LIMIT 1", &st.s);
    if (r != STORE_OK)
        return r;
    st.integer(1, accountId);
    st.text(2, encDbrrk);
    const int rc = sqlite3_step(st.s);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE)
        return result(rc);
    *retired = rc == SQLITE_ROW;
    return STORE_OK;
}

int SqliteStorage::addKeySet(int64_t accountId, const KeySetRow& keys)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    int r = begin();
    if (r != STORE_OK)
        return r;
    {
        Stmt retire;
        // Every earlier set of the account is retired before the new one goes in, in the same
        // transaction, so a failed insert leaves the previous set current.
        r = prepare("UPDATE keysets SET retired = 1 WHERE account_id = ?", &retire.s);
        if (r == STORE_OK) {
            retire.integer(1, accountId);
            r = result(sqlite3_step(retire.s));
        }
    }
    if (r == STORE_OK) {
        Stmt st;
        r = prepare("INSERT INTO keysets (account_id, enc_dbrrk, rs1, challenge, response_digest, responsekk_digest,"
                    " created) VALUES (?, ?, ?, ?, ?, ?, ?)",
                    &st.s);
        if (r == STORE_OK) {
            st.integer(1, accountId);
            st.text(2, keys.encDbrrk);
            st.text(3, keys.rs1);
            st.text(4, keys.challenge);
            st.text(5, keys.responseDigest);
            st.text(6, keys.responseKkDigest);
            st.text(7, keys.created);
            r = result(sqlite3_step(st.s));
        }
    }
    if (r != STORE_OK) {
        rollback();
        return r;
    }
    return commit();
}

int SqliteStorage::findDevice(int64_t accountId, const std::string& appId, DeviceRow* out)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Stmt st;
    int r = prepare("SELECT last_seq, last_sync, last_trid, resend FROM devices WHERE account_id = ? AND app_id = ?",
                    &st.s);
    if (r != STORE_OK)
        return r;
    st.integer(1, accountId);
    st.text(2, appId);
    const int rc = sqlite3_step(st.s);
    if (rc == SQLITE_DONE)
        return STORE_NOT_FOUND;
    if (rc != SQLITE_ROW)
        return result(rc);
    out->accountId = accountId;
    out->appId = appId;
    out->lastSeq = sqlite3_column_int64(st.s, 0);
    out->lastSync = st.column(1);
    out->lastTrid = st.column(2);
    out->resend = sqlite3_column_int64(st.s, 3) != 0;
    return STORE_OK;
}

int SqliteStorage::saveDevice(const DeviceRow& device)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Stmt st;
    // Upsert on the (account_id, app_id) key: the first save inserts the device and later ones
    // overwrite all its fields.
    int r = prepare("INSERT INTO devices (account_id, app_id, last_seq, last_sync, last_trid, resend)"
                    " VALUES (?, ?, ?, ?, ?, ?) ON CONFLICT (account_id, app_id) DO UPDATE SET"
                    " last_seq = excluded.last_seq, last_sync = excluded.last_sync, last_trid = excluded.last_trid,"
                    " resend = excluded.resend",
                    &st.s);
    if (r != STORE_OK)
        return r;
    st.integer(1, device.accountId);
    st.text(2, device.appId);
    st.integer(3, device.lastSeq);
    st.text(4, device.lastSync);
    st.text(5, device.lastTrid);
    st.integer(6, device.resend ? 1 : 0);
    return result(sqlite3_step(st.s));
}

int SqliteStorage::useTransactionId(int64_t accountId, const std::string& trid, const std::string& now,
                                    const std::string& pruneBefore)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    int r = begin();
    if (r != STORE_OK)
        return r;
    {
        Stmt prune;
        // The column holds fixed-width digit strings, so text order matches time order.
        r = prepare("DELETE FROM transactions WHERE account_id = ? AND used < ?", &prune.s);
        if (r == STORE_OK) {
            prune.integer(1, accountId);
            prune.text(2, pruneBefore);
            // Pruning runs before the insert, so an id older than pruneBefore is forgotten and
            // accepted again.
            r = result(sqlite3_step(prune.s));
        }
    }
    if (r == STORE_OK) {
        Stmt st;
        r = prepare("INSERT INTO transactions (account_id, trid, used) VALUES (?, ?, ?)", &st.s);
        if (r == STORE_OK) {
            st.integer(1, accountId);
            st.text(2, trid);
            st.text(3, now);
            // A trid already recorded for the account fails the primary key and returns
            // STORE_EXISTS; the rollback then also undoes the prune.
            r = result(sqlite3_step(st.s));
        }
    }
    if (r != STORE_OK) {
        rollback();
        return r;
    }
    return commit();
}

int SqliteStorage::findCard(int64_t accountId, const std::string& cardId, bool withVal, CardRow* out)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Stmt st;
    // Both queries put the same five columns first, so only val at index 5 depends on withVal.
    int r = prepare(withVal ? "SELECT tm, deleted, seq, size, hash, val FROM cards WHERE account_id = ? AND card_id = ?"
                            : "SELECT tm, deleted, seq, size, hash FROM cards WHERE account_id = ? AND card_id = ?",
                    &st.s);
    if (r != STORE_OK)
        return r;
    st.integer(1, accountId);
    st.text(2, cardId);
    const int rc = sqlite3_step(st.s);
    if (rc == SQLITE_DONE)
        return STORE_NOT_FOUND;
    if (rc != SQLITE_ROW)
        return result(rc);
    out->cardId = cardId;
    out->tm = st.column(0);
    out->deleted = sqlite3_column_int64(st.s, 1) != 0;
    out->seq = sqlite3_column_int64(st.s, 2);
    out->size = sqlite3_column_int64(st.s, 3);
    out->hash = st.column(4);
    out->val = withVal ? st.column(5) : std::string();
    return STORE_OK;
}

int SqliteStorage::putCard(int64_t accountId, CardRow* card)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    int r = begin();
    if (r != STORE_OK)
        return r;
    int64_t seq = 0;
    {
        Stmt bump;
        // The account's counter is raised and read in one statement inside the write transaction,
        // so two puts never get the same number: a counter at 7 stores this card with seq 8.
        r = prepare("UPDATE accounts SET seq = seq + 1 WHERE id = ? RETURNING seq", &bump.s);
        if (r == STORE_OK) {
            bump.integer(1, accountId);
            const int rc = sqlite3_step(bump.s);
            if (rc == SQLITE_ROW)
                seq = sqlite3_column_int64(bump.s, 0);
            else
                r = rc == SQLITE_DONE ? STORE_NOT_FOUND : result(rc);
        }
    }
    if (r == STORE_OK) {
        Stmt st;
        // A card that already exists, tombstone or not, takes every new field including the new
        // seq, so it moves to the end of listCards' order.
        r = prepare("INSERT INTO cards (account_id, card_id, tm, deleted, seq, size, hash, val)"
                    " VALUES (?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT (account_id, card_id) DO UPDATE SET"
                    " tm = excluded.tm, deleted = excluded.deleted, seq = excluded.seq, size = excluded.size,"
                    " hash = excluded.hash, val = excluded.val",
                    &st.s);
        if (r == STORE_OK) {
            st.integer(1, accountId);
            st.text(2, card->cardId);
            st.text(3, card->tm);
            st.integer(4, card->deleted ? 1 : 0);
            st.integer(5, seq);
            st.integer(6, card->size);
            st.text(7, card->hash);
            st.text(8, card->val);
            r = result(sqlite3_step(st.s));
        }
    }
    if (r != STORE_OK) {
        rollback();
        return r;
    }
    r = commit();
    // card->seq is set only after the commit succeeded, so a caller never sees a number that was
    // not stored.
    if (r == STORE_OK)
        card->seq = seq;
    return r;
}

int SqliteStorage::listCards(int64_t accountId, std::vector<CardRow>* out)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Stmt st;
    int r = prepare("SELECT card_id, tm, deleted, seq, size, hash FROM cards WHERE account_id = ? ORDER BY seq", &st.s);
    if (r != STORE_OK)
        return r;
    st.integer(1, accountId);
    // The vector is cleared first; on a failing step it keeps the rows read before the error.
    out->clear();
    int rc;
    while ((rc = sqlite3_step(st.s)) == SQLITE_ROW) {
        CardRow c;
        c.cardId = st.column(0);
        c.tm = st.column(1);
        c.deleted = sqlite3_column_int64(st.s, 2) != 0;
        c.seq = sqlite3_column_int64(st.s, 3);
        c.size = sqlite3_column_int64(st.s, 4);
        c.hash = st.column(5);
        out->push_back(std::move(c));
    }
    // The loop ends on DONE after the last row, or on the first error code, which result maps.
    return rc == SQLITE_DONE ? STORE_OK : result(rc);
}

int SqliteStorage::maxSeq(int64_t accountId, int64_t* out)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    Stmt st;
    // Reads the account's counter, the number most recently handed out by putCard, not the highest
    // seq among its cards.
    int r = prepare("SELECT seq FROM accounts WHERE id = ?", &st.s);
    if (r != STORE_OK)
        return r;
    st.integer(1, accountId);
    const int rc = sqlite3_step(st.s);
    if (rc == SQLITE_DONE)
        return STORE_NOT_FOUND;
    if (rc != SQLITE_ROW)
        return result(rc);
    *out = sqlite3_column_int64(st.s, 0);
    return STORE_OK;
}
