#pragma once
// Key files for a known master password, made once per test run in a temporary folder.

#include "crypto/keyhierarchy.h"
#include "vault/keyfiles.h"

#include <QTemporaryDir>
#include <QTest>

inline const QString kFixturePassword = QStringLiteral("Correct-Horse-42");

// Writes the three key files for kFixturePassword into folder; the objects go to *out.
inline bool writeFixtureKeys(const QString& folder, CryptoObjects* out)
{
    static CryptoObjects cached;
    if (cached.masterKey.isEmpty()) {
        const QByteArray entropy = QByteArray("1234") + QByteArray(1200, '\x5a');
        if (createCryptoObjects(entropy, kFixturePassword, &cached) != 0)
            return false;
    }
    QString error;
    if (writeKeyFiles(folder, cached.dbkContent, cached.vkContent, cached.rs1Content, &error) != 0)
        return false;
    if (out)
        *out = cached;
    return true;
}
