#pragma once
// The master-password key hierarchy: the key material behind the three key files.

#include <QByteArray>
#include <QString>

struct CryptoObjects
{
    QByteArray masterKey;  // 32 bytes
    QByteArray vkContent;  // check value, 32 bytes
    QByteArray dbkContent; // storage key under the master key, 64 bytes
    QByteArray rs1Content; // 24 bytes
    void wipe();
};

// First use: key material from entropy (first 1024 bytes) and the new password.
// 0 on success; 1 bad input; 2 or 5 on a failed step.
[[nodiscard]] int createCryptoObjects(const QByteArray& entropy, const QString& password, CryptoObjects* out);

// Login: 0 and the master key, 10 for a wrong password, 1/3/5/2 for bad input or failures.
[[nodiscard]] int unlockMasterKey(const QString& password, const QByteArray& rs1Content, const QByteArray& vkContent,
                                  QByteArray* masterKey);

// Password change: new master key, check value and "rs1.key"; dbkContent is left empty
// (the caller re-wraps the storage key). Same codes as unlockMasterKey.
[[nodiscard]] int changeCryptoObjects(const QString& oldPassword, const QString& newPassword,
                                      const QByteArray& rs1Content, CryptoObjects* out);

// The 32-byte storage key, or empty when either input is missing or it does not decrypt.
QByteArray storageKeyFrom(const QByteArray& dbkContent, const QByteArray& masterKey);
