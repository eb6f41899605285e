#pragma once
// The three key files of a vault: the storage key under the master key
// ("enc_dbrrk.key"), the check value ("vk.key") and the password mask ("rs1.key").

#include <QByteArray>
#include <QHash>
#include <QString>

#include <functional>

inline const char* const kDbkFileName = "enc_dbrrk.key";
inline const char* const kVkFileName = "vk.key";
inline const char* const kRsFileName = "rs1.key";

// Reads a key file whole; empty when missing or unreadable.
QByteArray readKeyFile(const QString& folder, const char* name);

// Marks a staged set of key files as complete: from the moment it exists the new set wins.
inline const char* const kKeySwitchFileName = "kvokeys.switch";
// A staged key file is its name + ".new".
inline const char* const kStagedSuffix = ".new";

// Replaces the three key files as one set, under the folder lock: each new file is
// written as NAME.new, the marker "kvokeys.switch" records the switch, each NAME.new is
// renamed over NAME and the marker removed. KeyFiles::recover() at every open finishes
// a switch whose marker exists and drops a staging without one, so the vault always
// opens with either the old or the new password. Card files re-encrypted for the new
// keys ("<id>.crd" -> bytes in `cards`) join the same set, so every card always opens
// under the key files on disk. 0 on success, else 1 with the user-facing message in
// *error.
[[nodiscard]] int writeKeyFiles(const QString& folder, const QByteArray& dbk, const QByteArray& vk,
                                const QByteArray& rs1, QString* error,
                                const QHash<QString, QByteArray>& cards = QHash<QString, QByteArray>());

class KeyFiles
{
public:
    enum State {
        Complete = 0, // all three present with their sizes
        Missing = 1,  // at least one is missing
        Damaged = 2,  // all present, one fails its size check or cannot be read
    };

    enum Recovery {
        NothingPending = 0,
        RolledBack = 1, // a staging without its marker was dropped: the old set stays
        Finished = 2,   // a recorded switch was completed: the new set is in place
        RecoveryFailed = 3,
    };

    // The steps of writeKeyFiles, for tests that break it at each one.
    enum Step {
        StageDbk = 1,
        StageVk,
        StageRs1,
        WriteMarker,
        SwitchDbk,
        SwitchVk,
        SwitchRs1,
        RemoveMarker,
        StageCard,  // once per card file of the set, before the key files are staged
        SwitchCard, // once per card file, after the key files are switched
    };
    enum FaultAction { Proceed = 0, Fail = 1, Stop = 2 /* as if the process died here */ };
    using FaultHook = std::function<FaultAction(Step)>;
    // Tests only; an empty hook removes it.
    static void setFaultHook(const FaultHook& hook);

    explicit KeyFiles(const QString& folder);

    QString folder() const { return m_folder; }
    bool allPresent() const;
    bool anyPresent() const;
    State check() const;

    // A switch or staging left by an interrupted writeKeyFiles.
    bool switchPending() const;
    // Finishes or rolls back what switchPending() reports; call it under the folder lock.
    Recovery recover() const;

    QByteArray dbk() const { return readKeyFile(m_folder, kDbkFileName); }
    QByteArray vk() const { return readKeyFile(m_folder, kVkFileName); }
    QByteArray rs1() const { return readKeyFile(m_folder, kRsFileName); }
    [[nodiscard]] int write(const QByteArray& dbk, const QByteArray& vk, const QByteArray& rs1, QString* error,
                            const QHash<QString, QByteArray>& cards = QHash<QString, QByteArray>()) const
    {
        return writeKeyFiles(m_folder, dbk, vk, rs1, error, cards);
    }

    // The size a key file of this name must have; 0 for other names.
    static int expectedSize(const char* name);

private:
    QString m_folder;
};
