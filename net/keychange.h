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

// Writes the staged cards, each atomically, then the three key files. 0 on success,
// else 1 with the reason in *error. Cards first: a run cut short is finished by the
// next sync, which finds the same newer key set on the server.
[[nodiscard]] int applyKeyChange(const QString& folder, const QHash<QString, QByteArray>& staged, const QByteArray& dbk,
                                 const QByteArray& vk, const QByteArray& rs1, QString* error);
