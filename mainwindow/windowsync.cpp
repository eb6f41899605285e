/*
 * Drives syncs for the window. syncNow checks the account in settings and starts VaultSync with
 * the host's keys; VaultSync's finished signal lands in onFinished, which reports status through
 * SyncHost, stores lastsync, takes on a new key set and schedules a card reload. A timer set up by
 * applyAutoSyncSettings calls autoSyncTick, which starts unattended syncs unless a mark forbids
 * it: the stop mark holds until accountChanged, while the error mark skips a single tick. Reloads
 * wait in refreshWhenIdle until the host is no longer busy.
 */
#include "mainwindow/windowsync.h"

#include <QDateTime>
#include <QTimer>

#include "crypto/keyhierarchy.h"
#include "net/netsync.h"
#include "net/vaultsync.h"
#include "settings/settings.h"
#include "vault/keyfiles.h"

namespace {

// Format of the lastsync setting; it is written in UTC and read back as UTC.
const char* const kStamp = "yyyyMMddHHmmss";

// The classes that leave the second mark unset (the Part's list of sync failures).
bool isExpectedClass(int errorClass)
{
    static const int classes[] = {-500, -300, -250, -200, -30, -21, -20, -10, -8, -5, -3, -2, -1};
    for (int c : classes) {
        if (c == errorClass)
            return true;
    }
    return false;
}

} // namespace

WindowSync::WindowSync(SyncHost* host, QObject* parent) : QObject(parent), m_host(host), m_autoTimer(new QTimer(this))
{
    m_sync = new VaultSync(host->vaultFolder(), this);
    // The network layer gets the master password from the host through this callback.
    m_sync->netSync()->setPasswordPrompt([this](QString* password) { return m_host->askSyncMasterPassword(password); });
    connect(m_sync, &VaultSync::finished, this, &WindowSync::onFinished);
    connect(m_autoTimer, &QTimer::timeout, this, &WindowSync::autoSyncTick);
}

WindowSync::~WindowSync() = default;

bool WindowSync::isRunning() const
{
    return m_sync->isRunning();
}

void WindowSync::applyAutoSyncSettings()
{
    Settings* s = m_host->syncSettings();
    // Autosync is on only when the setting is exactly the string true and the interval is
    // positive.
    const bool on = s && s->value(QStringLiteral("autosync")) == QLatin1String("true");
    const int minutes = s ? s->autoSyncInterval() : 0;
    if (!on || minutes <= 0) {
        m_autoTimer->stop();
        return;
    }
    // Minutes become milliseconds, so 15 gives 900000; starting a timer that is already running
    // restarts its countdown.
    m_autoTimer->start(minutes * 60000);
}

void WindowSync::accountChanged()
{
    m_stopMark = false;
    m_errorMark = false;
}

void WindowSync::autoSyncTick()
{
    // A stop mark blocks every tick until accountChanged, and a running sync makes the tick do
    // nothing.
    if (m_stopMark || isRunning())
        return;
    if (m_errorMark) {
        // The error mark costs exactly one tick: it is cleared here, so the following tick may
        // sync again.
        m_errorMark = false;
        return;
    }
    // An open edit, a modal dialog or a lock held by another program skips this tick only.
    if (m_host->syncBusy() || m_host->vaultHeldElsewhere())
        return;
    syncNow(false);
}

bool WindowSync::syncNow(bool byUser)
{
    if (isRunning())
        return false;
    Settings* settings = m_host->syncSettings();
    if (!settings)
        return false;
    const SyncCredentials c = settings->syncCredentials();
    // An incomplete account never starts a sync; only a sync started by the user explains why.
    if (c.server.isEmpty() || c.user.isEmpty() || c.password.isEmpty()) {
        if (byUser)
            m_host->syncMessage(tr("No sync account yet: set the server, user name and password under "
                                   "File > Sync account"));
        return false;
    }
    const SyncAccount account{c.server, c.user, c.password, c.caPem, c.appId, c.lastSync};
    m_byUser = byUser;
    // A sync started by the user clears both marks, so an explicit retry turns the automatic sync
    // back on.
    if (byUser)
        accountChanged();
    const int rc = m_sync->start(account, m_host->dbkContent(), m_host->masterKey(),
                                 readKeyFile(m_host->vaultFolder(), kRsFileName));
    if (rc != 0) {
        if (byUser)
            m_host->syncMessage(rc == 1 ? tr("The sync account is not usable: set it again under File > Sync account")
                                        : tr("Internal error: unable to read the cards for sync/backup"));
        return false;
    }
    m_host->syncStateChanged(true, tr("Sync running..."));
    return true;
}

void WindowSync::onFinished(const SyncOutcome& outcome)
{
    Settings* settings = m_host->syncSettings();
    if (outcome.kind == SyncOutcome::Failed) {
        // -30 and -3 set the stop mark, the other listed classes set no mark, and any unlisted
        // class sets the error mark. For example, -3 stops autosync until accountChanged, while
        // -500 leaves both marks as they were.
        if (outcome.errorClass == -30 || outcome.errorClass == -3)
            m_stopMark = true;
        else if (!isExpectedClass(outcome.errorClass))
            m_errorMark = true;
        m_host->syncStateChanged(false, tr("Error during last sync"));
        if (m_byUser)
            m_host->syncMessage(tr("Error in sync/backup. Code = ") + QString::number(outcome.errorClass) +
                                tr(" , message = ") + outcome.text + tr(" Please retry later"));
        return;
    }
    if (outcome.kind == SyncOutcome::KeyChanged) {
        if (outcome.writeFailed) {
            m_host->syncStateChanged(false, tr("Error during last sync"));
            m_host->syncMessage(tr("Internal error storing cryptographic objects"));
            return;
        }
        // The credentials were protected under the old keys: they move with the key set.
        if (settings && (!settings->reprotectSyncValues(outcome.newDbk, outcome.newMasterKey) ||
                         settings->save() != Settings::Saved))
            m_host->syncMessage(tr("Unable to save settings: please check your installation"));
        m_host->useNewKeys(outcome.newDbk, outcome.newMasterKey);
        m_host->syncStateChanged(false, tr("New keys received: syncing again"));
        m_refreshPending = true;
        refreshWhenIdle();
        // Same run, new keys: the cards exchange now.
        QTimer::singleShot(0, this, [this]() { syncNow(m_byUser); });
        return;
    }

    // Unless a complete run wrote everything, the previous lastsync value is kept and shown.
    QString lastSync = settings ? settings->value(QStringLiteral("lastsync")) : QString();
    if (outcome.kind == SyncOutcome::Complete && !outcome.writeFailed && settings) {
        lastSync = QDateTime::currentDateTimeUtc().toString(QLatin1String(kStamp));
        settings->setValue(QStringLiteral("lastsync"), lastSync);
        if (settings->save() != Settings::Saved)
            m_host->syncMessage(tr("Unable to save settings: please check your installation"));
    }
    if (outcome.writeFailed) {
        m_host->syncStateChanged(false, tr("Error during last sync"));
        m_host->syncMessage(tr("Internal error: unable to save cards after sync/backup"));
    } else {
        // The stored stamp is marked as UTC and converted to local time for display; a missing
        // lastsync parses to an invalid date, which shows as empty text.
        QDateTime t = QDateTime::fromString(lastSync, QLatin1String(kStamp));
        t.setTimeSpec(Qt::UTC);
        const QString shown = t.toLocalTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
        m_host->syncStateChanged(false, tr("Last backup: ") + shown);
        if (m_byUser) {
            if (outcome.kind == SyncOutcome::Partial)
                m_host->syncMessage(tr("Sync partly done (time-out): run it again to finish"));
            else
                m_host->syncMessage(tr("Sync completed\nNew last sync timestamp = ") + lastSync);
        }
    }
    // Cards are reloaded only when the sync changed local files, and the reload may wait in
    // refreshWhenIdle.
    if (outcome.writeBack.changed) {
        m_refreshPending = true;
        refreshWhenIdle();
    }
}

void WindowSync::refreshWhenIdle()
{
    if (!m_refreshPending)
        return;
    // Never under an open edit: try again shortly.
    if (m_host->syncBusy()) {
        // While the host stays busy this checks again every 200 ms; once the reload has run, the
        // cleared flag makes further calls return at once.
        QTimer::singleShot(200, this, &WindowSync::refreshWhenIdle);
        return;
    }
    m_refreshPending = false;
    m_host->reloadCardsAfterSync();
}
