#pragma once
// The vault of one kivo-cli run: the key files of the data folder, the login with
// its wrong-password count and wipe, the storage key and the stored cards.

#include "cards/card.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QVector>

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

    // Reads the master password and checks it as the login does: a wrong one is
    // counted in the pre-flight file and the data is wiped at the limit; success
    // resets the count. Returns a CliExit code; messages go to err. When
    // keepPassword is given it receives the accepted password.
    [[nodiscard]] int unlock(SecretSource& secrets, QTextStream& err, const QString& prompt,
                             QString* keepPassword = nullptr);

    QByteArray masterKey() const { return m_masterKey; }
    QByteArray dbkContent() const { return m_dbk; }
    // Decrypted on demand; the caller wipes it.
    QByteArray storageKey() const;

    // Loads every card (tombstones left out). A CliExit code.
    [[nodiscard]] int loadCards(QTextStream& err);
    QVector<Card>& cards() { return m_cards; }

    // A card by id (any case) or by exact description, optionally of one type (0 = any).
    FindResult findCard(const QString& ref, int typeId, int* position, QStringList* candidates) const;

    // Whether another card (other id) of the type has exactly this description.
    bool descriptionTaken(const QString& description, int typeId, const QString& exceptId) const;

private:
    QString m_folder;
    QByteArray m_masterKey;
    QByteArray m_dbk;
    QVector<Card> m_cards;
};
