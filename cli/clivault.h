#pragma once
// The vault of one kivo-cli run: the key files of the data folder, the login with
// its wrong-password count and wipe, the storage key and the stored cards.

#include "cards/card.h"
#include "cards/cardstore.h"
#include "vault/unlockpolicy.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QVector>

#include <memory>

class QTextStream;
class SecretSource;

class CliVault
{
    Q_DECLARE_TR_FUNCTIONS(CliVault)

public:
    enum FindResult { Found = 0, NotFound = 1, Ambiguous = 2 };

    CliVault();
    ~CliVault();
    CliVault(const CliVault&) = delete;
    CliVault& operator=(const CliVault&) = delete;

    QString folder() const { return m_folder; }
    bool keyFilesPresent() const;
    bool anyKeyFilePresent() const;

    // Reads the master password and checks it with the login's UnlockPolicy; on
    // success the folder lock stays held for the rest of the run. Returns a CliExit
    // code (wrong or wiped 2, no vault 3, damaged, unrecorded or busy 4); messages go to err. When
    // keepPassword is given it receives the accepted password.
    [[nodiscard]] int unlock(SecretSource& secrets, QTextStream& err, const QString& prompt,
                             QString* keepPassword = nullptr);

    QByteArray masterKey() const { return m_masterKey; }
    QByteArray dbkContent() const { return m_dbk; }
    // Decrypted on demand; the caller wipes it.
    QByteArray storageKey() const;

    // The vault's cards under its storage key; valid after a successful unlock.
    const CardStore& store() const { return *m_store; }

    // Loads every card (tombstones left out). A CliExit code.
    [[nodiscard]] int loadCards(QTextStream& err);
    QVector<Card>& cards() { return m_cards; }
    // Ids of the card files the last loadCards could not read.
    const QStringList& unreadableIds() const { return m_unreadable; }

    // A card by id (any case) or by exact description, optionally of one type (0 = any).
    FindResult findCard(const QString& ref, int typeId, int* position, QStringList* candidates) const;

    // Whether another card (other id) of the type has exactly this description.
    bool descriptionTaken(const QString& description, int typeId, const QString& exceptId) const;

private:
    QString m_folder;
    UnlockPolicy m_policy;
    QByteArray m_masterKey;
    QByteArray m_dbk;
    QVector<Card> m_cards;
    std::unique_ptr<CardStore> m_store;
    QStringList m_unreadable;
};
