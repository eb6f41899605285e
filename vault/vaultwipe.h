#pragma once
// The files a wipe deletes. Kept in one place so the rule can be narrowed.

#include <QString>
#include <QStringList>

// Names (not paths) of the files in folder that a wipe deletes: every file whose
// name holds a dot. Subfolders, the pre-flight file "kvopset" and the lock file stay.
QStringList vaultWipeList(const QString& folder);

// Deletes the files of vaultWipeList(folder); the number that could not be deleted.
int wipeVaultFiles(const QString& folder);
