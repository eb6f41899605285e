#include "vault/unlockpolicy.h"

#include "crypto/cryptobytes.h"
#include "crypto/keyhierarchy.h"
#include "crypto/machinekey.h"
#include "vault/keyfiles.h"
#include "vault/preflight.h"
#include "vault/vaultwipe.h"

UnlockPolicy::UnlockPolicy(const QString& folder, const QByteArray& machineKey)
    : m_folder(folder), m_machineKey(machineKey)
{
}

UnlockPolicy::~UnlockPolicy()
{
    release();
    wipeBytes(m_machineKey);
}

void UnlockPolicy::release()
{
    m_lock.reset();
}

QByteArray UnlockPolicy::machineKey() const
{
    return m_machineKey.isEmpty() ? computeMachineKey() : m_machineKey;
}

int UnlockPolicy::maxFailedAttempts() const
{
    QByteArray key = machineKey();
    const int value = readMaxFailedAttemptsFrom(preflightPath(m_folder), key);
    wipeBytes(key);
    return value;
}

int UnlockPolicy::failedAttempts() const
{
    QByteArray key = machineKey();
    const int value = readFailedAttemptsFrom(preflightPath(m_folder), key);
    wipeBytes(key);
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

    QByteArray key = machineKey();
    const QString path = preflightPath(m_folder);
    const int maxFailed = readMaxFailedAttemptsFrom(path, key);
    const int counted = readFailedAttemptsFrom(path, key) + 1;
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
    QByteArray key = machineKey();
    const QString path = preflightPath(m_folder);
    if (!writePreflightTo(path, key, readMaxFailedAttemptsFrom(path, key), 0))
        qWarning("Unable to clear the failed-attempt count");
    wipeBytes(key);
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
