/*
 * Runs one sync session against the server as a chain of steps: startSync sends step 11, and
 * onReply hands each reply, by its step number, to a handler that checks it and sends the next
 * step (21 key proofs, 31 uploads, 41 downloads, 51 close). Three single-shot timers bound the
 * waiting, and m_running gates every reply and time-out, so nothing acts after endRun. Each
 * failure path logs, usually sends a step-91 error report, then calls fail, which emits
 * signalSyncFailed at most once per run. A step-22 verdict can instead lead to a password retry or
 * to taking over the server's key set, with re-encrypted cards kept in m_staged.
 */
#include "net/netsync.h"

#include <QCoreApplication>
#include <QTimer>

#include "crypto/cryptobytes.h"
#include "crypto/keyhierarchy.h"
#include "net/keychange.h"
#include "net/syncerrors.h"
#include "net/syncrecords.h"
#include "net/syncreply.h"
#include "net/synctransport.h"

namespace {

// Fourteen digits with no separators, year first down to seconds; used both for stamps sent and
// for parsing the server's clock.
const char* const kStamp = "yyyyMMddHHmmss";
// Two hours in milliseconds, allowed in either direction between device and server clocks.
constexpr qint64 kMaxClockSkewMs = 7200000;

// Lets flag checks ignore case and surrounding blanks, so " n " compares equal to "N".
QString upperTrimmed(const SyncReply& reply, const char* name)
{
    return reply.value(QLatin1String(name)).trimmed().toUpper();
}

} // namespace

// Transport and timers are children of this object and go with it; the metatype registrations let
// CardRecord lists travel through queued signal connections.
NetSync::NetSync(QObject* parent)
    : QObject(parent), m_transport(new SyncTransport(this)), m_stepTimer(new QTimer(this)),
      m_step31Timer(new QTimer(this)), m_step41Timer(new QTimer(this))
{
    qRegisterMetaType<CardRecord>("CardRecord");
    qRegisterMetaType<QList<CardRecord>>("QList<CardRecord>");
    // Each timer fires once per start(); the steps re-arm them as the run moves on.
    for (QTimer* t : {m_stepTimer, m_step31Timer, m_step41Timer})
        t->setSingleShot(true);
    connect(m_stepTimer, &QTimer::timeout, this, &NetSync::stepTimeoutSlot);
    connect(m_step31Timer, &QTimer::timeout, this, &NetSync::step31TimeoutSlot);
    connect(m_step41Timer, &QTimer::timeout, this, &NetSync::step41TimeoutSlot);
    connect(m_transport, &SyncTransport::replyReceived, this, &NetSync::onReply);
    connect(m_transport, &SyncTransport::transportFailed, this, &NetSync::onTransportFailed);
}

NetSync::~NetSync()
{
    // Only the current and new master keys are passed to wipeBytes here.
    wipeBytes(m_kk);
    wipeBytes(m_newKk);
}

void NetSync::setSyncParameters(const QString& appId, const QString& user, const QString& password,
                                const QString& lastSync, const QUrl& serverUrl, const QByteArray& encDbrrk,
                                const QByteArray& masterKey, const QByteArray& rs1, const QString& dataFolder)
{
    m_id.appId = appId;
    m_id.user = user;
    m_id.password = password;
    // An empty last-sync value falls back to a fixed stamp of the same fourteen-digit form, so
    // step 11 always carries one.
    m_lastSync = lastSync.isEmpty() ? QStringLiteral("20000101000000") : lastSync;
    m_transport->setServerUrl(serverUrl);
    m_encDbrrk = encDbrrk;
    m_kk = masterKey;
    m_rs1 = rs1;
    m_dataFolder = dataFolder;
    m_log.setFolder(dataFolder);
}

void NetSync::setClientInfo(const QString& version, const QString& platform)
{
    m_version = version;
    m_platform = platform;
}

void NetSync::setCaCertificate(const QByteArray& pem)
{
    m_transport->setCaCertificate(pem);
}

void NetSync::setClock(std::function<QDateTime()> clock)
{
    // The clock is copied here before being moved into the log, so stamps and log lines read the
    // same source.
    m_clock = clock;
    m_log.setClock(std::move(clock));
}

bool NetSync::requestsPending() const
{
    return m_transport->outstanding() > 0;
}

int NetSync::step31TimeoutFor(int cards) const
{
    // The product is taken in 64 bits before clamping. With the defaults, 3 cards give 180000 and
    // are raised to 300000, 20 cards give 1200000 as is, and 200 cards give 12000000, cut to
    // 6000000.
    const qint64 ms = static_cast<qint64>(cards) * m_timeouts.step31PerCardMs;
    return static_cast<int>(qBound<qint64>(m_timeouts.step31MinMs, ms, m_timeouts.step31MaxMs));
}

QString NetSync::nowText() const
{
    const QDateTime now = m_clock ? m_clock() : QDateTime::currentDateTimeUtc();
    // toUTC keeps stamps in UTC even when an injected clock returns local time.
    return now.toUTC().toString(QLatin1String(kStamp));
}

void NetSync::startSync(const QList<CardRecord>& records)
{
    // A start while a run is going is ignored; the records passed in are dropped.
    if (m_running)
        return;
    m_records = records;
    m_running = true;
    m_failureSignalled = false;
    m_keyRetryDone = false;
    m_keysDiffer = false;
    m_partial = false;
    m_sentCount = m_ackedCount = m_receivedCount = 0;
    m_staged.clear();
    m_receivedIds.clear();
    m_newEncDbrrk.clear();
    m_newKk.clear();
    m_newVkk.clear();
    m_newRs1.clear();
    // m_passwordAsked is not reset here, so the password prompt can appear only once in this
    // object's life.
    m_id.response.clear();

    const QDateTime now = m_clock ? m_clock() : QDateTime::currentDateTimeUtc();
    // The transaction id only has to be unpredictable and unique: CSPRNG bytes, never a clock-seeded rand().
    m_id.trid = makeTransactionId(now.toMSecsSinceEpoch(), randomBytes(8));
    m_log.setIdentity(m_id.appId, m_id.trid, m_version, m_platform);
    // Failing here happens before any timer is armed or request sent.
    if (m_id.trid.isEmpty()) {
        fail(-400, tr("Sync error: internal error"), -400);
        return;
    }
    // The timer is armed before sending, so a server that never answers still ends the run.
    m_stepTimer->start(m_timeouts.stepMs);
    send(11, step11Form(m_id, m_lastSync, nowText()));
}

// Only SyncTransport::Sent gives true. An unreadable CA certificate ends a running sync with class
// -400, except for step 91, whose failure must not signal anything. Any other result is only
// logged.
bool NetSync::send(int step, const FormFields& form)
{
    int code = 0;
    QString text;
    const int rc = m_transport->sendRequest(step, encodeForm(form), &code, &text);
    if (rc == SyncTransport::Sent)
        return true;
    if (rc == SyncTransport::CaUnreadable) {
        m_log.write(QStringLiteral("Step %1 error: %2 = %3").arg(step).arg(code).arg(text));
        if (step != 91 && m_running && !m_failureSignalled) {
            m_failureSignalled = true;
            endRun();
            emit signalSyncFailed(code, text, -400);
        }
        return false;
    }
    m_log.write(QStringLiteral("Step %1 internal error: NULL buffer").arg(step));
    return false;
}

void NetSync::sendErrorReport(int code, const QString& text)
{
    // Timers stop first so none can fire while the report is on its way; the report's own result
    // is not acted on.
    stopTimers();
    send(91, step91Form(m_id, code, text));
}

void NetSync::fail(int errorClass, const QString& text, int serverError)
{
    // The line is logged even when the run has already ended, but only the first failure of a
    // running sync is signalled.
    m_log.write(QString::number(errorClass) + QStringLiteral(" = ") + text);
    if (!m_running || m_failureSignalled)
        return;
    m_failureSignalled = true;
    endRun();
    emit signalSyncFailed(errorClass, text, serverError);
}

void NetSync::finishOk(bool partial)
{
    if (!m_running)
        return;
    // The records emitted are m_records as changed by the upload acks and downloads of this run.
    m_partial = partial;
    endRun();
    emit signalSyncOK(m_records, partial);
}

void NetSync::stopTimers()
{
    m_stepTimer->stop();
    m_step31Timer->stop();
    m_step41Timer->stop();
}

void NetSync::endRun()
{
    // Once m_running is false, late replies and time-outs are ignored.
    stopTimers();
    m_transport->abortAll();
    m_running = false;
}

bool NetSync::handleServerError(const SyncReply& reply)
{
    // When the action says proceed, the caller goes on with the reply. Otherwise the report is
    // sent, and the failure carries the server's err as its server code.
    const ServerErrorAction action = serverErrorAction(reply.err(), reply.value(QStringLiteral("errmsg")));
    if (action.proceed)
        return true;
    sendErrorReport(action.reportCode, action.reportText);
    fail(action.errorClass, action.text, reply.err());
    return false;
}

void NetSync::onTransportFailed(int step, int code, const QString& text)
{
    m_log.write(QString::number(code) + QStringLiteral(" = ") + text);
    // A failed error report changes nothing: the sync has already ended.
    if (step == 91 || !m_running || m_failureSignalled)
        return;
    m_failureSignalled = true;
    endRun();
    emit signalSyncFailed(code, text, -400);
}

void NetSync::onReply(int step, const QByteArray& body)
{
    if (!m_running)
        return;
    switch (step) {
    case 11:
        // Steps 11, 21 and 51 run under the general step timer. Steps 31 and 41 have their own
        // timers covering a whole batch, which their handlers stop. Replies to other steps, such
        // as 91, are dropped.
        m_stepTimer->stop();
        syncStep11RequestFinished(body);
        break;
    case 21:
        m_stepTimer->stop();
        syncStep21RequestFinished(body);
        break;
    case 31:
        syncStep31RequestFinished(body);
        break;
    case 41:
        syncStep41RequestFinished(body);
        break;
    case 51:
        m_stepTimer->stop();
        syncStep51RequestFinished(body);
        break;
    default:
        break;
    }
}

// STEP12: log-in answer and clock check.
void NetSync::syncStep11RequestFinished(const QByteArray& body)
{
    // The checks run in order: well-formed, server error, challenge, unknown-installation flag,
    // timestamp, then clock skew. The first one that fails ends the run.
    const SyncReply reply = parseSyncReply(SyncReplyKind::Step12, body);
    if (!reply.wellFormed) {
        sendErrorReport(66, QStringLiteral("Malformed XML received"));
        fail(-100, tr("Sync server error (communication aborted)"), -100);
        return;
    }
    if (reply.err() != 0 && !handleServerError(reply))
        return;
    const QString challenge = reply.value(QStringLiteral("challenge")).trimmed();
    if (challenge.isEmpty()) {
        sendErrorReport(8, QStringLiteral("No challenge received"));
        fail(-400, tr("Server error (bad challenge)"), -400);
        return;
    }
    if (upperTrimmed(reply, "info-appid") == QLatin1String("N")) {
        // The server does not know this installation: everything goes up as new.
        for (CardRecord& r : m_records) {
            // Delete and new commands stay as they are; any other command letter becomes N.
            if (r.command != QLatin1Char('D') && r.command != QLatin1Char('N'))
                r.command = QLatin1Char('N');
        }
    }
    const QString serverText = reply.value(QStringLiteral("currtmsrv")).trimmed();
    QDateTime serverTime = QDateTime::fromString(serverText, QLatin1String(kStamp));
    // fromString gives a local-time value; setTimeSpec reads the same digits as UTC, to match
    // nowText.
    serverTime.setTimeSpec(Qt::UTC);
    if (serverText.isEmpty() || !isSyncStamp(serverText) || !serverTime.isValid()) {
        sendErrorReport(8, QStringLiteral("No timestamp received"));
        fail(-400, tr("Server error (no timestamp)"), -400);
        return;
    }
    const QDateTime now = m_clock ? m_clock() : QDateTime::currentDateTimeUtc();
    // A server clock 2 h 0 min 1 s ahead gives 7201000 > 7200000 and fails with -20; exactly two
    // hours passes.
    if (qAbs(now.msecsTo(serverTime)) > kMaxClockSkewMs) {
        sendErrorReport(0, QStringLiteral("Aknowledged"));
        fail(-20, tr("Sync error: device time is too much different from server time"), -20);
        return;
    }
    // The parsed time, written back in the same form, is what the upload acks and downloads are
    // given.
    m_serverTime = serverTime.toString(QLatin1String(kStamp));
    m_challenge = challenge;
    sendStep21(false);
}

void NetSync::sendStep21(bool keyRetry)
{
    // The first attempt builds both proofs: m_id.response from the storage key (wiped at once) and
    // m_responseKk from the master key. A retry recomputes only the master-key proof with m_newKk
    // and sends m_newRs1. It keeps the first response and the old encDbrrk.
    if (!keyRetry) {
        QByteArray storageKey = storageKeyFrom(m_encDbrrk, m_kk);
        m_id.response = challengeDigest(m_challenge, storageKey);
        wipeBytes(storageKey);
        m_responseKk = challengeDigest(m_challenge, m_kk);
    } else {
        m_responseKk = challengeDigest(m_challenge, m_newKk);
    }
    m_stepTimer->start(m_timeouts.stepMs);
    send(21, step21Form(m_id, m_responseKk, m_encDbrrk, keyRetry ? m_newRs1 : m_rs1));
}

// STEP22: the server's verdict on the key proofs.
void NetSync::syncStep21RequestFinished(const QByteArray& body)
{
    const SyncReply reply = parseSyncReply(SyncReplyKind::Step22, body);
    if (!reply.wellFormed) {
        sendErrorReport(66, QStringLiteral("Malformed XML received"));
        fail(-100, tr("Sync server error (communication aborted)"), -100);
        return;
    }
    if (reply.err() != 0 && !handleServerError(reply))
        return;
    // Missing or non-numeric values read as 0. Both 0 leads to upload. Both non-zero leads to a
    // password retry. Only the second non-zero leads to upload with m_keysDiffer set. Only the
    // first non-zero leads to taking the server's key set.
    const int a = reply.value(QStringLiteral("ackresponse")).trimmed().toInt();
    const int k = reply.value(QStringLiteral("ackresponsekk")).trimmed().toInt();
    if (a == 0 && k == 0) {
        startStep31();
    } else if (a != 0 && k != 0) {
        retryWithPassword(reply);
    } else if (a == 0) {
        m_keysDiffer = true;
        startStep31();
    } else {
        takeKeyChange(reply);
    }
}

bool NetSync::retryWithPassword(const SyncReply& reply)
{
    // Each sync gets one password retry; a second both-non-zero verdict fails with -10.
    if (m_keyRetryDone) {
        sendErrorReport(0, QStringLiteral("Aknowledged"));
        fail(-10, tr("Sync error: MP different between devices"), -400);
        return false;
    }
    m_keyRetryDone = true;
    const QString rs1Text = reply.value(QStringLiteral("RS1")).trimmed();
    if (rs1Text.isEmpty()) {
        sendErrorReport(8, QStringLiteral("No RS1 received"));
        fail(-100, tr("Sync error: server error"), -400);
        return false;
    }
    const QByteArray rs1 = isValidBase64(rs1Text) ? QByteArray::fromBase64(rs1Text.toLatin1()) : QByteArray();
    if (rs1.isEmpty()) {
        sendErrorReport(8, QStringLiteral("Corrupted RS1 received"));
        fail(-100, tr("Sync error: server error"), -400);
        return false;
    }
    // Unlike m_keyRetryDone, this flag is never cleared, so a later sync that needs the password
    // again fails as an internal error.
    if (m_passwordAsked) {
        sendErrorReport(1, QStringLiteral("Generic Error"));
        fail(-400, tr("Sync error: internal error"), -400);
        return false;
    }
    m_passwordAsked = true;
    QString password;
    const bool accepted = m_prompt && m_prompt(&password);
    // If the run ended while the prompt was open, nothing more is sent.
    if (!m_running)
        return false;
    if (!accepted) {
        sendErrorReport(1, QStringLiteral("Generic Error"));
        fail(-8, tr("Sync error: user did not supply the Master Password"), -400);
        return false;
    }
    if (password.isEmpty()) {
        sendErrorReport(1, QStringLiteral("Generic Error"));
        fail(-10, tr("Sync error: MP not supplied"), -400);
        return false;
    }
    CryptoObjects objects;
    // The password is passed as both arguments, with the server's RS1. The local copy is
    // overwritten with spaces right after, whatever the result.
    const int rc = changeCryptoObjects(password, password, rs1, &objects);
    password.fill(QLatin1Char(' '));
    if (rc != 0) {
        objects.wipe();
        sendErrorReport(1, QStringLiteral("Generic Error"));
        fail(-400, tr("Sync error: internal error"), -400);
        return false;
    }
    // The new key material is kept for the retry of step 21 and for a key take-over later in the
    // same sync.
    m_newKk = objects.masterKey;
    m_newVkk = objects.vkContent;
    m_newRs1 = objects.rs1Content;
    objects.wipe();
    sendStep21(true);
    return true;
}

// The server holds a newer key set: take it over and end this sync.
void NetSync::takeKeyChange(const SyncReply& reply)
{
    // The new key files, apart from encDBRRK, come from an earlier password retry.
    const QString text = reply.value(QStringLiteral("encDBRRK")).trimmed();
    if (text.isEmpty()) {
        sendErrorReport(8, QStringLiteral("EncDBRRK not received"));
        fail(-100, tr("Sync error: server error"), -400);
        return;
    }
    m_newEncDbrrk = isValidBase64(text) ? QByteArray::fromBase64(text.toLatin1()) : QByteArray();
    if (m_newEncDbrrk.isEmpty()) {
        sendErrorReport(8, QStringLiteral("EncDBRRK corrupted"));
        fail(-100, tr("Sync error: server error"), -400);
        return;
    }
    sendErrorReport(0, QStringLiteral("Will reconnect soon"));
    // m_newKk, m_newVkk and m_newRs1 are cleared at start and set only by retryWithPassword.
    // Without a retry earlier in this sync, this ends with a key error after the report has gone.
    if (m_newEncDbrrk.isEmpty() || m_newKk.isEmpty() || m_newVkk.isEmpty() || m_newRs1.isEmpty()) {
        fail(-400, tr("Sync error: key error"), -400);
        return;
    }
    // Both storage keys are wiped right after staging, on success or failure.
    QByteArray oldKey = storageKeyFrom(m_encDbrrk, m_kk);
    QByteArray newKey = storageKeyFrom(m_newEncDbrrk, m_newKk);
    QString failedId;
    // Nothing is written to disk here; the re-encrypted cards are left in m_staged, read by
    // stagedCards.
    const int rc = stageReencryptedCards(m_dataFolder, oldKey, newKey, &m_staged, &failedId);
    wipeBytes(oldKey);
    wipeBytes(newKey);
    if (rc != 0) {
        if (!failedId.isEmpty())
            m_log.write(QStringLiteral("Card %1 cannot be re-encrypted to the new key").arg(failedId));
        fail(-400, tr("Sync error: key error"), -400);
        return;
    }
    m_log.write(QStringLiteral("Key set taken over from the server: %1 cards re-encrypted").arg(m_staged.size()));
    // This run ends without signalSyncOK; only signalKeyChanged reports it.
    endRun();
    emit signalKeyChanged(m_newEncDbrrk, m_newKk, m_newVkk, m_newRs1);
}

void NetSync::startStep31()
{
    m_sentCount = 0;
    m_ackedCount = 0;
    for (const CardRecord& r : qAsConst(m_records)) {
        if (r.toSend)
            ++m_sentCount;
    }
    // With nothing to upload, a single empty step 31 is sent to get the server's STEP32 and move
    // on to downloads.
    if (m_sentCount == 0) {
        // The step timer stays armed: a server that never answers still ends the sync.
        m_stepTimer->start(m_timeouts.stepMs);
        send(31, step31Form(m_id, nullptr, 0));
        return;
    }
    // For a batch, the general timer gives way to one timer sized by the card count.
    m_stepTimer->stop();
    m_step31Timer->start(step31TimeoutFor(m_sentCount));
    // All cards go out at once with a countdown, so 3 cards are sent with 3, 2 and 1. The loop
    // stops at the first send that fails.
    int remaining = m_sentCount;
    for (const CardRecord& r : qAsConst(m_records)) {
        if (!r.toSend)
            continue;
        if (!send(31, step31Form(m_id, &r, remaining--)))
            return;
    }
}

// STEP32: one acknowledgement per uploaded card.
void NetSync::syncStep31RequestFinished(const QByteArray& body)
{
    const SyncReply reply = parseSyncReply(SyncReplyKind::Step32, body);
    if (!reply.wellFormed) {
        sendErrorReport(66, QStringLiteral("Malformed XML received"));
        fail(-100, tr("Sync server error (communication aborted)"), -400);
        return;
    }
    // Even when the server error is one to proceed on, an upload reply with an error ends the run
    // as an internal error.
    if (reply.err() != 0) {
        if (!handleServerError(reply))
            return;
        sendErrorReport(1, QStringLiteral("Generic Error"));
        fail(-400, tr("STEP32 internal error (wrong Response)"), -400);
        return;
    }
    if (upperTrimmed(reply, "oper") != QLatin1String("STEP32")) {
        sendErrorReport(69, QStringLiteral("Wrong OPER received: not STEP32"));
        fail(-100, tr("Server error (wrong OPER)"), -400);
        return;
    }
    // In the zero-card case this single reply leads straight to the download phase.
    if (m_sentCount == 0) {
        m_stepTimer->stop();
        sendStep41First();
        return;
    }
    bool counted = false;
    SyncFailure failure;
    QString logLine;
    const AckResult result = applyUploadAck(m_records, reply, m_serverTime, &counted, &failure, &logLine);
    // Only replies the ack logic counts move the tally; with 3 sent, the third counted ack starts
    // the downloads.
    if (counted)
        ++m_ackedCount;
    if (!logLine.isEmpty())
        m_log.write(logLine);
    if (result == AckResult::Failed) {
        sendErrorReport(failure.reportCode, failure.reportText);
        fail(failure.errorClass, failure.text, -400);
        return;
    }
    if (result == AckResult::Unmanaged) {
        sendErrorReport(1, QStringLiteral("Generic Error"));
        fail(-400, tr("STEP31 internal error"), -400);
        return;
    }
    if (m_ackedCount == m_sentCount) {
        m_step31Timer->stop();
        sendStep41First();
    }
}

void NetSync::sendStep41First()
{
    m_receivedCount = 0;
    // One timer covers the whole download phase; the general step timer is not re-armed here.
    m_step41Timer->start(m_timeouts.step41Ms);
    send(41, step41FirstForm(m_id));
}

// STEP42: one card from the server per reply, until it has none left.
void NetSync::syncStep41RequestFinished(const QByteArray& body)
{
    // Download replies are parsed with the same kind as upload acks; the OPER check below tells
    // them apart.
    const SyncReply reply = parseSyncReply(SyncReplyKind::Step32, body);
    if (!reply.wellFormed) {
        sendErrorReport(66, QStringLiteral("Malformed XML received"));
        fail(-100, tr("Sync server error (communication aborted)"), -400);
        return;
    }
    if (reply.err() != 0) {
        if (!handleServerError(reply))
            return;
        sendErrorReport(1, QStringLiteral("Generic Error"));
        fail(-400, tr("STEP42 internal error (wrong Response)"), -400);
        return;
    }
    if (upperTrimmed(reply, "oper") != QLatin1String("STEP42")) {
        sendErrorReport(69, QStringLiteral("Bad OPER received: not STEP42"));
        fail(-100, tr("Server error (wrong OPER)"), -400);
        return;
    }
    // A reply carrying ackback answers one of our acks and is otherwise ignored.
    if (!reply.value(QStringLiteral("ackback")).isEmpty())
        return;
    // A missing remcards reads as 0. An empty card id with nothing remaining leads to the close,
    // but an empty id with cards still remaining is a server error.
    const int remaining = reply.value(QStringLiteral("remcards")).trimmed().toInt();
    const QString id = reply.value(QStringLiteral("cardid")).trimmed();
    if (id.isEmpty()) {
        if (remaining < 1) {
            sendStep51();
            return;
        }
        sendErrorReport(72, QStringLiteral("Empty CardID received"));
        fail(-100, tr("Server error (no card)"), -400);
        return;
    }
    SyncFailure failure;
    const DownloadResult result = takeDownloadedCard(m_records, reply, m_serverTime, &failure);
    if (result == DownloadResult::BadId) {
        sendErrorReport(failure.reportCode, failure.reportText);
        fail(failure.errorClass, failure.text, -400);
        return;
    }
    // An incomplete card gets an E ack and is not counted or recorded.
    if (result == DownloadResult::Incomplete) {
        send(41, step41AckForm(m_id, QLatin1Char('E'), id));
        return;
    }
    ++m_receivedCount;
    m_receivedIds.insert(id);
    send(41, step41AckForm(m_id, QLatin1Char('S'), id));
}

void NetSync::sendStep51()
{
    // Both batch timers stop and the general timer is re-armed to cover the close.
    m_step31Timer->stop();
    m_step41Timer->stop();
    m_stepTimer->start(m_timeouts.stepMs);
    send(51, step51Form(m_id));
}

// STEP52: the close. The sync counts as done whatever this reply says.
void NetSync::syncStep51RequestFinished(const QByteArray& body)
{
    const SyncReply reply = parseSyncReply(SyncReplyKind::Step52, body);
    // The count logged is every record of the run, not only those transferred.
    const QString count = QString::number(m_records.size());
    if (!reply.wellFormed)
        m_log.write(tr("Sync OK (except STEP52a): ") + count + tr(" cards synced"));
    else if (reply.err() != 0)
        m_log.write(tr("Sync OK (except STEP52b): ") + count + tr(" cards synced"));
    else
        m_log.write(tr("Sync OK: ") + count + tr(" cards synced"));
    // m_partial is still false here (cleared at start, set only by finishOk), so this reports a
    // full sync.
    finishOk(m_partial);
}

void NetSync::stepTimeoutSlot()
{
    if (!m_running)
        return;
    // The report stops all timers. If nothing was acked or received, the run fails as a time-out.
    // Otherwise it ends as a partial success whose log line counts acked uploads only.
    sendErrorReport(1, QStringLiteral("Step timeout: closing"));
    if (m_ackedCount == 0 && m_receivedCount == 0) {
        fail(-500, tr("Sync timeout"), 0);
        return;
    }
    m_log.write(tr("Sync timeout. Partial sync: ") + QString::number(m_ackedCount) + tr(" cards synced"));
    finishOk(true);
}

void NetSync::step31TimeoutSlot()
{
    if (!m_running)
        return;
    sendErrorReport(1, QStringLiteral("Step 31/32 timeout: closing"));
    // Nothing moved: a time-out, not a partial success.
    if (m_ackedCount == 0 && m_receivedCount == 0) {
        fail(-500, tr("Sync timeout"), 0);
        return;
    }
    m_log.write(tr("Sync timeout (st31). Partial sync completed: ") + QString::number(m_ackedCount) +
                tr(" cards synced"));
    finishOk(true);
}

void NetSync::step41TimeoutSlot()
{
    if (!m_running)
        return;
    sendErrorReport(1, QStringLiteral("Step 41/42 timeout: closing"));
    if (m_ackedCount == 0 && m_receivedCount == 0) {
        fail(-500, tr("Sync timeout (st41)"), 0);
        return;
    }
    m_log.write(tr("Sync timeout st41). Partial sync completed: ") + QString::number(m_ackedCount) +
                tr(" cards synced"));
    finishOk(true);
}
