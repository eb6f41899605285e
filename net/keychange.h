#pragma once
// A key set taken over from the sync server: every card file re-encrypted from the
// old storage key to the new one, then the new key files.

#include <QByteArray>
#include <QHash>
#include <QString>

// Re-encrypts every "<id>.crd" file of the folder in memory (nothing is written).
// A file that already opens under the new key (a switch cut short) is kept as it is.
// 0 on success; 1 when a key is not 32 bytes; 2 when a card opens under neither key
// or cannot be read (its id in *failedId).
[[nodiscard]] int stageReencryptedCards(const QString& folder, const QByteArray& oldStorageKey,
                                        const QByteArray& newStorageKey, QHash<QString, QByteArray>* staged,
                                        QString* failedId = nullptr);

// Writes the staged cards and the three key files as one set: a run cut short leaves
// either the old cards and keys or the new ones (finished at the next open). 0 on
// success, else 1 with the reason in *error.
[[nodiscard]] int applyKeyChange(const QString& folder, const QHash<QString, QByteArray>& staged, const QByteArray& dbk,
                                 const QByteArray& vk, const QByteArray& rs1, QString* error);
