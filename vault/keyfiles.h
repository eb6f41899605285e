#pragma once
// The three key files of a vault: the storage key under the master key
// ("enc_dbrrk.key"), the check value ("vk.key") and the password mask ("rs1.key").

#include <QByteArray>
#include <QString>

inline const char* const kDbkFileName = "enc_dbrrk.key";
inline const char* const kVkFileName = "vk.key";
inline const char* const kRsFileName = "rs1.key";

// Reads a key file whole; empty when missing or unreadable.
QByteArray readKeyFile(const QString& folder, const char* name);

// Writes "enc_dbrrk.key", "vk.key", "rs1.key" in this order, each replaced atomically.
// 0 on success, else 1 with the user-facing message in *error.
[[nodiscard]] int writeKeyFiles(const QString& folder, const QByteArray& dbk, const QByteArray& vk,
                                const QByteArray& rs1, QString* error);

class KeyFiles
{
public:
    enum State {
        Complete = 0, // all three present with their sizes
        Missing = 1,  // at least one is missing
        Damaged = 2,  // all present, one fails its size check or cannot be read
    };

    explicit KeyFiles(const QString& folder);

    QString folder() const { return m_folder; }
    bool allPresent() const;
    bool anyPresent() const;
    State check() const;

    QByteArray dbk() const { return readKeyFile(m_folder, kDbkFileName); }
    QByteArray vk() const { return readKeyFile(m_folder, kVkFileName); }
    QByteArray rs1() const { return readKeyFile(m_folder, kRsFileName); }
    [[nodiscard]] int write(const QByteArray& dbk, const QByteArray& vk, const QByteArray& rs1, QString* error) const
    {
        return writeKeyFiles(m_folder, dbk, vk, rs1, error);
    }

    // The size a key file of this name must have; 0 for other names.
    static int expectedSize(const char* name);

private:
    QString m_folder;
};
