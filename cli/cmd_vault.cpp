/*
 * Implements the vault commands init and passwd of the command-line tool. init checks that no key
 * file exists, reads a new password, derives key material from random entropy, creates the data
 * folder, takes the folder lock, checks for key files again and writes them. passwd unlocks with
 * the current password, derives new objects from both passwords and the stored rs1 key file, and
 * commits the change. Both commands end in saveSettingsUnder, which opens the settings under the
 * new keys, wipes the crypto objects and saves. Every step returns a CliExit code, and passwords
 * and key material are wiped as soon as a step no longer needs them.
 */
#include "cli/clicommon.h"

#include "cli/cliargs.h"
#include "cli/cliexit.h"
#include "cli/cliio.h"
#include "cli/clivault.h"
#include "crypto/cryptobytes.h"
#include "crypto/keyhierarchy.h"
#include "crypto/randombytes.h"
#include "settings/settings.h"
#include "vault/folderlock.h"
#include "vault/keyfiles.h"
#include "vault/passwordchange.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPair>
#include <QTextStream>

#include <algorithm>
#include <initializer_list>

using namespace cli;

namespace {

// Entropy for new key material; only the first 1024 bytes enter it.
constexpr int kEntropyBytes = 1024;

// Writes the settings of folder under new key material, which is wiped; a CliExit code.
// failure holds %1 for the settings' own error text.
int saveSettingsUnder(CliContext& ctx, const QString& folder, CryptoObjects& objects, const QString& failure)
{
    // The settings object gets the storage-key content and master key before objects.wipe() runs;
    // the load comes after the wipe.
    Settings settings(folder, objects.dbkContent, objects.masterKey, settingsStore(ctx));
    objects.wipe();
    // Loaded and DefaultsSaved both count as success; any other result is reported with
    // lastError() filling %1 of failure.
    const int loaded = settings.load();
    if (loaded != Settings::Loaded && loaded != Settings::DefaultsSaved)
        return fail(ctx, failure.arg(settings.lastError()), CliExitFileError);
    return CliExitOk;
}

} // namespace

int CliCommands::init(CliContext& ctx, const QStringList& args)
{
    const QString command = QStringLiteral("init");
    CliArgs parsed;
    int rc = parseOptions(ctx, command, args, optionSpec(0, 0), &parsed);
    if (rc != CliExitOk)
        return rc;

    CliVault vault;
    // This early check saves asking for a password when a vault is already there; the check is
    // repeated under the lock below.
    if (vault.anyKeyFilePresent())
        return fail(ctx, tr("A vault already exists in %1").arg(vault.folder()), CliExitFileError);

    QString password;
    rc = readNewPassword(ctx, command, &password);
    if (rc != CliExitOk)
        return rc;
    warnIfWeak(ctx, password);

    QByteArray entropy = randomBytes(kEntropyBytes);
    // A short read from randomBytes stops here, before any key is derived, and the password is
    // wiped on the way out.
    if (entropy.size() != kEntropyBytes) {
        wipeText(password);
        wipeBytes(entropy);
        return fail(ctx, tr("Internal error generating crypto objects"), CliExitFileError);
    }
    CryptoObjects objects;
    const int created = createCryptoObjects(entropy, password, &objects);
    wipeBytes(entropy);
    wipeText(password);
    // A result of 1 from createCryptoObjects is the password-length rule and is reported as a
    // usage error; any other nonzero result is an internal error.
    if (created == 1) {
        objects.wipe();
        return usageError(ctx, command, tr("the master password must have 4 to 256 characters"));
    }
    if (created != 0) {
        objects.wipe();
        return fail(ctx, tr("Internal error generating crypto objects"), CliExitFileError);
    }

    const QString folder = vault.folder();
    // QDir::mkpath also returns true when the folder already exists, so an existing empty data
    // folder is accepted.
    if (!QDir().mkpath(folder)) {
        objects.wipe();
        return fail(ctx, tr("Error: could not create data folder"), CliExitFileError);
    }
    FolderLock lock(folder);
    // Only a Busy result stops the command; the message names the holder reported by the lock.
    if (lock.acquire() == FolderLock::Busy) {
        objects.wipe();
        return fail(ctx, tr("Error: the vault is in use by %1").arg(lock.holder()), CliExitFileError);
    }
    // Repeated under the lock, so two init runs started together cannot both write key files into
    // the same folder.
    if (vault.anyKeyFilePresent()) {
        objects.wipe();
        return fail(ctx, tr("A vault already exists in %1").arg(folder), CliExitFileError);
    }
    QString writeError;
    if (writeKeyFiles(folder, objects.dbkContent, objects.vkContent, objects.rs1Content, &writeError) != 0) {
        objects.wipe();
        return fail(ctx, tr("Internal error storing cryptographic objects") + QLatin1String(": ") + writeError,
                    CliExitFileError);
    }

    // Saving the settings also writes the pre-flight file with a count of 0.
    rc = saveSettingsUnder(ctx, folder, objects, tr("Vault created, but the settings were not saved: %1"));
    if (rc != CliExitOk)
        return rc;

    // In JSON mode the folder is printed as dataFolder; otherwise it is printed as a plain line.
    if (ctx.json)
        printJson(ctx, QJsonObject{{QStringLiteral("dataFolder"), folder}});
    else
        ctx.out << tr("Vault created in %1").arg(folder) << Qt::endl;
    return CliExitOk;
}

int CliCommands::passwd(CliContext& ctx, const QStringList& args)
{
    const QString command = QStringLiteral("passwd");
    CliArgs parsed;
    int rc = parseOptions(ctx, command, args, optionSpec(0, 0), &parsed);
    if (rc != CliExitOk)
        return rc;

    // The old password is a login like any other: a wrong one is counted.
    CliVault vault;
    QString oldPassword;
    // On success oldPassword holds the typed password, which is needed again below to re-derive
    // the objects.
    rc = vault.unlock(ctx.secrets, ctx.err, tr("Current master password: "), &oldPassword);
    if (rc != CliExitOk)
        return rc;
    QString newPassword;
    rc = readNewPassword(ctx, command, &newPassword);
    if (rc != CliExitOk) {
        wipeText(oldPassword);
        return rc;
    }
    warnIfWeak(ctx, newPassword);

    const QString folder = vault.folder();
    // The rs1 content stored by init is fed back into changeCryptoObjects along with both
    // passwords.
    const QByteArray rs1 = readKeyFile(folder, kRsFileName);
    CryptoObjects objects;
    const int changed = changeCryptoObjects(oldPassword, newPassword, rs1, &objects);
    wipeText(oldPassword);
    wipeText(newPassword);
    // Results 1 and 3 are both reported as the password-length rule; any other nonzero result
    // leaves the master password unchanged.
    if (changed == 1 || changed == 3) {
        objects.wipe();
        return usageError(ctx, command, tr("the master password must have 4 to 256 characters"));
    }
    if (changed != 0) {
        objects.wipe();
        return fail(ctx, tr("Internal error updating crypto objects: Master Password not modified"), CliExitFileError);
    }

    // The window's change path: the storage key re-wrapped, the key files switched as one set.
    QString error;
    QString detail;
    // objects.dbkContent is passed as an out-parameter, and whatever it holds afterwards is what
    // saveSettingsUnder opens the settings with.
    const int committed =
        commitPasswordChange(folder, vault.masterKey(), objects, &objects.dbkContent, &error, &detail);
    if (committed != PasswordCommitted) {
        objects.wipe();
        // error and detail are joined by a newline only when detail is non-empty.
        return fail(ctx, detail.isEmpty() ? error : error + QLatin1Char('\n') + detail, CliExitFileError);
    }

    // The settings are written again under the new keys.
    rc = saveSettingsUnder(ctx, folder, objects, tr("Master password changed, but the settings were not saved: %1"));
    if (rc != CliExitOk)
        return rc;
    if (ctx.json)
        printJson(ctx, QJsonObject{{QStringLiteral("changed"), true}});
    else
        ctx.out << tr("Master password changed") << Qt::endl;
    return CliExitOk;
}
