/*
 * Re-keys the vault's card files in two steps. stageReencryptedCards decrypts each .crd file with
 * the old storage key and encrypts it again with the new key, in memory only. applyKeyChange then
 * hands the staged bytes to writeKeyFiles together with the new key files, so nothing is written
 * until the whole staging has succeeded.
 */
#include "net/keychange.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "cards/cardstore.h"
#include "crypto/atomicfile.h"
#include "crypto/cryptobytes.h"
#include "crypto/keyhierarchy.h"
#include "vault/keyfiles.h"

int stageReencryptedCards(const QString& folder, const QByteArray& oldStorageKey, const QByteArray& newStorageKey,
                          QHash<QString, QByteArray>* staged, QString* failedId)
{
    // Both keys must be 32 bytes long; otherwise 1 is returned and staged is left as it was.
    if (!staged || oldStorageKey.size() != 32 || newStorageKey.size() != 32)
        return 1;
    staged->clear();
    const QStringList files = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    for (const QString& name : files) {
        const QString id = cardIdFromFileName(name);
        if (id.isEmpty() || !name.endsWith(QLatin1String(".crd")))
            continue;
        QFile file(QDir(folder).filePath(name));
        QByteArray bytes;
        if (file.open(QIODevice::ReadOnly))
            bytes = file.readAll();
        QByteArray plain = decryptBytes(bytes, oldStorageKey);
        // A file the old key cannot open is kept unchanged if the new key opens it. An unreadable
        // file gives empty bytes, fails both keys and ends the staging with 2.
        if (plain.isEmpty()) {
            QByteArray already = decryptBytes(bytes, newStorageKey);
            const bool keep = !already.isEmpty();
            wipeBytes(already);
            if (!keep) {
                if (failedId)
                    *failedId = id;
                // On failure the staging is emptied and the card id reported, so a partial set can
                // never be applied.
                staged->clear();
                return 2;
            }
            staged->insert(id, bytes);
            continue;
        }
        const QByteArray again = encryptBytes(plain, newStorageKey);
        wipeBytes(plain);
        if (again.isEmpty()) {
            if (failedId)
                *failedId = id;
            staged->clear();
            return 2;
        }
        staged->insert(id, again);
    }
    return 0;
}

int applyKeyChange(const QString& folder, const QHash<QString, QByteArray>& staged, const QByteArray& dbk,
                   const QByteArray& vk, const QByteArray& rs1, QString* error)
{
    QHash<QString, QByteArray> files;
    // Staged card ids are turned back into file names inside the folder.
    for (auto it = staged.constBegin(); it != staged.constEnd(); ++it)
        files.insert(QFileInfo(cardFilePath(folder, it.key())).fileName(), it.value());
    // Any non-zero result from writeKeyFiles becomes 1.
    return writeKeyFiles(folder, dbk, vk, rs1, error, files) == 0 ? 0 : 1;
}
