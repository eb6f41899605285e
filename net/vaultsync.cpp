/*
 * Turns an account's server text into the sync endpoint and runs one sync of a vault folder
 * through NetSync. start checks the endpoint and credentials, derives a storage key from dbk and
 * masterKey, reads the card records with it and hands everything to NetSync. Each of NetSync's
 * three outcome signals lands in a slot that builds a SyncOutcome, writes cards or keys where
 * needed, wipes the storage key and emits finished.
 */
#include "net/vaultsync.h"

#include "crypto/cryptobytes.h"
#include "crypto/keyhierarchy.h"
#include "net/keychange.h"
#include "net/netsync.h"

QUrl syncEndpoint(const QString& server)
{
    const QUrl url(server.trimmed(), QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != QLatin1String("https") || url.host().isEmpty())
        return QUrl();
    if (!url.userInfo().isEmpty() || url.hasQuery() || url.hasFragment())
        return QUrl();
    if (!url.path().isEmpty() && url.path() != QLatin1String("/"))
        return QUrl();
    // Only the path is replaced; scheme, host and port stay as given.
    QUrl endpoint = url;
    endpoint.setPath(QLatin1String(kSyncEndpointPath));
    return endpoint;
}

VaultSync::VaultSync(const QString& folder, QObject* parent)
    : QObject(parent), m_folder(folder), m_sync(new NetSync(this))
{
    // Registering SyncOutcome lets finished travel across queued connections.
    qRegisterMetaType<SyncOutcome>("SyncOutcome");
    connect(m_sync, &NetSync::signalSyncOK, this, &VaultSync::onSyncOk);
    connect(m_sync, &NetSync::signalSyncFailed, this, &VaultSync::onSyncFailed);
    connect(m_sync, &NetSync::signalKeyChanged, this, &VaultSync::onKeyChanged);
}

bool VaultSync::isRunning() const
{
    return m_sync->isRunning();
}

int VaultSync::start(const SyncAccount& account, const QByteArray& dbk, const QByteArray& masterKey,
                     const QByteArray& rs1)
{
    if (m_sync->isRunning())
        return 1;
    const QUrl endpoint = syncEndpoint(account.server);
    if (endpoint.isEmpty() || account.user.isEmpty() || account.password.isEmpty())
        return 1;
    // A key left from an earlier run is wiped before the new one replaces it; the new key has to
    // stay alive until a result slot has used it.
    wipeBytes(m_storageKey);
    m_storageKey = storageKeyFrom(dbk, masterKey);
    QList<CardRecord> records;
    // A failed key derivation or card read returns 2 before anything reaches NetSync.
    if (m_storageKey.isEmpty() || collectCardRecords(m_folder, m_storageKey, &records) != 0)
        return 2;
    m_sync->setSyncParameters(account.appId, account.user, account.password, account.lastSync, endpoint, dbk, masterKey,
                              rs1, m_folder);
    m_sync->setClientInfo(QStringLiteral("1.11"), QStringLiteral("Windows"));
    m_sync->setCaCertificate(account.caPem);
    m_sync->startSync(records);
    return 0;
}

void VaultSync::onSyncOk(const QList<CardRecord>& records, bool partial)
{
    SyncOutcome out;
    out.kind = partial ? SyncOutcome::Partial : SyncOutcome::Complete;
    out.sent = m_sync->ackedCount();
    // Write-back needs the storage key, so the key is wiped only afterwards; NetSync's received
    // ids go along with the records.
    if (writeBackRecords(records, m_sync->receivedIds(), m_folder, m_storageKey, &out.writeBack) != 0) {
        out.writeFailed = true;
        out.text = tr("Internal error: unable to save cards after sync/backup");
    }
    wipeBytes(m_storageKey);
    emit finished(out);
}

void VaultSync::onSyncFailed(int errorClass, const QString& text, int serverError)
{
    SyncOutcome out;
    out.kind = SyncOutcome::Failed;
    out.errorClass = errorClass;
    out.text = text;
    out.serverError = serverError;
    out.sent = m_sync->ackedCount();
    wipeBytes(m_storageKey);
    emit finished(out);
}

void VaultSync::onKeyChanged(const QByteArray& dbk, const QByteArray& masterKey, const QByteArray& vk,
                             const QByteArray& rs1)
{
    SyncOutcome out;
    out.kind = SyncOutcome::KeyChanged;
    QString error;
    // The staged cards are stored under the new keys; the outcome carries those keys only when
    // that succeeded, so a caller is never handed keys that were not written.
    if (applyKeyChange(m_folder, m_sync->stagedCards(), dbk, vk, rs1, &error) != 0) {
        out.writeFailed = true;
        out.text = tr("Internal error storing cryptographic objects") + QStringLiteral(": ") + error;
    } else {
        out.newDbk = dbk;
        out.newMasterKey = masterKey;
    }
    wipeBytes(m_storageKey);
    emit finished(out);
}
