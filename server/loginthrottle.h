#pragma once
// Failed sync logins, counted per account name and per client address. After a few
// failures a key is refused for a while that doubles with each further failure; a
// success clears the account's count. Successes never count, so many devices behind
// one address are not slowed down by each other.

#include <cstdint>
#include <map>
#include <mutex>
#include <string>

struct ThrottlePolicy
{
    int accountFreeFailures = 5;  // failures allowed before the first pause
    int addressFreeFailures = 20; // the same for one address, over all names
    int64_t firstPauseMs = 2000;
    int64_t maxPauseMs = 15 * 60 * 1000;
    int64_t forgetAfterMs = 60 * 60 * 1000; // a quiet key starts again from zero
};

class LoginThrottle
{
public:
    explicit LoginThrottle(const ThrottlePolicy& policy = ThrottlePolicy());

    // Whether a login for that name from that address is to be refused now.
    bool isThrottled(const std::string& account, const std::string& address, int64_t nowMs);
    void recordFailure(const std::string& account, const std::string& address, int64_t nowMs);
    void recordSuccess(const std::string& account);

private:
    struct Entry
    {
        int failures = 0;
        int64_t lastFailureMs = 0;
        int64_t blockedUntilMs = 0;
    };
    bool blocked(std::map<std::string, Entry>& table, const std::string& key, int64_t nowMs);
    void fail(std::map<std::string, Entry>& table, const std::string& key, int freeFailures, int64_t nowMs);
    void prune(int64_t nowMs);

    ThrottlePolicy m_policy;
    std::mutex m_mutex;
    std::map<std::string, Entry> m_accounts;
    std::map<std::string, Entry> m_addresses;
    int64_t m_lastPruneMs = 0;
};
