/*
 * Keeps the running sync sessions in two maps under one mutex: one keyed by user and transaction
 * id for lookup, one keyed by account so that each account has one session at a time. start
 * registers a session, acquire and release bracket each request and count those in flight, and end
 * removes it. Sessions idle past m_idleMs with nothing in flight are dropped lazily, by start's
 * sweep or when acquire meets one.
 */
#include "server/sessiontable.h"

SessionTable::SessionTable(int64_t idleMs) : m_idleMs(idleMs) {}

std::string SessionTable::keyOf(const std::string& user, const std::string& trid)
{
    // The newline keeps pairs such as "ab","c" and "a","bc" apart, as long as the user holds no
    // newline.
    return user + '\n' + trid;
}

bool SessionTable::idle(const SyncSession& s, int64_t nowMs) const
{
    // A session with a request in flight never expires; with m_idleMs 60000 and last activity at
    // 1000, it is idle from 61000 on.
    return s.inFlight == 0 && nowMs - s.lastActivityMs >= m_idleMs;
}

void SessionTable::dropLocked(const std::shared_ptr<SyncSession>& session)
{
    m_byKey.erase(keyOf(session->user, session->trid));
    const auto it = m_byAccount.find(session->accountId);
    // The account entry is erased only while it still points at this session, so dropping one
    // never removes another session of the account.
    if (it != m_byAccount.end() && it->second == session)
        m_byAccount.erase(it);
}

void SessionTable::sweepLocked(int64_t nowMs)
{
    for (auto it = m_byKey.begin(); it != m_byKey.end();) {
        const auto s = it->second;
        // The iterator moves on before dropLocked can erase the entry it pointed at.
        ++it;
        if (idle(*s, nowMs))
            dropLocked(s);
    }
}

bool SessionTable::start(const std::shared_ptr<SyncSession>& session, int64_t nowMs)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Sweeping first frees an account whose earlier device fell silent.
    sweepLocked(nowMs);
    const auto it = m_byAccount.find(session->accountId);
    if (it != m_byAccount.end()) {
        const auto current = it->second;
        // A device that starts over has given up its previous transaction.
        if (current->appId != session->appId)
            return false;
        dropLocked(current);
    }
    session->lastActivityMs = nowMs;
    session->inFlight = 0;
    m_byKey[keyOf(session->user, session->trid)] = session;
    m_byAccount[session->accountId] = session;
    return true;
}

std::shared_ptr<SyncSession> SessionTable::acquire(const std::string& user, const std::string& trid, int64_t nowMs)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto it = m_byKey.find(keyOf(user, trid));
    if (it == m_byKey.end())
        return nullptr;
    const auto s = it->second;
    if (idle(*s, nowMs)) {
        dropLocked(s);
        return nullptr;
    }
    ++s->inFlight;
    s->lastActivityMs = nowMs;
    return s;
}

void SessionTable::release(const std::shared_ptr<SyncSession>& session, int64_t nowMs)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    --session->inFlight;
    // The idle period counts from the end of the last request.
    session->lastActivityMs = nowMs;
}

void SessionTable::end(const std::shared_ptr<SyncSession>& session)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    dropLocked(session);
}

size_t SessionTable::size()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_byKey.size();
}
