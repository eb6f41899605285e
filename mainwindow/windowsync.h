#pragma once
// The window's side of sync: the sync button and the automatic sync, the messages
// and status text, lastsync, and what a new key set from the server changes.
// The work itself is VaultSync's; the window answers through SyncHost.

#include <QByteArray>
#include <QObject>
#include <QString>

class QTimer;
class Settings;
class VaultSync;
struct SyncOutcome;

class SyncHost
{
public:
    virtual ~SyncHost() = default;
    virtual QString vaultFolder() const = 0;
    virtual QByteArray dbkContent() const = 0;
    virtual QByteArray masterKey() const = 0;
    virtual Settings* syncSettings() = 0;
    // An edit is open or a dialog runs: no automatic sync, no refresh under it.
    virtual bool syncBusy() const = 0;
    // Another program (kivo-cli) holds the vault: no automatic sync writes now.
    virtual bool vaultHeldElsewhere() const = 0;
    virtual void reloadCardsAfterSync() = 0;
    virtual void useNewKeys(const QByteArray& dbk, const QByteArray& masterKey) = 0;
    virtual void syncMessage(const QString& text) = 0;
    // The master password in use on the other devices; false when cancelled.
    virtual bool askSyncMasterPassword(QString* password) = 0;
    virtual void syncStateChanged(bool running, const QString& statusText) = 0;
};

class WindowSync : public QObject
{
    Q_OBJECT
public:
    explicit WindowSync(SyncHost* host, QObject* parent = nullptr);
    ~WindowSync() override;

    // false when nothing started (a sync runs, no account, keys do not open the cards).
    bool syncNow(bool byUser);
    bool isRunning() const;
    // Re-reads autosync and autosyncinterval (minutes; 0 = off).
    void applyAutoSyncSettings();
    // A new account clears the marks that stopped the automatic sync.
    void accountChanged();

    VaultSync* vaultSync() const { return m_sync; }
    bool autoSyncStopped() const { return m_stopMark; }

private slots:
    void onFinished(const SyncOutcome& outcome);
    void autoSyncTick();
    void refreshWhenIdle();

private:
    SyncHost* m_host;
    VaultSync* m_sync = nullptr;
    QTimer* m_autoTimer;
    bool m_byUser = false;
    bool m_refreshPending = false;
    // Set by a version (-30) or credentials (-3) failure: retrying cannot help.
    bool m_stopMark = false;
    // Set by an internal or server failure: the next automatic try is skipped.
    bool m_errorMark = false;
};
