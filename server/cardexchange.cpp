/*
 * Runs the card phases of a sync session. Device uploads arrive one card per call to upload, which
 * validates the fields, asks mergeUpload what to do against the stored copy and writes the card or
 * a tombstone. It also records in the session what the device listed and which cards it is behind
 * on. The first download call blocks further uploads, plans the queue from the stored cards and
 * that record, and sends the first card. Each later call must acknowledge the card at the queue's
 * front before the next is sent. Every refusal is logged.
 */
#include "server/cardexchange.h"

#include "server/cardmerge.h"
#include "server/servercrypto.h"
#include "server/serverlog.h"
#include "server/syncerrors.h"
#include "server/synctime.h"

#include <algorithm>

namespace {

constexpr size_t kMaxCardFile = 0x4000000; // 64 MiB

std::string field(const std::map<std::string, std::string>& fields, const char* key)
{
    const auto it = fields.find(key);
    return it == fields.end() ? std::string() : it->second;
}

bool allDigits(const std::string& s)
{
    // Empty text is refused, so "" fails as a count or size.
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool isCardId(const std::string& s)
{
    // Exactly 32 characters of 0-9 and upper-case A-F. Lower-case hex is refused.
    return s.size() == 32 &&
           std::all_of(s.begin(), s.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'); });
}

// The first letter of the trimmed, upper-cased command; ' ' when there is none.
char commandLetter(const std::string& s)
{
    for (const char c : s) {
        if (c != ' ' && c != '\t')
            return char(toupper(static_cast<unsigned char>(c)));
    }
    // A blank command yields ' ', which upload accepts and treats as carrying content.
    return ' ';
}

std::string lower(std::string s)
{
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(tolower(c)); });
    return s;
}

} // namespace

CardExchange::CardExchange(Storage& storage) : m_storage(storage) {}

SyncReply CardExchange::fail(const std::string& oper, const SyncSession& session, int err)
{
    serverLog("info", "card_refused",
              {{"oper", oper}, {"user", session.user}, {"trid", session.trid}, {"err", std::to_string(err)}});
    return SyncReply(oper, session.trid, err, syncErrorText(err));
}

SyncReply CardExchange::storageFailure(const std::string& oper, const SyncSession& session, int storeResult)
{
    // Busy, full and not-found get their own codes. Any other storage result becomes ERR_SERVER.
    int err = ERR_SERVER;
    if (storeResult == STORE_BUSY)
        err = ERR_BUSY;
    else if (storeResult == STORE_FULL)
        err = ERR_STORAGE_FULL;
    else if (storeResult == STORE_NOT_FOUND)
        err = ERR_DATA_DELETED;
    serverLog("warn", "storage_failure", {{"oper", oper}, {"trid", session.trid}, {"err", std::to_string(err)}});
    return SyncReply(oper, session.trid, err, syncErrorText(err));
}

bool CardExchange::resendWanted(const SyncSession& session) const
{
    return session.askResend;
}

SyncReply CardExchange::upload(std::map<std::string, std::string>& fields, SyncSession& session)
{
    const std::string remcards = field(fields, "remcards");
    const std::string cardId = field(fields, "cardid");
    // Uploads are refused once download has begun, since the download plan is built from what was
    // uploaded.
    if (session.downloadStarted)
        return fail("STEP32", session, ERR_OPERATION);
    if (remcards.empty())
        return fail("STEP32", session, ERR_MISSING);
    // At most 9 digits, so std::stol cannot overflow. For example, "1000000000" is refused.
    if (!allDigits(remcards) || remcards.size() > 9)
        return fail("STEP32", session, ERR_CARD_COUNT);
    // A count of zero ends the upload phase with an empty acknowledgement.
    if (std::stol(remcards) == 0) {
        // The device has nothing to send; a card here contradicts the count.
        if (!cardId.empty())
            return fail("STEP32", session, ERR_CARD_COUNT);
        return SyncReply("STEP32", session.trid, ERR_OK).add("remcards", "0");
    }
    const std::string tm = field(fields, "cardtm");
    const std::string commandText = field(fields, "cardcommand");
    if (cardId.empty() || tm.empty())
        return fail("STEP32", session, ERR_MISSING);
    const char command = commandLetter(commandText);
    int64_t tmMs = 0;
    // The accepted commands are N, C, D, S and blank.
    if (!isCardId(cardId) || !parseSyncStamp(tm, &tmMs) || std::string("NCDS ").find(command) == std::string::npos)
        return fail("STEP32", session, ERR_BAD_CARD);

    CardRow card;
    card.cardId = cardId;
    card.tm = tm;
    // D and S carry no file. Every other accepted command must bring val, size and hash.
    const bool withContent = command != 'D' && command != 'S';
    if (withContent) {
        const auto valIt = fields.find("cardval");
        const std::string sizeText = field(fields, "cardsize");
        const std::string hash = lower(field(fields, "cardhash"));
        if (valIt == fields.end() || valIt->second.empty() || sizeText.empty() || hash.empty())
            return fail("STEP32", session, ERR_MISSING);
        size_t bytes = 0;
        // The declared size must equal the decoded length, which must lie between 1 byte and 64
        // MiB. The 10-digit cap keeps stoull in range.
        if (!allDigits(sizeText) || sizeText.size() > 10 || !isBase64(valIt->second, &bytes) || bytes == 0 ||
            bytes > kMaxCardFile || std::stoull(sizeText) != bytes)
            return fail("STEP32", session, ERR_BAD_CARD);
        // The hash is compared lower-cased, so the device may send it in either case.
        if (md5Hex(valIt->second) != hash)
            return fail("STEP32", session, ERR_BAD_CARD);
        card.size = int64_t(bytes);
        card.hash = hash;
        // The value is moved out of fields, which is why fields is taken by non-const reference.
        card.val = std::move(valIt->second);
    }

    CardRow stored;
    int r = m_storage.findCard(session.accountId, cardId, false, &stored);
    // Only STORE_OK and STORE_NOT_FOUND continue. Not found passes a null stored card to the
    // merge.
    if (r != STORE_OK && r != STORE_NOT_FOUND)
        return storageFailure("STEP32", session, r);
    const bool haveStored = r == STORE_OK;
    const MergeDecision d = mergeUpload(command, tm, card.hash, haveStored ? &stored : nullptr);
    if (d.action == MERGE_STORE || d.action == MERGE_TOMBSTONE) {
        // A tombstone keeps the id and stamp but drops size, hash and content.
        if (d.action == MERGE_TOMBSTONE) {
            card.deleted = true;
            card.size = 0;
            card.hash.clear();
            card.val.clear();
        }
        r = m_storage.putCard(session.accountId, &card);
        if (r != STORE_OK)
            return storageFailure("STEP32", session, r);
        ++session.uploaded;
    }
    // Every uploaded card is recorded with the device's stamp, even when nothing was stored, so
    // planDownload can compare against it.
    session.listed[cardId] = tm;
    if (d.deviceBehind)
        session.behind.insert(cardId);
    if (d.askResend)
        session.askResend = true;

    const bool changed = d.action == MERGE_STORE || d.action == MERGE_TOMBSTONE;
    SyncReply reply("STEP32", session.trid, ERR_OK);
    // ack-tm tells the device which stamp now stands. It is the device's own when the card was
    // stored or is new, otherwise the stored one.
    reply.add("ack-cardid", cardId)
        .add("ack-tm", changed || !haveStored ? tm : stored.tm)
        .add("ack-command", std::string(1, ackCommandFor(d.action)))
        .add("remcards", remcards);
    return reply;
}

int CardExchange::planDownload(SyncSession& session)
{
    std::vector<CardRow> rows;
    int r = m_storage.listCards(session.accountId, &rows);
    // maxSeq is read only after listing succeeded, and it records the sequence this download is
    // based on.
    if (r == STORE_OK)
        r = m_storage.maxSeq(session.accountId, &session.seqAtDownload);
    if (r != STORE_OK)
        return r;
    session.downloads.clear();
    for (const CardRow& row : rows) {
        if (row.deleted)
            continue; // a device that listed the card heard of the delete in its ack
        const auto it = session.listed.find(row.cardId);
        if (it != session.listed.end()) {
            // A listed card is sent back when the merge found the device behind or the stored
            // stamp is greater than the listed one.
            if (session.behind.count(row.cardId) || row.tm > it->second)
                session.downloads.push_back(row.cardId);
        } else if (row.seq > session.device.lastSeq) {
            session.downloads.push_back(row.cardId);
        }
    }
    // From here uploads are refused, and download expects acknowledgements.
    session.downloadStarted = true;
    session.awaitingAck = false;
    return STORE_OK;
}

SyncReply CardExchange::sendNext(SyncSession& session)
{
    while (!session.downloads.empty()) {
        CardRow card;
        const int r = m_storage.findCard(session.accountId, session.downloads.front(), true, &card);
        // Cards deleted or gone since planning are dropped silently, and the next one is tried.
        if (r == STORE_NOT_FOUND || (r == STORE_OK && card.deleted)) {
            session.downloads.pop_front();
            continue;
        }
        if (r != STORE_OK)
            return storageFailure("STEP42", session, r);
        // awaitingAck stays set until download receives the matching acknowledgement.
        session.awaitingAck = true;
        SyncReply reply("STEP42", session.trid, ERR_OK);
        // remcards counts the card being sent, since it stays at the front until acknowledged.
        // With three queued, the first reply says 3.
        reply.add("cardid", card.cardId)
            .add("tm", card.tm)
            .add("command", "C")
            .add("size", card.size)
            .add("hash", card.hash)
            .add("val", card.val)
            .add("remcards", static_cast<long long>(session.downloads.size()));
        return reply;
    }
    // An empty queue replies with remcards 0 and leaves awaitingAck false.
    return SyncReply("STEP42", session.trid, ERR_OK).add("remcards", "0");
}

SyncReply CardExchange::download(const std::map<std::string, std::string>& fields, SyncSession& session)
{
    const std::string ackCommand = field(fields, "ack-command");
    const std::string ackCardId = field(fields, "ack-cardid");
    // The first download call must carry no acknowledgement. It plans the queue and sends the
    // first card.
    if (!session.downloadStarted) {
        if (!ackCommand.empty() || !ackCardId.empty())
            return fail("STEP42", session, ERR_OPERATION);
        const int r = planDownload(session);
        if (r != STORE_OK)
            return storageFailure("STEP42", session, r);
        return sendNext(session);
    }
    if (ackCommand.empty() || ackCardId.empty())
        return fail("STEP42", session, ERR_MISSING);
    // The acknowledgement must name the card at the front, so a repeated or out-of-order ack is
    // refused.
    if (!session.awaitingAck || ackCardId != session.downloads.front())
        return fail("STEP42", session, ERR_OPERATION);
    // Only an S acknowledgement counts as downloaded. Any other answer is logged, and the card
    // still leaves the queue.
    if (commandLetter(ackCommand) == 'S')
        ++session.downloaded;
    else
        serverLog("warn", "card_not_taken",
                  {{"user", session.user}, {"trid", session.trid}, {"cardid", ackCardId}, {"ack", ackCommand}});
    session.downloads.pop_front();
    session.awaitingAck = false;
    return sendNext(session);
}
