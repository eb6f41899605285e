#pragma once
// The server side of the sync protocol, without any I/O: one decoded form in, one
// "KVOsync" reply out. Thread-safe; the HTTP layer calls it from its worker threads.

#include "server/formdecoder.h"
#include "server/loginthrottle.h"
#include "server/sessiontable.h"
#include "server/storage.h"
#include "server/syncreply.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

class CardExchange;

struct ServiceOptions
{
    int64_t clockToleranceMs = 7200000; // the client's own limit: two hours either way
    int64_t sessionIdleMs = 120000;     // a transaction silent this long is over
    int maxKeyAttempts = 3;             // STEP21 passes per transaction
    ThrottlePolicy throttle;
    std::function<int64_t()> nowMs; // the clock; the system clock when empty
};

struct SyncRequest
{
    std::map<std::string, std::string> fields;
    int formStatus = 0;       // FormDecoder::Status
    std::string oversizedKey; // the field that went over its cap, if any
    std::string address;      // the client's address, for throttling and logs
};

class SyncService
{
public:
    explicit SyncService(Storage& storage, const ServiceOptions& options = ServiceOptions());
    ~SyncService();

    // The largest decoded value accepted for each form field.
    static size_t fieldCap(const std::string& key);
    // The largest raw body worth reading: a 64 MiB card fully %-escaped, and the rest.
    static size_t maxBodyBytes();

    SyncReply handle(SyncRequest request);
    // A decoder for one request body, with the caps of fieldCap().
    static FormDecoder newForm();
    // Ends the body in form and answers it: the reply document.
    std::string handleForm(FormDecoder& form, const std::string& address);

    size_t activeTransactions() { return m_sessions.size(); }

private:
    SyncReply step11(const SyncRequest& request);
    SyncReply step21(const SyncRequest& request, SyncSession& session);
    SyncReply step51(const SyncRequest& request, SyncSession& session);
    SyncReply step91(const SyncRequest& request, const std::shared_ptr<SyncSession>& session);
    SyncReply storageFailure(const std::string& oper, const std::string& trid, int storeResult);
    int checkLater(const SyncRequest& request, SyncSession& session, bool needKeys);
    int64_t now() const;

    Storage& m_storage;
    ServiceOptions m_options;
    std::string m_sessionKey; // keys the digests of sync passwords kept during a transaction
    LoginThrottle m_throttle;
    SessionTable m_sessions;
    std::unique_ptr<CardExchange> m_cards;
};
