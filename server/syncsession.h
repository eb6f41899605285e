#pragma once
// What the server remembers about one running transaction (STEP11 to STEP51).

#include "server/storage.h"

#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <set>
#include <string>

struct SyncSession
{
    std::mutex mutex; // steps of one transaction may arrive at once (the uploads do)

    std::string trid;
    std::string user;
    std::string appId;
    int64_t accountId = 0;
    std::string passwordDigest; // keyed digest of the sync password, checked by the later steps
    std::string challenge;      // sent at STEP12
    DeviceRow device;
    bool announcedNew = false; // STEP12 said info-appid "N"

    int keyAttempts = 0;
    bool keysAccepted = false;
    std::string responseDigest; // of the accepted storage-key proof, which every later step repeats

    std::map<std::string, std::string> listed; // card id -> the device's tm, from its uploads
    std::set<std::string> behind;              // cards whose server copy is newer than the device's
    bool askResend = false;                    // the device holds cards the server lacks

    bool downloadStarted = false;
    std::deque<std::string> downloads; // card ids still to send; the front one awaits its ack
    bool awaitingAck = false;
    int64_t seqAtDownload = 0; // the account's sequence when the download list was made
    int uploaded = 0;
    int downloaded = 0;

    // Kept by SessionTable.
    int64_t lastActivityMs = 0;
    int inFlight = 0;
};
