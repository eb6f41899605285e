/*
 * Lists the files matching "*.*" (hidden and system ones included) that a vault wipe deletes, then
 * deletes them and counts the failures.
 */
#include "vault/vaultwipe.h"

#include <QDir>

QStringList vaultWipeList(const QString& folder)
{
    // An empty path would make QDir list the current directory.
    if (folder.isEmpty())
        return {};
    return QDir(folder).entryList(QStringList{QStringLiteral("*.*")}, QDir::Files | QDir::Hidden | QDir::System);
}

int wipeVaultFiles(const QString& folder)
{
    QDir dir(folder);
    int failed = 0;
    for (const QString& name : vaultWipeList(folder)) {
        if (!dir.remove(name))
            ++failed;
    }
    return failed;
}
