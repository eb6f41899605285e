#include "vault/unlockpolicy.h"

#include "crypto/cryptobytes.h"
#include "crypto/keyhierarchy.h"
#include "crypto/machinekey.h"
#include "vault/keyfiles.h"
#include "vault/preflight.h"
#include "vault/vaultwipe.h"

UnlockPolicy::UnlockPolicy(const QString& folder, const QList<QByteArray>& machineKeys)
    : m_folder(folder), m_machineKeys(machineKeys)
{
}

UnlockPolicy::~UnlockPolicy()
{
    release();
    wipeKeys(m_machineKeys);
}

void UnlockPolicy::release()
{
    m_lock.reset();
}

QList<QByteArray> UnlockPolicy::machineKeys() const
{
    return m_machineKeys.isEmpty() ? ::machineKeys() : m_machineKeys;
}

int UnlockPolicy::maxFailedAttempts() const
{
    QList<QByteArray> keys = machineKeys();
    const int value = readPreflightFrom(preflightPath(m_folder), keys).maxFailed;
    wipeKeys(keys);
    return value;
}

int UnlockPolicy::failedAttempts() const
{
    QList<QByteArray> keys = machineKeys();
    const int value = readPreflightFrom(preflightPath(m_folder), keys).failedAttempts;
    wipeKeys(keys);
    return value;
}

UnlockPolicy::Result UnlockPolicy::unlock(const QString& password)
{
    Result result;
    const KeyFiles files(m_folder);
    // Without a change of the key files in between, a missing or damaged set needs no lock.
    if (!files.switchPending()) {
        switch (files.check()) {
        case KeyFiles::Missing:
            result.status = NoVault;
            return result;
        case KeyFiles::Damaged:
            result.status = Damaged;
            return result;
        case KeyFiles::Complete:
            break;
        }
    }

    // The count is raised under the lock, so parallel guesses are counted one after
    // the other; the slow password check runs without it, so a writer waits only
    // for the pre-flight write.
    auto lock = std::make_unique<FolderLock>(m_folder);
    if (lock->acquire(m_lockWaitMs) == FolderLock::Busy) {
        result.status = Busy;
        result.holder = lock->holder();
        return result;
    }
    // An interrupted change of the key files is finished or dropped first.
    if (lock->isHeld())
        files.recover();
    // A guess that waited for the lock may find the vault wiped by the one before it.
    if (files.check() != KeyFiles::Complete) {
        result.status = files.allPresent() ? Damaged : NoVault;
        return result;
    }

    // Read under whichever key wrote it; written from here on under the first one.
    QList<QByteArray> keys = machineKeys();
    QByteArray key = keys.constFirst();
    const QString path = preflightPath(m_folder);
    const PreflightValues stored = readPreflightFrom(path, keys);
    wipeKeys(keys);
    const int maxFailed = stored.maxFailed;
    const int counted = stored.failedAttempts + 1;
    const bool recorded = lock->isHeld() && writePreflightTo(path, key, maxFailed, counted);
    // Without a written count a guesser could try for ever; with no limit nothing is lost.
    if (!recorded && maxFailed != 0) {
        wipeBytes(key);
        result.status = Unrecorded;
        result.failedAttempts = counted - 1;
        return result;
    }
    lock->release();

    QByteArray masterKey;
    bool unlocked = false;
    if (!password.isEmpty()) {
        const QByteArray rs1 = files.rs1();
        const QByteArray vk = files.vk();
        unlocked = !rs1.isEmpty() && !vk.isEmpty() && unlockMasterKey(password, rs1, vk, &masterKey) == 0;
    }

    // Clearing or wiping goes ahead even when another writer keeps the lock.
    lock->acquire(m_lockWaitMs);
    if (unlocked) {
        if (!writePreflightTo(path, key, maxFailed, 0))
            qWarning("Unable to clear the failed-attempt count");
        wipeBytes(key);
        result.status = Unlocked;
        result.masterKey.swap(masterKey);
        if (m_keepLock && lock->isHeld())
            m_lock = std::move(lock);
        return result;
    }
    wipeBytes(masterKey);
    result.failedAttempts = counted;

    if (maxFailed > 0 && counted >= maxFailed) {
        wipeVaultFiles(m_folder);
        if (!writePreflightTo(path, key, maxFailed, 0))
            qWarning("Unable to clear the failed-attempt count");
        wipeBytes(key);
        result.status = Wiped;
        result.attemptsLeft = 0;
        return result;
    }
    wipeBytes(key);
    result.status = Wrong;
    result.attemptsLeft = maxFailed > 0 ? maxFailed - counted : -1;
    return result;
}

bool UnlockPolicy::reset()
{
    FolderLock lock(m_folder);
    lock.acquire(m_lockWaitMs);
    const bool removed = wipeVaultFiles(m_folder) == 0;
    QList<QByteArray> keys = machineKeys();
    const QString path = preflightPath(m_folder);
    if (!writePreflightTo(path, keys.constFirst(), readPreflightFrom(path, keys).maxFailed, 0))
        qWarning("Unable to clear the failed-attempt count");
    wipeKeys(keys);
    return removed;
}

QString UnlockPolicy::statusMessage(const Result& result)
{
    switch (result.status) {
    case NoVault:
        return tr("there is no vault in this folder");
    case Damaged:
        return tr("the key files of this vault are damaged");
    case Unrecorded:
        return tr("this attempt cannot be recorded: the vault folder is not writable");
    case Busy:
        return tr("the vault is in use by %1").arg(result.holder);
    case Unlocked:
    case Wrong:
    case Wiped:
        break;
    }
    return QString();
}
