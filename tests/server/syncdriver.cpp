/*
 * Simulates a sync client for the server tests. A SyncDriver keeps a local card table and a key
 * set (KK, RS1, key secret and the encrypted storage key). It runs one sync as a fixed chain of
 * exchanges: STEP11 login, STEP21 key exchange, STEP31 uploads, STEP41 downloads, then STEP51
 * close, with STEP91 reports on some failures. Every exchange goes through the injected transport
 * via send, which also times it. The beforeStep hook can stop a run before any step, and outcomes
 * go into a DriverResult rather than exceptions.
 */
#include "tests/server/syncdriver.h"

#include "crypto/cryptobytes.h"

#include <QCryptographicHash>

#include <chrono>
#include <ctime>
#include <random>

namespace {

int64_t nowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Stands in for the bcrypt-based password key material: same shape, no cost.
QByteArray passwordMaterial(const std::string& password)
{
    // Keeps 24 bytes so the result can be XORed with the 24-byte key secret.
    return sha256Bytes(QByteArray("pk|") + QByteArray::fromStdString(password)).left(24);
}

std::string b64(const QByteArray& b)
{
    return b.toBase64().toStdString();
}

QByteArray unb64(const std::string& s)
{
    return QByteArray::fromBase64(QByteArray::fromStdString(s));
}

std::string md5Hex(const QByteArray& data)
{
    return QCryptographicHash::hash(data, QCryptographicHash::Md5).toHex().toStdString();
}

std::string proof(const std::string& challenge, const QByteArray& key)
{
    return challengeDigest(QString::fromStdString(challenge), key).toStdString();
}

// A missing or unparsable number becomes -1 rather than an exception, so an absent err field reads
// as a failure.
int toInt(const std::string& s)
{
    try {
        return std::stoi(s);
    } catch (...) {
        return -1;
    }
}

} // namespace

std::string driverStamp(int64_t offsetMs)
{
    // The offset lets a test skew the client clock. The stamp is UTC as 14 digits, YYYYMMDDHHMMSS,
    // which fits the buffer.
    const time_t secs = time_t((nowMs() + offsetMs) / 1000);
    struct tm t;
    gmtime_r(&secs, &t);
    char buf[32];
    strftime(buf, sizeof buf, "%Y%m%d%H%M%S", &t);
    return buf;
}

std::string randomCardId()
{
    // 16 random bytes give 32 uppercase hex characters.
    return randomBytes(16).toHex().toUpper().toStdString();
}

SyncDriver::SyncDriver(SyncTransport transport, std::string appId, std::string user, std::string pwd)
    : m_transport(std::move(transport)), m_appId(std::move(appId)), m_user(std::move(user)), m_pwd(std::move(pwd))
{
}

QByteArray SyncDriver::rs1For(const std::string& password, const QByteArray& keySecret)
{
    return xorBytes(passwordMaterial(password), keySecret);
}

QByteArray SyncDriver::masterKeyFor(const std::string& password, const QByteArray& rs1)
{
    const QByteArray material = passwordMaterial(password);
    // Because RS1 = material XOR secret, material XOR RS1 gives back the key secret. So KK is
    // sha256(secret + material) and changes with the password while the secret stays the same.
    return sha256Bytes(xorBytes(material, rs1) + material);
}

void SyncDriver::createVault(const std::string& masterPassword)
{
    // A new vault gets a random 24-byte secret and a random 32-byte storage key, kept only
    // encrypted under KK.
    m_keySecret = randomBytes(24);
    m_rs1 = rs1For(masterPassword, m_keySecret);
    m_kk = masterKeyFor(masterPassword, m_rs1);
    m_encDbrrk = encryptBytes(randomBytes(32), m_kk);
}

void SyncDriver::copyKeysFrom(const SyncDriver& other)
{
    // Lets a second driver open the first one's vault; the cards themselves are not copied.
    m_kk = other.m_kk;
    m_encDbrrk = other.m_encDbrrk;
    m_rs1 = other.m_rs1;
    m_keySecret = other.m_keySecret;
}

void SyncDriver::changeMasterPassword(const std::string& newPassword)
{
    // The storage key is read under the old KK before KK is replaced. It is then re-encrypted
    // unchanged, so existing cards still decrypt.
    const QByteArray key = storageKey();
    m_rs1 = rs1For(newPassword, m_keySecret);
    m_kk = masterKeyFor(newPassword, m_rs1);
    m_encDbrrk = encryptBytes(key, m_kk);
}

QByteArray SyncDriver::storageKey() const
{
    return decryptBytes(m_encDbrrk, m_kk);
}

void SyncDriver::putCard(const std::string& id, const std::string& content, const std::string& tm)
{
    DriverCard& c = cards[id];
    // A card with no value yet, or one still pending as new, stays N; any other card becomes C. So
    // a new card goes N, is acked S by an upload, and a later edit turns it C.
    c.command = c.command == 'N' || c.val.empty() ? 'N' : 'C';
    c.tm = tm;
    c.val = b64(encryptBytes(QByteArray::fromStdString(content), storageKey()));
}

void SyncDriver::deleteCard(const std::string& id, const std::string& tm)
{
    // The value is kept, so a later putCard on the same id marks it C rather than N.
    DriverCard& c = cards[id];
    c.command = 'D';
    c.tm = tm;
}

std::string SyncDriver::cardContent(const std::string& id) const
{
    const auto it = cards.find(id);
    if (it == cards.end())
        return std::string();
    // An unknown id gives an empty string.
    return decryptBytes(unb64(it->second.val), storageKey()).toStdString();
}

bool SyncDriver::proceed(const char* oper, DriverResult* result)
{
    // With no hook, or a hook that says yes, the step goes ahead. Otherwise err is -3 and the step
    // is named.
    if (!beforeStep || beforeStep(oper))
        return true;
    result->err = -3;
    result->failedStep = oper;
    return false;
}

SyncFields SyncDriver::send(const SyncForm& form, DriverResult* result)
{
    // Every form built here puts oper second, and the step timings are keyed by it.
    const std::string oper = form.at(1).second;
    const auto start = std::chrono::steady_clock::now();
    SyncFields reply = m_transport(form);
    const int64_t micros =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start).count();
    // Times are summed per step and also kept as samples, so a step sent once per card, such as
    // STEP31, is both totalled and itemised.
    result->stepMicros[oper] += micros;
    result->samples.emplace_back(oper, micros);
    return reply;
}

SyncForm SyncDriver::base(const char* oper) const
{
    return {{"protover", "2.3"}, {"oper", oper},     {"user", m_user},
            {"pwd", m_pwd},      {"appid", m_appId}, {"trid", m_trid}};
}

void SyncDriver::report(int code, const std::string& text, DriverResult* result)
{
    (void)result;
    // The report is gated by the hook too, but a refusal only skips it and leaves the result
    // unmarked.
    if (beforeStep && !beforeStep("STEP91"))
        return;
    SyncForm f = {{"protover", "2.3"},
                  {"oper", "STEP91"},
                  {"user", m_user},
                  {"pwd", m_pwd},
                  {"appid", m_appId},
                  {"trid", m_trid},
                  {"err_code", std::to_string(code)},
                  {"err_descr", text}};
    send(f, result);
}

SyncForm SyncDriver::step21Form(const std::string& challenge, const QByteArray& kk, const QByteArray& rs1) const
{
    SyncForm f = base("STEP21");
    f.push_back({"response", m_response});
    f.push_back({"responsekk", proof(challenge, kk)});
    f.push_back({"encDBRRK", b64(m_encDbrrk)});
    f.push_back({"RS1", b64(rs1)});
    return f;
}

bool SyncDriver::keyExchange(const std::string& challenge, DriverResult* result)
{
    // The challenge response is computed once here from the storage key and reused by STEP31,
    // STEP41 and STEP51.
    m_response = proof(challenge, storageKey());
    // Works on copies, so a retry with a typed password leaves the driver's keys alone until a new
    // key set is adopted.
    QByteArray kk = m_kk;
    QByteArray rs1 = m_rs1;
    QByteArray secret = m_keySecret;
    bool retried = false;
    for (;;) {
        if (!proceed("STEP21", result))
            return false;
        SyncFields r = send(step21Form(challenge, kk, rs1), result);
        if (r.empty()) {
            result->err = -1;
            return false;
        }
        const int err = toInt(r["err"]);
        // 92 is let through like 0 to the ack checks; any other error is reported and ends the
        // exchange.
        if (err != 0 && err != 92) {
            result->err = err;
            result->failedStep = "STEP21";
            report(0, "Aknowledged", result);
            return false;
        }
        const int a = toInt(r["ackresponse"]);
        const int k = toInt(r["ackresponsekk"]);
        if (a == 0)
            return true; // with k != 0 the client goes on with keys that differ
        // The KK proof was refused. There is one retry, with a typed password and the server's
        // RS1, and only if none was tried yet, RS1 came back, no password was asked this sync and
        // askPassword is set; otherwise err -10.
        if (k != 0) {
            if (retried || r["RS1"].empty() || result->passwordAsked || !askPassword) {
                result->err = -10;
                result->failedStep = "STEP21";
                report(0, "Aknowledged", result);
                return false;
            }
            retried = true;
            result->passwordAsked = true;
            const std::string typed = askPassword();
            // An empty answer to askPassword ends the run with err -8.
            if (typed.empty()) {
                result->err = -8;
                report(1, "Generic Error", result);
                return false;
            }
            rs1 = unb64(r["RS1"]);
            kk = masterKeyFor(typed, rs1);
            secret = xorBytes(passwordMaterial(typed), rs1);
            continue;
        }
        // The server holds a newer key set that this master key opens.
        const QByteArray enc = unb64(r["encDBRRK"]);
        if (enc.isEmpty()) {
            result->err = -100;
            return false;
        }
        report(0, "Will reconnect soon", result);
        const QByteArray oldKey = storageKey();
        const QByteArray newKey = decryptBytes(enc, kk);
        // Both keys must be 32 bytes, or the run ends with err -400 and no card or key is changed.
        if (oldKey.size() != 32 || newKey.size() != 32) {
            result->err = -400;
            return false;
        }
        // Every card with a value, deleted ones included, is moved from the old storage key to the
        // new one.
        for (auto& c : cards) {
            if (c.second.val.empty())
                continue;
            c.second.val = b64(encryptBytes(decryptBytes(unb64(c.second.val), oldKey), newKey));
        }
        m_encDbrrk = enc;
        m_kk = kk;
        m_rs1 = rs1;
        m_keySecret = secret;
        result->keysChanged = true;
        // Returns false even after adopting the keys, so sync stops here. The caller sees
        // keysChanged and runs sync again.
        return false;
    }
}

bool SyncDriver::upload(DriverResult* result)
{
    std::vector<std::string> ids;
    for (const auto& c : cards)
        ids.push_back(c.first);
    // With no cards, a single STEP31 with remcards 0 still takes the server through the upload
    // phase.
    if (ids.empty()) {
        if (!proceed("STEP31", result))
            return false;
        SyncForm f = base("STEP31");
        f.insert(
            f.end(),
            {{"response", m_response}, {"remcards", "0"}, {"acktm", ""}, {"ackbackcmd", ""}, {"ackbacksynctm", ""}});
        SyncFields r = send(f, result);
        if (r.empty() || toInt(r["err"]) != 0 || r["oper"] != "STEP32") {
            result->err = r.empty() ? -1 : toInt(r["err"]);
            result->failedStep = "STEP31";
            return false;
        }
        return true;
    }
    // remcards counts down, so three cards send 3, 2, 1.
    size_t remaining = ids.size();
    for (const std::string& id : ids) {
        if (!proceed("STEP31", result))
            return false;
        DriverCard& c = cards[id];
        SyncForm f = base("STEP31");
        f.insert(f.end(), {{"response", m_response},
                           {"remcards", std::to_string(remaining--)},
                           {"acktm", ""},
                           {"ackbackcmd", ""},
                           {"ackbacksynctm", c.syncTm},
                           {"cardid", id},
                           {"cardtm", c.tm},
                           {"cardsynctm", c.syncTm},
                           {"cardcommand", std::string(1, c.command)}});
        // D and S cards carry no value. The others carry the decoded size, the base64 value, and
        // the MD5 hex of that base64 text.
        if (c.command != 'D' && c.command != 'S') {
            const QByteArray val = QByteArray::fromStdString(c.val);
            f.push_back({"cardsize", std::to_string(QByteArray::fromBase64(val).size())});
            f.push_back({"cardval", c.val});
            f.push_back({"cardhash", md5Hex(val)});
        }
        SyncFields r = send(f, result);
        if (r.empty() || toInt(r["err"]) != 0 || r["oper"] != "STEP32" || r["ack-cardid"] != id) {
            // If the server reports no error but answers with the wrong oper or card id, the
            // result is -2.
            result->err = r.empty() ? -1 : (toInt(r["err"]) != 0 ? toInt(r["err"]) : -2);
            result->failedStep = "STEP31";
            return false;
        }
        const std::string ack = r["ack-command"];
        // D drops the local card. S takes the server's tm and the STEP12 server time as sync time,
        // C only marks the card synced, and any other answer is -2.
        if (ack == "D") {
            cards.erase(id);
        } else if (ack == "S") {
            c.command = 'S';
            c.tm = r["ack-tm"];
            c.syncTm = m_serverTime;
        } else if (ack == "C") {
            c.command = 'S';
        } else {
            result->err = -2;
            return false;
        }
        ++result->uploaded;
    }
    return true;
}

bool SyncDriver::download(DriverResult* result)
{
    // The first request only asks; each later one also acknowledges the card just received.
    SyncForm f = base("STEP41");
    f.insert(f.end(), {{"response", m_response}, {"remcards", "0"}});
    for (;;) {
        if (!proceed("STEP41", result))
            return false;
        SyncFields r = send(f, result);
        if (r.empty() || toInt(r["err"]) != 0 || r["oper"] != "STEP42") {
            result->err = r.empty() ? -1 : (toInt(r["err"]) != 0 ? toInt(r["err"]) : -2);
            result->failedStep = "STEP41";
            return false;
        }
        const std::string id = r["cardid"];
        if (id.empty())
            return toInt(r["remcards"]) < 1 || (result->err = -2, false);
        DriverCard& c = cards[id];
        // The received value is kept as the base64 ciphertext the server sent, replacing any local
        // version.
        c.val = r["val"];
        c.tm = r["tm"];
        c.syncTm = m_serverTime;
        c.command = 'S';
        ++result->downloaded;
        f = base("STEP41");
        f.insert(f.end(), {{"response", m_response}, {"ack-command", "S"}, {"ack-cardid", id}});
    }
}

DriverResult SyncDriver::sync()
{
    DriverResult result;
    // The transaction id is the millisecond time followed by four numbers from 0 to 254, drawn
    // from a generator seeded with that time; fixedTrid lets a test repeat one.
    if (fixedTrid.empty()) {
        const int64_t ms = nowMs() + clockOffsetMs;
        std::mt19937 gen(static_cast<unsigned>(ms));
        m_trid = std::to_string(ms);
        for (int i = 0; i < 4; ++i)
            m_trid += std::to_string(gen() % 255);
    } else {
        m_trid = fixedTrid;
    }
    if (!proceed("STEP11", &result))
        return result;
    SyncForm f = {
        {"protover", "2.3"}, {"oper", "STEP11"}, {"appid", m_appId},      {"trid", m_trid},
        {"user", m_user},    {"pwd", m_pwd},     {"synctmapp", lastSync}, {"currtmapp", driverStamp(clockOffsetMs)}};
    SyncFields r = send(f, &result);
    if (r.empty() || toInt(r["err"]) != 0 || r["oper"] != "STEP12") {
        result.err = r.empty() ? -1 : (toInt(r["err"]) != 0 ? toInt(r["err"]) : -2);
        result.failedStep = "STEP11";
        return result;
    }
    m_serverTime = r["currtmsrv"];
    // N re-marks every card not pending deletion as new, so all of them are sent again.
    if (r["info-appid"] == "N") {
        for (auto& c : cards) {
            if (c.second.command != 'D')
                c.second.command = 'N';
        }
    }
    // Each phase runs only if the one before it succeeded; keyExchange also returns false after
    // adopting new keys.
    if (!keyExchange(r["challenge"], &result) || !upload(&result) || !download(&result))
        return result;
    if (!proceed("STEP51", &result))
        return result;
    f = base("STEP51");
    f.push_back({"response", m_response});
    r = send(f, &result);
    if (r.empty() || toInt(r["err"]) != 0 || r["oper"] != "STEP52") {
        result.err = r.empty() ? -1 : (toInt(r["err"]) != 0 ? toInt(r["err"]) : -2);
        result.failedStep = "STEP51";
        return result;
    }
    // lastSync moves only after STEP52, and the next STEP11 sends it as synctmapp.
    lastSync = driverStamp(clockOffsetMs);
    return result;
}
