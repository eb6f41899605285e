#include "cli/clivault.h"

#include "app/datafolder.h"
#include "app/preflight.h"
#include "cards/cardstore.h"
#include "cli/cliexit.h"
#include "cli/cliio.h"
#include "crypto/cryptobytes.h"
#include "crypto/keyhierarchy.h"

#include <QFileInfo>
#include <QTextStream>

namespace {

const char* const kKeyFiles[] = {kDbkFileName, kVkFileName, kRsFileName};

} // namespace

CliVault::CliVault() : m_folder(dataFolderPath()) {}

CliVault::~CliVault()
{
    wipeBytes(m_masterKey);
    wipeBytes(m_dbk);
}

bool CliVault::keyFilesPresent() const
{
    for (const char* name : kKeyFiles) {
        if (!QFileInfo::exists(m_folder + QLatin1String(name)))
            return false;
    }
    return true;
}

bool CliVault::anyKeyFilePresent() const
{
    for (const char* name : kKeyFiles) {
        if (QFileInfo::exists(m_folder + QLatin1String(name)))
            return true;
    }
    return false;
}

int CliVault::unlock(SecretSource& secrets, QTextStream& err, const QString& prompt, QString* keepPassword)
{
    if (!keyFilesPresent()) {
        err << tr("No vault in %1: run kivo-cli init first").arg(m_folder) << Qt::endl;
        return CliExitFileError;
    }
    setMaxFailedAttempts(readMaxFailedAttempts());
    int failedAttempts = readFailedAttempts();
    const bool wipeEnabled = maxFailedAttempts() > 0;

    QString password;
    if (!secrets.read(prompt, &password)) {
        // Like cancelling the login dialog: nothing typed, nothing counted.
        err << tr("No master password given") << Qt::endl;
        return CliExitUsage;
    }

    QByteArray masterKey;
    bool unlocked = false;
    if (!password.isEmpty()) {
        const QByteArray rs1 = readKeyFile(m_folder, kRsFileName);
        const QByteArray vk = readKeyFile(m_folder, kVkFileName);
        unlocked = !rs1.isEmpty() && !vk.isEmpty() && unlockMasterKey(password, rs1, vk, &masterKey) == 0;
    }

    if (unlocked) {
        if (keepPassword)
            keepPassword->swap(password);
        wipeText(password);
        if (!writePreflight(0))
            err << tr("Warning: unable to write the pre-flight file") << Qt::endl;
        wipeBytes(m_masterKey);
        m_masterKey.swap(masterKey);
        wipeBytes(m_dbk);
        m_dbk = readKeyFile(m_folder, kDbkFileName);
        QByteArray key = storageKey();
        const bool haveKey = !key.isEmpty();
        wipeBytes(key);
        if (!haveKey) {
            err << tr("Internal error with storage key") << Qt::endl;
            return CliExitFileError;
        }
        return CliExitOk;
    }

    wipeText(password);
    wipeBytes(masterKey);
    ++failedAttempts;
    if (!writePreflight(failedAttempts))
        err << tr("Warning: unable to write the pre-flight file") << Qt::endl;
    const int maxFailed = maxFailedAttempts();
    if (wipeEnabled && maxFailed > 0 && failedAttempts >= maxFailed) {
        wipeUserData();
        if (!writePreflight(0))
            err << tr("Warning: unable to write the pre-flight file") << Qt::endl;
        err << tr("User data deleted after %1 failed attempts").arg(failedAttempts) << Qt::endl;
        return CliExitWrongPassword;
    }
    err << tr("Error: wrong password") << Qt::endl;
    if (wipeEnabled && maxFailed > 0)
        err << tr("Only %1 attempts left before wiping all data!").arg(maxFailed - failedAttempts) << Qt::endl;
    return CliExitWrongPassword;
}

QByteArray CliVault::storageKey() const
{
    return storageKeyFrom(m_dbk, m_masterKey);
}

int CliVault::loadCards(QTextStream& err)
{
    QByteArray key = storageKey();
    if (key.isEmpty()) {
        err << tr("Internal error with storage key") << Qt::endl;
        return CliExitFileError;
    }
    m_cards.clear();
    QStringList failed;
    const int rc = loadCardsFromStorage(m_folder, key, m_cards, &failed);
    wipeBytes(key);
    if (rc != 0) {
        err << tr("Internal error with storage key") << Qt::endl;
        return CliExitFileError;
    }
    for (const QString& id : failed)
        err << tr("Warning: card file %1 cannot be read").arg(id) << Qt::endl;
    return CliExitOk;
}

CliVault::FindResult CliVault::findCard(const QString& ref, int typeId, int* position, QStringList* candidates) const
{
    candidates->clear();
    *position = -1;
    auto typeMatches = [typeId](const Card& c) { return typeId <= 0 || c.categoryId() == typeId; };
    for (int i = 0; i < m_cards.size(); ++i) {
        if (typeMatches(m_cards.at(i)) && m_cards.at(i).id().compare(ref, Qt::CaseInsensitive) == 0) {
            *position = i;
            return Found;
        }
    }
    for (int i = 0; i < m_cards.size(); ++i) {
        if (typeMatches(m_cards.at(i)) && m_cards.at(i).description() == ref) {
            if (*position < 0)
                *position = i;
            candidates->append(m_cards.at(i).id());
        }
    }
    if (candidates->isEmpty())
        return NotFound;
    if (candidates->size() > 1) {
        *position = -1;
        return Ambiguous;
    }
    return Found;
}

bool CliVault::descriptionTaken(const QString& description, int typeId, const QString& exceptId) const
{
    for (const Card& c : m_cards) {
        if (c.categoryId() == typeId && c.id() != exceptId && c.description() == description)
            return true;
    }
    return false;
}
