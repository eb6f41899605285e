/*
 * Holds one run's vault. unlock reads the master password, hands it to UnlockPolicy and, on
 * success, keeps the master key, reads the DBK key file and opens a CardStore under the storage
 * key derived from both. loadCards then fills the in-memory card list that findCard and
 * descriptionTaken search. unlock must succeed before loadCards, store() or storageKey() are used;
 * key buffers are wiped when replaced and in the destructor.
 */
#include "cli/clivault.h"

#include "cards/cardstore.h"
#include "cli/cliexit.h"
#include "cli/cliio.h"
#include "crypto/cryptobytes.h"
#include "crypto/keyhierarchy.h"
#include "vault/keyfiles.h"
#include "vault/unlockpolicy.h"
#include "vault/vaultlocation.h"

#include <QFileInfo>
#include <QTextStream>

// m_policy is built from m_folder, which works because m_folder is declared first in the class and
// so is initialized first.
CliVault::CliVault() : m_folder(dataFolderPath()), m_policy(m_folder) {}

CliVault::~CliVault()
{
    wipeBytes(m_masterKey);
    wipeBytes(m_dbk);
}

bool CliVault::keyFilesPresent() const
{
    return KeyFiles(m_folder).allPresent();
}

bool CliVault::anyKeyFilePresent() const
{
    return KeyFiles(m_folder).anyPresent();
}

int CliVault::unlock(SecretSource& secrets, QTextStream& err, const QString& prompt, QString* keepPassword)
{
    // Checked before asking, so a missing vault costs no prompt and no counted attempt.
    if (!keyFilesPresent()) {
        err << tr("No vault in %1: run kivo-cli init first").arg(m_folder) << Qt::endl;
        return CliExitNotFound;
    }
    QString password;
    if (!secrets.read(prompt, &password)) {
        // Like cancelling the login dialog: nothing typed, nothing counted.
        err << tr("No master password given") << Qt::endl;
        return CliExitUsage;
    }

    // The rest of the run writes under the folder lock the unlock took.
    m_policy.setKeepLock(true);
    UnlockPolicy::Result result = m_policy.unlock(password);
    // Only an accepted password goes out; swap hands the caller's old text back into password,
    // which is wiped on every path.
    if (result.status == UnlockPolicy::Unlocked && keepPassword)
        keepPassword->swap(password);
    wipeText(password);

    switch (result.status) {
    case UnlockPolicy::Unlocked:
        break;
    case UnlockPolicy::Wrong:
        err << tr("Error: wrong password") << Qt::endl;
        // A negative attemptsLeft prints no countdown line.
        if (result.attemptsLeft >= 0)
            err << tr("Only %1 attempts left before wiping all data!").arg(result.attemptsLeft) << Qt::endl;
        return CliExitWrongPassword;
    case UnlockPolicy::Wiped:
        err << tr("User data deleted after %1 failed attempts").arg(result.failedAttempts) << Qt::endl;
        return CliExitWrongPassword;
    case UnlockPolicy::NoVault:
        err << tr("No vault in %1: run kivo-cli init first").arg(m_folder) << Qt::endl;
        return CliExitNotFound;
    case UnlockPolicy::Damaged:
    case UnlockPolicy::Unrecorded:
    case UnlockPolicy::Busy:
        err << tr("Error: %1").arg(UnlockPolicy::statusMessage(result)) << Qt::endl;
        return CliExitFileError;
    }

    // The old key is wiped first because swap leaves it in result.masterKey, which is then
    // dropped.
    wipeBytes(m_masterKey);
    m_masterKey.swap(result.masterKey);
    wipeBytes(m_dbk);
    m_dbk = readKeyFile(m_folder, kDbkFileName);
    QByteArray key = storageKey();
    const bool haveKey = !key.isEmpty();
    // On a first unlock m_store stays null here, so a later loadCards reports the same internal
    // error instead of dereferencing it.
    if (!haveKey) {
        err << tr("Internal error with storage key") << Qt::endl;
        return CliExitFileError;
    }
    m_store = std::make_unique<CardStore>(m_folder, key);
    // Only the local copy is wiped; the CardStore was given the key at construction.
    wipeBytes(key);
    return CliExitOk;
}

QByteArray CliVault::storageKey() const
{
    // Derived again on each call from the DBK content and master key; nothing is cached, so every
    // caller owns and wipes its copy.
    return storageKeyFrom(m_dbk, m_masterKey);
}

int CliVault::loadCards(QTextStream& err)
{
    // Guards calls made before a successful unlock.
    if (!m_store || !m_store->hasKey()) {
        err << tr("Internal error with storage key") << Qt::endl;
        return CliExitFileError;
    }
    // Cleared so that a second call does not append the cards twice.
    m_cards.clear();
    QStringList failed;
    const int rc = m_store->loadAll(m_cards, &failed);
    // A nonzero result of loadAll fails the whole load; single unreadable cards come back in
    // failed and only warn.
    if (rc != 0) {
        err << tr("Internal error with storage key") << Qt::endl;
        return CliExitFileError;
    }
    for (const QString& id : failed)
        err << tr("Warning: card file %1 cannot be read").arg(id) << Qt::endl;
    // Replaced on every successful call, so it lists the last load's failures only.
    m_unreadable = failed;
    return CliExitOk;
}

CliVault::FindResult CliVault::findCard(const QString& ref, int typeId, int* position, QStringList* candidates) const
{
    candidates->clear();
    *position = -1;
    // typeId 0 or below matches every card.
    auto typeMatches = [typeId](const Card& c) { return typeId <= 0 || c.categoryId() == typeId; };
    // The id pass runs first, case-insensitive, so "ab12" finds card "AB12" even if another card
    // is described "ab12".
    for (int i = 0; i < m_cards.size(); ++i) {
        if (typeMatches(m_cards.at(i)) && m_cards.at(i).id().compare(ref, Qt::CaseInsensitive) == 0) {
            *position = i;
            return Found;
        }
    }
    // Descriptions compare exactly, with case; the first match's position is kept and every
    // matching id collected.
    for (int i = 0; i < m_cards.size(); ++i) {
        if (typeMatches(m_cards.at(i)) && m_cards.at(i).description() == ref) {
            if (*position < 0)
                *position = i;
            candidates->append(m_cards.at(i).id());
        }
    }
    if (candidates->isEmpty())
        return NotFound;
    // Example: two cards described "Bank" give Ambiguous with position -1 and both ids in
    // candidates.
    if (candidates->size() > 1) {
        *position = -1;
        return Ambiguous;
    }
    return Found;
}

// Unlike findCard, typeId is compared exactly (0 matches no card type unless cards use it), and
// exceptId lets an edited card keep its own description; add passes an empty id.
bool CliVault::descriptionTaken(const QString& description, int typeId, const QString& exceptId) const
{
    for (const Card& c : m_cards) {
        if (c.categoryId() == typeId && c.id() != exceptId && c.description() == description)
            return true;
    }
    return false;
}
