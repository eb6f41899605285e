/*
 * Keeps one failure entry per account and one per address behind a single mutex; a login is
 * refused while either entry's block lasts. Each failure past the free ones sets a block that
 * doubles up to the cap, and prune drops quiet, unblocked entries.
 */
#include "server/loginthrottle.h"

LoginThrottle::LoginThrottle(const ThrottlePolicy& policy) : m_policy(policy) {}

bool LoginThrottle::blocked(std::map<std::string, Entry>& table, const std::string& key, int64_t nowMs)
{
    const auto it = table.find(key);
    return it != table.end() && it->second.blockedUntilMs > nowMs;
}

bool LoginThrottle::isThrottled(const std::string& account, const std::string& address, int64_t nowMs)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return blocked(m_accounts, account, nowMs) || blocked(m_addresses, address, nowMs);
}

void LoginThrottle::fail(std::map<std::string, Entry>& table, const std::string& key, int freeFailures, int64_t nowMs)
{
    Entry& e = table[key];
    // A key quiet for longer than forgetAfterMs starts its count again.
    if (e.failures > 0 && nowMs - e.lastFailureMs > m_policy.forgetAfterMs)
        e = Entry();
    ++e.failures;
    e.lastFailureMs = nowMs;
    if (e.failures <= freeFailures)
        return;
    // With the defaults for an account, the 6th failure blocks 2 s, the 7th 4 s, the 8th 8 s, and
    // so on until 15 minutes is reached.
    int64_t pause = m_policy.firstPauseMs;
    for (int i = freeFailures + 1; i < e.failures && pause < m_policy.maxPauseMs; ++i)
        pause *= 2;
    if (pause > m_policy.maxPauseMs)
        pause = m_policy.maxPauseMs;
    e.blockedUntilMs = nowMs + pause;
}

void LoginThrottle::recordFailure(const std::string& account, const std::string& address, int64_t nowMs)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    prune(nowMs);
    fail(m_accounts, account, m_policy.accountFreeFailures, nowMs);
    fail(m_addresses, address, m_policy.addressFreeFailures, nowMs);
}

void LoginThrottle::recordSuccess(const std::string& account)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Only the account's count is cleared; the address keeps its failures.
    m_accounts.erase(account);
}

void LoginThrottle::prune(int64_t nowMs)
{
    // Bounded memory under a flood of made-up names: drop quiet entries now and then.
    if (nowMs - m_lastPruneMs < 60000 && m_accounts.size() + m_addresses.size() < 100000)
        return;
    m_lastPruneMs = nowMs;
    for (auto* table : {&m_accounts, &m_addresses}) {
        for (auto it = table->begin(); it != table->end();) {
            if (it->second.blockedUntilMs <= nowMs && nowMs - it->second.lastFailureMs > m_policy.forgetAfterMs)
                it = table->erase(it);
            else
                ++it;
        }
    }
}
