/*
 * Implements two commands on a vault's sync account. sync-account stores server, user, sync
 * password and an optional CA certificate in the vault's settings, protected by the vault's keys.
 * sync runs one headless sync against that account. runSync unlocks the vault, loads the settings,
 * builds a SyncAccount from the stored credentials and drives VaultSync to its end through a local
 * event loop in runOnce. When the server hands over another key set, the credentials are
 * re-protected under the new keys and the sync runs once more. Only a complete sync records
 * lastsync, and the exit code tells complete, partial, failed and refused-password runs apart.
 */
#include "cli/cmd_sync.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QJsonObject>
#include <QSslCertificate>

#include "cli/cliargs.h"
#include "cli/clicommon.h"
#include "cli/cliexit.h"
#include "cli/cliio.h"
#include "cli/clivault.h"
#include "crypto/cryptobytes.h"
#include "crypto/keyhierarchy.h"
#include "net/netsync.h"
#include "net/vaultsync.h"
#include "settings/settings.h"
#include "vault/keyfiles.h"

using cli::fail;
using cli::printJson;
using cli::usageError;

namespace {

// Uses the CliSync translation context for this file's messages.
QString tr(const char* text)
{
    return QCoreApplication::translate("CliSync", text);
}

// Loads the vault's settings under its keys; false with the reason on stderr.
bool loadSettings(CliContext& ctx, Settings& settings)
{
    const int rc = settings.load();
    // A freshly saved set of defaults counts as loaded. Any other result is printed with
    // lastError.
    if (rc == Settings::Loaded || rc == Settings::DefaultsSaved)
        return true;
    ctx.err << tr("Cannot read the settings of this vault: %1").arg(settings.lastError()) << Qt::endl;
    return false;
}

// Runs one sync to its end.
SyncOutcome runOnce(VaultSync& sync, const SyncAccount& account, const QByteArray& dbk, const QByteArray& masterKey,
                    const QByteArray& rs1, int* startResult)
{
    SyncOutcome outcome;
    QEventLoop loop;
    // The lambda captures by reference, copies the outcome and stops the loop.
    QObject::connect(&sync, &VaultSync::finished, &loop, [&](const SyncOutcome& o) {
        outcome = o;
        loop.quit();
    });
    *startResult = sync.start(account, dbk, masterKey, rs1);
    // The loop runs only when start returned 0. Otherwise outcome stays default-constructed and
    // the caller must check startResult.
    if (*startResult == 0)
        loop.exec();
    // Let the closing report reach the server before the process ends, so it does not
    // keep the account's transaction open.
    QElapsedTimer waited;
    waited.start();
    // Pending requests get at most 5000 ms, in waits of up to 50 ms each.
    while (sync.netSync()->requestsPending() && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    return outcome;
}

} // namespace

int runSyncAccount(CliContext& ctx, const QStringList& args)
{
    const QString command = QStringLiteral("sync-account");
    CliArgs parsed;
    CliArgs::Spec spec;
    spec.flags = QStringList{QStringLiteral("json")};
    spec.values = QStringList{QStringLiteral("ca")};
    // Exactly two positional arguments, server then user, plus the --json flag and a --ca FILE
    // value.
    spec.minPositional = 2;
    spec.maxPositional = 2;
    QString error;
    if (!parsed.parse(args, spec, &error))
        return usageError(ctx, command, error);
    const QString server = parsed.positional().at(0);
    const QString user = parsed.positional().at(1);
    // An empty endpoint means the server text was not accepted as an https URL.
    if (syncEndpoint(server).isEmpty())
        return usageError(ctx, command, tr("the server must be given as https://HOST or https://HOST:PORT"));
    if (user.trimmed().isEmpty())
        return usageError(ctx, command, tr("the user name is empty"));
    QByteArray caPem;
    if (parsed.has(QStringLiteral("ca"))) {
        QFile file(parsed.value(QStringLiteral("ca")));
        // Files over 1024 * 1024 bytes are refused like unreadable ones.
        if (!file.open(QIODevice::ReadOnly) || file.size() > 1024 * 1024)
            return usageError(ctx, command, tr("cannot read the CA file %1").arg(file.fileName()));
        caPem = file.readAll();
        const QList<QSslCertificate> certs = QSslCertificate::fromData(caPem, QSsl::Pem);
        if (certs.isEmpty() || certs.first().isNull())
            return usageError(ctx, command, tr("%1 holds no PEM certificate").arg(file.fileName()));
        // Only the first certificate is kept, encoded again as PEM, so the stored value is a
        // single certificate.
        caPem = certs.first().toPem();
    }

    CliVault vault;
    // The master password is asked before the sync password, so the order of input lines is fixed.
    const int unlocked = vault.unlock(ctx.secrets, ctx.err, tr("Master password: "));
    if (unlocked != CliExitOk)
        return unlocked;
    QString password;
    if (!ctx.secrets.read(tr("Sync password: "), &password) || password.isEmpty())
        return usageError(ctx, command, tr("no sync password given"));
    Settings settings(vault.folder(), vault.dbkContent(), vault.masterKey(), cli::settingsStore(ctx));
    if (!loadSettings(ctx, settings))
        return CliExitFileError;
    // Because of &&, the server is not stored when the credentials could not be protected. The
    // password is wiped before the result is checked.
    const bool stored = settings.setSyncCredentials(user, password) && settings.setSyncServer(server, caPem);
    wipeText(password);
    if (!stored)
        return fail(ctx, tr("Cannot protect the sync account with the vault's keys"), CliExitFileError);
    if (settings.save() != Settings::Saved)
        return fail(ctx, tr("Unable to save settings: %1").arg(settings.lastError()), CliExitFileError);
    // Either the global JSON switch or the command's own --json flag selects JSON output.
    if (ctx.json || parsed.flag(QStringLiteral("json")))
        printJson(ctx, QJsonObject{{QStringLiteral("server"), server}, {QStringLiteral("user"), user}});
    else
        ctx.out << tr("Sync account saved: %1 at %2").arg(user, server) << Qt::endl;
    return CliExitOk;
}

int runSync(CliContext& ctx, const QStringList& args)
{
    const QString command = QStringLiteral("sync");
    CliArgs parsed;
    CliArgs::Spec spec;
    spec.flags = QStringList{QStringLiteral("json")};
    QString error;
    if (!parsed.parse(args, spec, &error))
        return usageError(ctx, command, error);
    const bool json = ctx.json || parsed.flag(QStringLiteral("json"));

    CliVault vault;
    const int unlocked = vault.unlock(ctx.secrets, ctx.err, tr("Master password: "));
    if (unlocked != CliExitOk)
        return unlocked;
    // These are copies because a key change replaces them for the second run.
    QByteArray dbk = vault.dbkContent();
    QByteArray masterKey = vault.masterKey();
    Settings settings(vault.folder(), dbk, masterKey, cli::settingsStore(ctx));
    if (!loadSettings(ctx, settings))
        return CliExitFileError;
    const SyncCredentials stored = settings.syncCredentials();
    // Server, user and password must all be present; a missing CA or lastSync is allowed.
    if (stored.server.isEmpty() || stored.user.isEmpty() || stored.password.isEmpty())
        return fail(ctx, tr("No sync account: set one with kivo-cli sync-account URL USER"), CliExitFileError);
    SyncAccount account{stored.server, stored.user, stored.password, stored.caPem, stored.appId, stored.lastSync};

    VaultSync sync(vault.folder());
    // The key set of the other devices needs their master password: the next line, once.
    sync.netSync()->setPasswordPrompt([&ctx](QString* password) {
        return ctx.secrets.read(tr("Master password in use on your other devices: "), password);
    });
    int started = 0;
    SyncOutcome outcome = runOnce(sync, account, dbk, masterKey, readKeyFile(vault.folder(), kRsFileName), &started);
    // Only a run that started, returned KeyChanged and wrote without failure gets a second run,
    // and only one.
    if (started == 0 && outcome.kind == SyncOutcome::KeyChanged && !outcome.writeFailed) {
        // The vault now holds the server's key set; the credentials move under it, then the sync runs again.
        dbk = outcome.newDbk;
        masterKey = outcome.newMasterKey;
        if (!settings.reprotectSyncValues(dbk, masterKey) || settings.save() != Settings::Saved)
            return fail(ctx, tr("Unable to save settings: please check your installation"), CliExitFileError);
        ctx.err << tr("This vault took over the key set of your other devices") << Qt::endl;
        outcome = runOnce(sync, account, dbk, masterKey, readKeyFile(vault.folder(), kRsFileName), &started);
    }
    // A start result of 1 means the stored account is unusable. Any other nonzero value is
    // reported as the vault's keys not opening its cards.
    if (started != 0)
        return fail(ctx,
                    started == 1 ? tr("The sync account is not usable: set it again with kivo-cli sync-account")
                                 : tr("The keys of this vault do not open its cards"),
                    CliExitFileError);

    if (outcome.kind == SyncOutcome::Failed || outcome.kind == SyncOutcome::KeyChanged) {
        // A KeyChanged outcome here, after the second run or with a write failure, is reported as
        // a failure with class and server error -400.
        if (outcome.kind == SyncOutcome::KeyChanged) {
            outcome.errorClass = -400;
            outcome.serverError = -400;
        }
        if (json)
            printJson(ctx, QJsonObject{{QStringLiteral("class"), outcome.errorClass},
                                       {QStringLiteral("text"), outcome.text},
                                       {QStringLiteral("server"), outcome.serverError}});
        ctx.err << tr("Sync failed (%1): %2").arg(outcome.errorClass).arg(outcome.text) << Qt::endl;
        // Error classes -10 and -8 exit as a wrong password; every other failure exits as a file
        // error.
        const bool passwordRefused = outcome.errorClass == -10 || outcome.errorClass == -8;
        return passwordRefused ? CliExitWrongPassword : CliExitFileError;
    }
    const bool partial = outcome.kind == SyncOutcome::Partial;
    // Only a complete sync moves lastsync: otherwise the server would not offer again what was missed.
    if (!partial && !outcome.writeFailed) {
        // lastsync is written as a 14-digit UTC timestamp, yyyyMMddHHmmss.
        settings.setValue(QStringLiteral("lastsync"),
                          QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMddHHmmss")));
        if (settings.save() != Settings::Saved)
            ctx.err << tr("Unable to save settings: please check your installation") << Qt::endl;
    }
    const SyncWriteBack& w = outcome.writeBack;
    if (json)
        printJson(ctx, QJsonObject{{QStringLiteral("sent"), outcome.sent},
                                   {QStringLiteral("received"), w.received},
                                   {QStringLiteral("deleted"), w.deleted},
                                   {QStringLiteral("partial"), partial}});
    else
        ctx.out << tr("%1 sent, %2 received, %3 deleted%4")
                       .arg(outcome.sent)
                       .arg(w.received)
                       .arg(w.deleted)
                       .arg(partial ? tr(" (partial sync: time-out)") : QString())
                << Qt::endl;
    // The counts are printed first. Write failures then list the ids that could not be written and
    // exit with a file error.
    if (outcome.writeFailed)
        return fail(ctx, outcome.text + QStringLiteral(": ") + w.failedIds.join(QStringLiteral(", ")),
                    CliExitFileError);
    // A partial sync exits with 5, as cmd_sync.h documents.
    return partial ? 5 : CliExitOk;
}
