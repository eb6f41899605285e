#pragma once
// A small sync client for tests and the load run: it speaks the request forms and
// reads the replies as the desktop client does, over any transport. Its vault is a
// stand-in: cards are opaque bytes and the master key comes from a fast derivation,
// but encDBRRK is the real envelope of the storage key under the master key, and the
// proofs are the real challenge digests.

#include <QByteArray>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

using SyncForm = std::vector<std::pair<std::string, std::string>>;
using SyncFields = std::map<std::string, std::string>;
// Sends one request; returns the reply's elements (empty on a transport failure).
using SyncTransport = std::function<SyncFields(const SyncForm&)>;

struct DriverCard
{
    std::string tm;
    std::string syncTm = "20000101000000";
    char command = 'N';
    std::string val; // Base64 of the card file
};

struct DriverResult
{
    int err = 0;              // the server's err; -1 transport failure, -2 a reply we refuse, -3 dropped by beforeStep,
                              // -8/-10 master password not given / not matching, -100/-400 bad key material
    std::string failedStep;   // the request whose reply ended the sync
    bool keysChanged = false; // the device took a new key set from the server
    bool passwordAsked = false;
    int uploaded = 0;
    int downloaded = 0;
    std::map<std::string, int64_t> stepMicros;            // time per request kind, summed
    std::vector<std::pair<std::string, int64_t>> samples; // each request's kind and time
};

class SyncDriver
{
public:
    SyncDriver(SyncTransport transport, std::string appId, std::string user, std::string pwd);

    // A new vault: random storage key and key secret, master key from the password.
    void createVault(const std::string& masterPassword);
    // Another vault's keys, as a copy of its key files would give.
    void copyKeysFrom(const SyncDriver& other);
    // The master-password change: same storage key and key secret, new master key.
    void changeMasterPassword(const std::string& newPassword);
    QByteArray storageKey() const;
    QByteArray encDbrrk() const { return m_encDbrrk; }

    // Called to ask the user for the master password; empty means cancelled.
    std::function<std::string()> askPassword;
    // Called before each request with its oper; returning false drops the connection there.
    std::function<bool(const std::string& oper)> beforeStep;
    // A fixed transaction id instead of a fresh one.
    std::string fixedTrid;
    std::string lastSync = "20000101000000";
    int64_t clockOffsetMs = 0;

    std::map<std::string, DriverCard> cards;
    void putCard(const std::string& id, const std::string& content, const std::string& tm);
    void deleteCard(const std::string& id, const std::string& tm);
    std::string cardContent(const std::string& id) const;

    DriverResult sync();
    const std::string& trid() const { return m_trid; }
    const std::string& response() const { return m_response; }

private:
    bool proceed(const char* oper, DriverResult* result);
    SyncFields send(const SyncForm& form, DriverResult* result);
    SyncForm base(const char* oper) const;
    SyncForm step21Form(const std::string& challenge, const QByteArray& kk, const QByteArray& rs1) const;
    bool keyExchange(const std::string& challenge, DriverResult* result);
    bool upload(DriverResult* result);
    bool download(DriverResult* result);
    void report(int code, const std::string& text, DriverResult* result);
    static QByteArray masterKeyFor(const std::string& password, const QByteArray& rs1);
    static QByteArray rs1For(const std::string& password, const QByteArray& keySecret);

    SyncTransport m_transport;
    std::string m_appId;
    std::string m_user;
    std::string m_pwd;
    std::string m_trid;
    std::string m_response;
    std::string m_serverTime;
    QByteArray m_kk;
    QByteArray m_encDbrrk;
    QByteArray m_rs1;
    QByteArray m_keySecret; // the stand-in vault keeps it; the real one never stores it
};

// The current time as "yyyyMMddHHmmss", UTC, shifted by offsetMs.
std::string driverStamp(int64_t offsetMs = 0);
// A random 32-character card id.
std::string randomCardId();
