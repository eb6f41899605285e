#pragma once
// The running transactions, by user and transaction id, with at most one per account:
// a second device of the same account waits (err 80) until the first ends or falls
// silent for the idle time. The same device starting again replaces its own.

#include "server/syncsession.h"

#include <map>
#include <memory>
#include <mutex>
#include <string>

class SessionTable
{
public:
    explicit SessionTable(int64_t idleMs);

    // Registers session; false when another device holds the account.
    bool start(const std::shared_ptr<SyncSession>& session, int64_t nowMs);
    // The live session of that user and trid, marked busy until release(); null if none.
    std::shared_ptr<SyncSession> acquire(const std::string& user, const std::string& trid, int64_t nowMs);
    void release(const std::shared_ptr<SyncSession>& session, int64_t nowMs);
    void end(const std::shared_ptr<SyncSession>& session);
    size_t size();

private:
    static std::string keyOf(const std::string& user, const std::string& trid);
    bool idle(const SyncSession& s, int64_t nowMs) const;
    void dropLocked(const std::shared_ptr<SyncSession>& session);
    void sweepLocked(int64_t nowMs);

    int64_t m_idleMs;
    std::mutex m_mutex;
    std::map<std::string, std::shared_ptr<SyncSession>> m_byKey;
    std::map<int64_t, std::shared_ptr<SyncSession>> m_byAccount;
};
