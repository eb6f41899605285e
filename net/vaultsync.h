#pragma once
// One sync of a vault folder, start to finish, without widgets: the card files as
// records, the protocol run, then the write-back of the records or the key set
// taken over from the server. The window and kivo-cli both drive this.

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>

#include "net/synccards.h"

class NetSync;

inline const char* const kSyncEndpointPath = "/KVOsync-dev/KVOsync.php";

// The account as the vault's settings keep it.
struct SyncAccount
{
    QString server; // "https://HOST[:PORT]"
    QString user;
    QString password;
    QByteArray caPem; // issuing CA of a self-hosted server; empty: the system's issuers
    QString appId;
    QString lastSync;
};

// The endpoint for "https://HOST[:PORT]" (a trailing "/" allowed); empty for anything
// else: another scheme, a path, a query, user info.
QUrl syncEndpoint(const QString& server);

struct SyncOutcome
{
    enum Kind { Complete, Partial, Failed, KeyChanged };
    Kind kind = Failed;
    int errorClass = 0; // Failed: the class, text and server err of the failure
    QString text;
    int serverError = 0;
    int sent = 0; // uploads the server acknowledged
    SyncWriteBack writeBack;
    bool writeFailed = false;        // a card or key file could not be written (text says so)
    QByteArray newDbk, newMasterKey; // KeyChanged: the keys now on disk
};

class VaultSync : public QObject
{
    Q_OBJECT
public:
    explicit VaultSync(const QString& folder, QObject* parent = nullptr);

    // For the password prompt, the time-outs and the clock.
    NetSync* netSync() const { return m_sync; }

    // 0 started; 1 no usable server or credentials (nothing sent); 2 the keys do not open the vault.
    [[nodiscard]] int start(const SyncAccount& account, const QByteArray& dbk, const QByteArray& masterKey,
                            const QByteArray& rs1);
    bool isRunning() const;

signals:
    void finished(const SyncOutcome& outcome);

private slots:
    void onSyncOk(const QList<CardRecord>& records, bool partial);
    void onSyncFailed(int errorClass, const QString& text, int serverError);
    void onKeyChanged(const QByteArray& dbk, const QByteArray& masterKey, const QByteArray& vk, const QByteArray& rs1);

private:
    QString m_folder;
    NetSync* m_sync;
    QByteArray m_storageKey;
};
