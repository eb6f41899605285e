#pragma once
// STEP31 (one uploaded card, answered by STEP32) and STEP41 (the download, one card per
// STEP42, each acknowledged by the next STEP41) of a transaction whose keys were accepted.

#include "server/storage.h"
#include "server/syncreply.h"
#include "server/syncsession.h"

#include <map>
#include <string>

class CardExchange
{
public:
    explicit CardExchange(Storage& storage);

    // Both are called with the session locked.
    SyncReply upload(std::map<std::string, std::string>& fields, SyncSession& session); // takes cardval
    SyncReply download(const std::map<std::string, std::string>& fields, SyncSession& session);
    // Whether the device should send every card as new at its next sync.
    bool resendWanted(const SyncSession& session) const;

private:
    SyncReply fail(const std::string& oper, const SyncSession& session, int err);
    SyncReply storageFailure(const std::string& oper, const SyncSession& session, int storeResult);
    int planDownload(SyncSession& session);
    SyncReply sendNext(SyncSession& session);

    Storage& m_storage;
};
