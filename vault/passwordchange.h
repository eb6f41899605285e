#pragma once
// The vault half of a master-password change, shared by the window and kivo-cli: the
// storage key is unwrapped with the old master key and wrapped under the new one, and
// the three key files are replaced as one staged set. Cards are never re-encrypted.

#include <QByteArray>
#include <QString>

struct CryptoObjects;

enum PasswordCommitResult : int {
    PasswordCommitted = 0,
    PasswordNotChanged = 1,
    // The write stopped after the switch was recorded: the next open finishes it, so the
    // new password holds.
    PasswordSwitchPending = 2,
};

// Re-reads "enc_dbrrk.key" from folder, re-wraps its storage key under changed.masterKey
// and writes it with changed.vkContent and changed.rs1Content (writeKeyFiles). On
// PasswordCommitted and PasswordSwitchPending *newDbk receives the new "enc_dbrrk.key"
// content; on PasswordNotChanged the key files are as they were. *error holds the
// user-facing message of every result but PasswordCommitted, *detail (when given) the
// file error behind a failed write.
[[nodiscard]] int commitPasswordChange(const QString& folder, const QByteArray& oldMasterKey,
                                       const CryptoObjects& changed, QByteArray* newDbk, QString* error,
                                       QString* detail = nullptr);
