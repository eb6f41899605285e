#pragma once
// The one rule for opening a vault with its master password: the attempt is counted
// in the pre-flight file (under the folder lock) before the password is checked,
// cleared on success, and the vault is wiped when the count reaches the limit. The window and kivo-cli both use it.

#include "vault/folderlock.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QString>

#include <memory>

class UnlockPolicy
{
    Q_DECLARE_TR_FUNCTIONS(UnlockPolicy)

public:
    enum Status {
        Unlocked = 0,
        Wrong = 1,      // counted; attemptsLeft before the wipe (-1: the limit is 0, never wipe)
        Wiped = 2,      // this wrong attempt reached the limit: the vault files are gone
        NoVault = 3,    // a key file is missing
        Damaged = 4,    // a key file fails its size check; nothing counted or deleted
        Unrecorded = 5, // the count cannot be written, so the password is not checked
        Busy = 6,       // another writer holds the vault; holder says who
    };

    struct Result
    {
        Status status = NoVault;
        int attemptsLeft = -1;
        int failedAttempts = 0; // the count after this attempt
        QByteArray masterKey;   // Unlocked only; the caller wipes it
        QString holder;         // Busy only
    };

    // machineKeys empty: machineKeys() on each use. The pre-flight file is read under
    // the first key that reads it and written under the first key.
    explicit UnlockPolicy(const QString& folder, const QList<QByteArray>& machineKeys = QList<QByteArray>());
    ~UnlockPolicy();

    QString folder() const { return m_folder; }
    // Keep the folder lock after a successful unlock until release() or destruction
    // (kivo-cli writes under it for the rest of its run).
    void setKeepLock(bool keep) { m_keepLock = keep; }
    void setLockWait(int ms) { m_lockWaitMs = ms; }
    void release();

    Result unlock(const QString& password);

    // The user asked to start over: deletes the vault files and clears the count.
    // false when some file could not be deleted.
    bool reset();

    // The limit and count in the pre-flight file.
    int maxFailedAttempts() const;
    int failedAttempts() const;

    // One sentence for NoVault, Damaged, Unrecorded and Busy; empty for the others.
    static QString statusMessage(const Result& result);

private:
    QList<QByteArray> machineKeys() const;

    QString m_folder;
    QList<QByteArray> m_machineKeys;
    std::unique_ptr<FolderLock> m_lock;
    int m_lockWaitMs = FolderLock::kDefaultWaitMs;
    bool m_keepLock = false;
};
