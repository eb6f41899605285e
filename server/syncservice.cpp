/*
 * Answers one sync step per call. handle checks the form, the protocol version and the operation,
 * then either runs the login step or finds the running transaction and dispatches to the key,
 * card, finish or report step. STEP11 checks the credentials against storage, records the
 * transaction id as used and opens a SyncSession in the session table. Every later step must
 * present the same user, trid, appid and password, and all but STEP21 and STEP91 must also repeat
 * the key proof that STEP21 accepted. Each later step runs under the session's mutex between
 * acquire and release, and storage results become err values through storageFailure.
 */
#include "server/syncservice.h"

#include "server/cardexchange.h"
#include "server/formdecoder.h"
#include "server/keysetjudge.h"
#include "server/passwordhash.h"
#include "server/servercrypto.h"
#include "server/serverlog.h"
#include "server/syncerrors.h"
#include "server/synctime.h"

#include <algorithm>

namespace {

constexpr size_t kMaxCardFile = 0x4000000;                     // 64 MiB, what the client may send
// 4*((67108864+2)/3) = 89478488 characters, because each started group of three bytes becomes
// four.
constexpr size_t kMaxCardVal = 4 * ((kMaxCardFile + 2) / 3);   // its Base64
constexpr int64_t kTridWindowMs = 24LL * 3600 * 1000;          // a trid's own time stays this near ours
// That is 50 hours. An id accepted at time T carries a stamp within T±24h, so it can pass the
// window again only until about T+48h. Remembering it for 50 hours outlasts every chance to replay
// it.
constexpr int64_t kTridMemoryMs = 2 * kTridWindowMs + 7200000; // used ids are kept longer than that

std::string field(const SyncRequest& r, const char* key)
{
    const auto it = r.fields.find(key);
    return it == r.fields.end() ? std::string() : it->second;
}

// Only the six known request steps get a reply name: the step with its last digit made 2, so
// STEP11 gives "STEP1" plus "2", which is STEP12. Anything else gives ERROR, which handle refuses.
std::string replyOperFor(const std::string& oper)
{
    if (oper == "STEP11" || oper == "STEP21" || oper == "STEP31" || oper == "STEP41" || oper == "STEP51" ||
        oper == "STEP91")
        return oper.substr(0, 5) + "2";
    return "ERROR";
}

bool allDigits(const std::string& s)
{
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A proof is the Base64 of a SHA-256 digest.
bool isProof(const std::string& s)
{
    size_t n = 0;
    return isBase64(s, &n) && n == 32;
}

// A wrapped key must decode to between 1 and 1024 bytes. fieldCap already limits its text to 4096
// characters.
bool isKeyBlob(const std::string& s)
{
    size_t n = 0;
    return isBase64(s, &n) && n >= 1 && n <= 1024;
}

} // namespace

SyncService::SyncService(Storage& storage, const ServiceOptions& options)
    : m_storage(storage), m_options(options), m_sessionKey(randomBase64(32)), m_throttle(options.throttle),
      m_sessions(options.sessionIdleMs), m_cards(std::make_unique<CardExchange>(storage))
{
}

SyncService::~SyncService() = default;

int64_t SyncService::now() const
{
    return m_options.nowMs ? m_options.nowMs() : systemNowMs();
}

size_t SyncService::fieldCap(const std::string& key)
{
    if (key == "cardval")
        return kMaxCardVal;
    if (key == "err_descr" || key == "encDBRRK" || key == "RS1")
        return 4096;
    if (key == "pwd")
        return 1024;
    if (key == "user" || key == "appid" || key == "response" || key == "responsekk")
        return 256;
    // Any field not named above, including oper, trid, protover and the time stamps, is capped at
    // 64 characters.
    return 64;
}

size_t SyncService::maxBodyBytes()
{
    // 3 * 89478488 + 1048576 = 269484040 bytes. A fully %-escaped byte takes three characters, and
    // one more mebibyte covers the other fields.
    return 3 * kMaxCardVal + (1 << 20);
}

FormDecoder SyncService::newForm()
{
    return FormDecoder(&SyncService::fieldCap);
}

std::string SyncService::handleForm(FormDecoder& form, const std::string& address)
{
    SyncRequest request;
    // finish runs first, so the status and the oversized key reflect the whole body.
    request.formStatus = form.finish();
    request.oversizedKey = form.oversizedKey();
    request.fields = form.takeFields();
    request.address = address;
    return handle(std::move(request)).toXml();
}

SyncReply SyncService::storageFailure(const std::string& oper, const std::string& trid, int storeResult)
{
    int err = ERR_SERVER;
    // STORE_NOT_FOUND means the account went away mid-transaction and becomes ERR_DATA_DELETED,
    // which makes handle end the session. Unlisted codes become ERR_SERVER.
    if (storeResult == STORE_BUSY)
        err = ERR_BUSY;
    else if (storeResult == STORE_FULL)
        err = ERR_STORAGE_FULL;
    else if (storeResult == STORE_NOT_FOUND)
        err = ERR_DATA_DELETED;
    serverLog("warn", "storage_failure", {{"oper", oper}, {"trid", trid}, {"err", std::to_string(err)}});
    return SyncReply(oper, trid, err, syncErrorText(err));
}

SyncReply SyncService::handle(SyncRequest request)
{
    const std::string oper = field(request, "oper");
    const std::string replyOper = replyOperFor(oper);
    std::string trid = field(request, "trid");
    if (!allDigits(trid))
        trid.clear(); // only ever echoed when it is a plain number
    // Refusals use the reply name derived from oper, so an unknown step is answered as ERROR.
    auto refuse = [&](int err) {
        serverLog("info", "refused",
                  {{"oper", oper}, {"trid", trid}, {"err", std::to_string(err)}, {"addr", request.address}});
        return SyncReply(replyOper, trid, err, syncErrorText(err));
    };
    if (request.formStatus == FormDecoder::Malformed)
        return refuse(ERR_PROTOCOL);
    // A card value over its cap is reported as a bad card, and any other oversized field as a
    // protocol error.
    if (request.formStatus == FormDecoder::TooLarge)
        return refuse(request.oversizedKey == "cardval" ? ERR_BAD_CARD : ERR_PROTOCOL);
    const std::string protover = field(request, "protover");
    if (protover.empty() || oper.empty())
        return refuse(ERR_MISSING);
    if (protover != "2.3")
        return refuse(ERR_PROTOCOL_VERSION);
    if (replyOper == "ERROR")
        return refuse(ERR_OPERATION);
    if (oper == "STEP11")
        return step11(request);

    const std::string user = field(request, "user");
    if (user.empty() || trid.empty() || field(request, "appid").empty() || field(request, "pwd").empty())
        return refuse(field(request, "trid").empty() || !trid.empty() ? ERR_MISSING : ERR_TRANSACTION_ID);
    const auto session = m_sessions.acquire(user, trid, now());
    if (!session)
        return refuse(ERR_TRANSACTION_ID);
    SyncReply reply(replyOper, trid, ERR_OK);
    {
        // The block ends before release is called, so the session lock is not held while the table
        // is updated.
        std::lock_guard<std::mutex> lock(session->mutex);
        // STEP21 is where the key proof gets accepted, and STEP91 only reports a client error, so
        // neither needs the proof.
        const bool needKeys = oper != "STEP21" && oper != "STEP91";
        const int err = checkLater(request, *session, needKeys);
        if (err != ERR_OK)
            reply = refuse(err);
        else if (oper == "STEP21")
            reply = step21(request, *session);
        else if (oper == "STEP31")
            reply = m_cards->upload(request.fields, *session);
        else if (oper == "STEP41")
            reply = m_cards->download(request.fields, *session);
        else if (oper == "STEP51")
            reply = step51(request, *session);
        else
            reply = step91(request, session);
    }
    m_sessions.release(session, now());
    // STEP51 and STEP91 close the transaction whatever their result, so the next step needs a new
    // STEP11.
    if (oper == "STEP51" || oper == "STEP91" || reply.err() == ERR_DATA_DELETED)
        m_sessions.end(session);
    return reply;
}

// Stops at the first failure: appid, then password, then, only when needKeys is set, whether keys
// were accepted and whether the same proof is repeated.
int SyncService::checkLater(const SyncRequest& request, SyncSession& session, bool needKeys)
{
    if (field(request, "appid") != session.appId)
        return ERR_TRANSACTION_ID;
    // The session holds only an HMAC of the password under m_sessionKey, a random key made per
    // service instance, so later steps compare digests.
    if (!constantTimeEquals(hmacSha256(m_sessionKey, field(request, "pwd")), session.passwordDigest))
        return ERR_CREDENTIALS;
    if (!needKeys)
        return ERR_OK;
    if (!session.keysAccepted)
        return ERR_OPERATION;
    const std::string response = field(request, "response");
    if (response.empty())
        return ERR_MISSING;
    // Only the SHA-256 of the proof is stored, so the repeat is checked by hashing it again.
    if (!constantTimeEquals(sha256Base64(response), session.responseDigest))
        return ERR_PROTOCOL;
    return ERR_OK;
}

// Cheap format checks run first, then throttling, then the account. A malformed or stale request
// therefore never counts as a failed login and never reaches the password check.
SyncReply SyncService::step11(const SyncRequest& request)
{
    const int64_t nowMs = now();
    const std::string trid = field(request, "trid");
    const std::string user = field(request, "user");
    const std::string appId = field(request, "appid");
    const std::string pwd = field(request, "pwd");
    const std::string appTime = field(request, "currtmapp");
    const std::string lastSync = field(request, "synctmapp");
    const std::string safeTrid = allDigits(trid) ? trid : std::string();
    auto refuse = [&](int err) {
        serverLog("info", "login_refused",
                  {{"user", user},
                   {"appid", appId},
                   {"trid", safeTrid},
                   {"err", std::to_string(err)},
                   {"addr", request.address}});
        return SyncReply("STEP12", safeTrid, err, syncErrorText(err));
    };
    if (trid.empty() || user.empty() || appId.empty() || pwd.empty() || appTime.empty() || lastSync.empty())
        return refuse(ERR_MISSING);
    int64_t appMs = 0;
    if (!parseSyncStamp(appTime, &appMs))
        return refuse(ERR_TIME);
    // With the default tolerance of 7200000 ms, a device clock 7201 seconds off is refused.
    if (std::llabs(appMs - nowMs) > m_options.clockToleranceMs)
        return refuse(ERR_CLOCK);
    int64_t lastSyncMs = 0;
    if (!parseSyncStamp(lastSync, &lastSyncMs) || lastSyncMs > nowMs + m_options.clockToleranceMs)
        return refuse(ERR_LAST_SYNC);
    // The id starts with the device's time in milliseconds; an id far from now is a replay or a fake.
    if (!allDigits(trid) || trid.size() < 13 || trid.size() > 40 ||
        std::llabs(std::stoll(trid.substr(0, 13)) - nowMs) > kTridWindowMs)
        return refuse(ERR_TRANSACTION_ID);

    // A throttled login is refused before any account lookup or password check.
    if (m_throttle.isThrottled(user, request.address, nowMs))
        return refuse(ERR_THROTTLED);
    AccountRow account;
    int r = m_storage.findAccount(user, &account);
    if (r == STORE_NOT_FOUND) {
        // An unknown user gets the same error and the same failure record as a wrong password.
        burnPasswordCheck(pwd);
        m_throttle.recordFailure(user, request.address, nowMs);
        return refuse(ERR_CREDENTIALS);
    }
    if (r != STORE_OK)
        return storageFailure("STEP12", safeTrid, r);
    if (!verifyPassword(pwd, account.passwordHash)) {
        m_throttle.recordFailure(user, request.address, nowMs);
        return refuse(ERR_CREDENTIALS);
    }
    m_throttle.recordSuccess(user);

    // The id is recorded only after the password passed, so failed logins do not use up ids.
    // STORE_EXISTS means the id was used before. The cutoff passed is kTridMemoryMs before now.
    r = m_storage.useTransactionId(account.id, trid, formatSyncStamp(nowMs), formatSyncStamp(nowMs - kTridMemoryMs));
    if (r == STORE_EXISTS)
        return refuse(ERR_TRANSACTION_ID);
    if (r != STORE_OK)
        return storageFailure("STEP12", trid, r);

    auto session = std::make_shared<SyncSession>();
    session->trid = trid;
    session->user = user;
    session->appId = appId;
    session->accountId = account.id;
    session->passwordDigest = hmacSha256(m_sessionKey, pwd);
    r = m_storage.findDevice(account.id, appId, &session->device);
    // An unknown appid gets a fresh device row, which step51 saves. A known device is announced as
    // new again when its resend flag is set.
    if (r == STORE_NOT_FOUND) {
        session->device = DeviceRow();
        session->device.accountId = account.id;
        session->device.appId = appId;
        session->announcedNew = true;
    } else if (r != STORE_OK) {
        return storageFailure("STEP12", trid, r);
    } else {
        session->announcedNew = session->device.resend;
    }
    KeySetRow keys;
    r = m_storage.currentKeySet(account.id, &keys);
    // Each STEP12 of an account that has a key set sends that set's stored challenge.
    if (r == STORE_OK)
        session->challenge = keys.challenge;
    else if (r == STORE_NOT_FOUND)
        session->challenge = randomBase64(32); // fixed for good by the first key set registered
    else
        return storageFailure("STEP12", trid, r);
    if (session->challenge.empty())
        return storageFailure("STEP12", trid, STORE_ERROR);
    // A refused start is reported as ERR_CONNECTED. The id stays recorded as used.
    if (!m_sessions.start(session, nowMs))
        return refuse(ERR_CONNECTED);

    serverLog("info", "login",
              {{"user", user},
               {"appid", appId},
               {"trid", trid},
               {"addr", request.address},
               {"new_device", session->announcedNew ? "1" : "0"}});
    SyncReply reply("STEP12", trid, ERR_OK);
    reply.add("currtmsrv", formatSyncStamp(nowMs))
        .add("challenge", session->challenge)
        .add("lastsynctr", session->device.lastTrid)
        .add("flag-status", "0")
        .add("info-appid", session->announcedNew ? "N" : "Y")
        .add("info-appid-descr", session->announcedNew ? "New installation" : "Known installation");
    return reply;
}

// Registers or checks the account's key set. Each well-formed call counts as an attempt. The
// verdict decides whether the device's keys are accepted, whether it receives the stored set, or
// whether it gets only RS1.
SyncReply SyncService::step21(const SyncRequest& request, SyncSession& session)
{
    const std::string response = field(request, "response");
    const std::string responseKk = field(request, "responsekk");
    const std::string encDbrrk = field(request, "encDBRRK");
    const std::string rs1 = field(request, "RS1");
    if (response.empty() || responseKk.empty() || encDbrrk.empty() || rs1.empty())
        return SyncReply("STEP22", session.trid, ERR_MISSING, syncErrorText(ERR_MISSING));
    if (!isProof(response) || !isProof(responseKk) || !isKeyBlob(encDbrrk) || !isKeyBlob(rs1))
        return SyncReply("STEP22", session.trid, ERR_PROTOCOL, syncErrorText(ERR_PROTOCOL));
    // The counter is raised before the comparison, so with the default of 3 the fourth call is
    // refused.
    if (++session.keyAttempts > m_options.maxKeyAttempts)
        return SyncReply("STEP22", session.trid, ERR_OPERATION, syncErrorText(ERR_OPERATION));

    KeySetRow current;
    int r = m_storage.currentKeySet(session.accountId, &current);
    if (r != STORE_OK && r != STORE_NOT_FOUND)
        return storageFailure("STEP22", session.trid, r);
    const bool haveSet = r == STORE_OK;
    KeyClaim claim;
    claim.responseDigest = sha256Base64(response);
    claim.responseKkDigest = sha256Base64(responseKk);
    claim.encDbrrk = encDbrrk;
    r = m_storage.isRetiredKeySet(session.accountId, encDbrrk, &claim.retired);
    if (r != STORE_OK)
        return storageFailure("STEP22", session.trid, r);
    // The proofs answer the challenge of STEP12; a set registered since then has another one.
    KeyVerdict verdict = haveSet && current.challenge != session.challenge
                             ? KEYS_REFUSED
                             : judgeKeys(haveSet ? &current : nullptr, claim);
    // A set registered here becomes current at once, so the acks compare against it and the device
    // counts as accepted.
    if (verdict == KEYS_REGISTER) {
        KeySetRow keys;
        keys.encDbrrk = encDbrrk;
        keys.rs1 = rs1;
        keys.challenge = session.challenge;
        keys.responseDigest = claim.responseDigest;
        keys.responseKkDigest = claim.responseKkDigest;
        keys.created = formatSyncStamp(now());
        r = m_storage.addKeySet(session.accountId, keys);
        if (r != STORE_OK)
            return storageFailure("STEP22", session.trid, r);
        serverLog("info", "keyset_registered",
                  {{"user", session.user}, {"appid", session.appId}, {"replaces", haveSet ? "1" : "0"}});
        current = keys;
        verdict = KEYS_ACCEPTED;
    }
    SyncReply reply("STEP22", session.trid, ERR_OK);
    // Each ack is "0" when the device's value equals the current set's value, and "1" otherwise.
    reply.add("ack-encDBRRK", current.encDbrrk == encDbrrk ? "0" : "1").add("ack-RS1", current.rs1 == rs1 ? "0" : "1");
    // Any other verdict takes the refusal branch. There, a refusal after the first attempt also
    // counts as a failed login for this user and address.
    switch (verdict) {
    case KEYS_ACCEPTED:
        session.keysAccepted = true;
        session.responseDigest = claim.responseDigest;
        reply.add("encDBRRK", "").add("RS1", "").add("ackresponse", "0").add("ackresponsekk", "0");
        break;
    case KEYS_SEND_SET:
        // The master-key proof matched: the device may have the set that opens the cards.
        serverLog("info", "keyset_sent", {{"user", session.user}, {"appid", session.appId}});
        reply.add("encDBRRK", current.encDbrrk)
            .add("RS1", current.rs1)
            .add("ackresponse", "1")
            .add("ackresponsekk", "0");
        break;
    default:
        // Only RS1 goes out: without encDBRRK a guessed master password cannot be checked offline.
        if (session.keyAttempts > 1)
            m_throttle.recordFailure(session.user, request.address, now());
        serverLog("info", "keyset_refused",
                  {{"user", session.user}, {"appid", session.appId}, {"attempt", std::to_string(session.keyAttempts)}});
        reply.add("encDBRRK", "").add("RS1", current.rs1).add("ackresponse", "1").add("ackresponsekk", "1");
    }
    return reply;
}

SyncReply SyncService::step51(const SyncRequest& request, SyncSession& session)
{
    (void)request;
    // Works on a copy and saves it. The session's own row is left unchanged.
    DeviceRow device = session.device;
    device.lastSync = formatSyncStamp(now());
    device.lastTrid = session.trid;
    // Only a finished download moves the device's mark: what it did not take comes again.
    if (session.downloadStarted && session.downloads.empty() && !session.awaitingAck)
        device.lastSeq = session.seqAtDownload;
    // The saved flag is what the next STEP12 turns into info-appid N.
    device.resend = m_cards->resendWanted(session);
    // When the save fails, handle still ends the session, because the step is STEP51.
    const int r = m_storage.saveDevice(device);
    if (r != STORE_OK)
        return storageFailure("STEP52", session.trid, r);
    serverLog("info", "sync_done",
              {{"user", session.user},
               {"appid", session.appId},
               {"trid", session.trid},
               {"uploaded", std::to_string(session.uploaded)},
               {"downloaded", std::to_string(session.downloaded)}});
    return SyncReply("STEP52", session.trid, ERR_OK);
}

// Only logs the client's error code and text. handle ends the session afterwards.
SyncReply SyncService::step91(const SyncRequest& request, const std::shared_ptr<SyncSession>& session)
{
    serverLog("info", "client_report",
              {{"user", session->user},
               {"appid", session->appId},
               {"trid", session->trid},
               {"code", field(request, "err_code")},
               {"text", field(request, "err_descr")}});
    return SyncReply("STEP92", session->trid, ERR_OK);
}
