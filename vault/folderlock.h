#pragma once
// An advisory lock on a vault folder: flock() on the file "kvolock" inside it. Whoever
// writes the vault holds it, so the window and kivo-cli never write at once. Nested
// locks of one thread on one folder share the first one.

#include <QString>

inline const char* const kLockFileName = "kvolock";

class FolderLock
{
public:
    enum Result {
        Acquired = 0,
        Busy = 1,        // another process (or thread) held it for the whole wait
        Unavailable = 2, // no lock file can be opened: the folder is missing or not writable
    };

    // How long acquire() waits for another holder by default.
    static constexpr int kDefaultWaitMs = 5000;

    explicit FolderLock(const QString& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    Result acquire(int waitMs = kDefaultWaitMs);
    void release();
    bool isHeld() const { return m_held; }

    // After Busy: who holds the lock, as its holder recorded it ("kivo-cli, process 42").
    QString holder() const { return m_holder; }

    // The text a holder records: program name and process id.
    static QString ownerText();

private:
    QString m_folder;
    QString m_holder;
    bool m_held = false;
};
