/*
 * Implements the export and import commands for plain or encrypted CSV files. The key of an
 * encrypted file comes from --key-file or --card through readCliKey, from the terminal with
 * --ask-key, or else from the hex text of the vault's storage key; key text and bytes are wiped
 * once the CSV call returns. export names its file by the dialog's extension rule and refuses to
 * replace a file without --force; import resolves duplicate cards through a CardImportRule chosen
 * by --duplicates or --overwrite. Both print JSON or text lines and return CliExitFileError when
 * some cards were left out, after naming them.
 */
#include "cli/clicommon.h"

#include "cards/card.h"
#include "cards/cardcsv.h"
#include "cards/cardimport.h"
#include "cards/cardstore.h"
#include "cards/cardsummary.h"
#include "cli/cardinput.h"
#include "cli/cliargs.h"
#include "cli/cliexit.h"
#include "cli/cliio.h"
#include "cli/clikeysource.h"
#include "cli/clivault.h"
#include "crypto/cryptobytes.h"
#include "otp/cardotp.h"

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

// The key text of encrypted CSV files: typed (--ask-key) or derived from the storage key.
int csvKeyText(CliContext& ctx, const QString& command, const CliVault& vault, bool ask, bool confirm, QString* keyText)
{
    // An empty typed key is refused as no key at all.
    if (ask) {
        if (!ctx.secrets.read(CliCommands::tr("CSV key: "), keyText) || keyText->isEmpty())
            return fail(ctx, CliCommands::tr("No decryption key provided: cannot decode encrypted CSV"), CliExitUsage);
        // The repeat prompt comes only when asked for and on a terminal, so a key piped in is read
        // once.
        if (confirm && ctx.secrets.interactive()) {
            QString repeat;
            const bool ok = ctx.secrets.read(CliCommands::tr("Repeat CSV key: "), &repeat);
            const bool same = ok && repeat == *keyText;
            wipeText(repeat);
            if (!same) {
                // On a mismatch the first key is wiped before the usage error returns.
                wipeText(*keyText);
                return usageError(ctx, command, CliCommands::tr("the keys do not match"));
            }
        }
        return CliExitOk;
    }
    // Each key byte becomes two hex digits, so an n-byte storage key gives a key text of 2n
    // characters.
    QByteArray key = vault.storageKey();
    QByteArray hex = key.toHex();
    *keyText = QString::fromLatin1(hex);
    wipeBytes(hex);
    wipeBytes(key);
    // An empty storage key gives empty hex text, reported as an internal error.
    return keyText->isEmpty() ? fail(ctx, CliCommands::tr("Internal error with storage key"), CliExitFileError)
                              : CliExitOk;
}

// The extension rule of the export dialog.
QString exportFileName(QString name, bool encrypt)
{
    // Examples: "x" becomes "x.csv.enc", "x.csv" becomes "x.csv.enc", "x.csv.enc.csv.enc" is cut
    // back to "x.csv.enc". The tests ignore case, so "X.CSV" gets ".enc" appended in lowercase.
    if (encrypt) {
        if (name.endsWith(QLatin1String(".csv.enc.csv.enc"), Qt::CaseInsensitive))
            name.chop(8);
        else if (!name.endsWith(QLatin1String(".csv.enc"), Qt::CaseInsensitive))
            name += name.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive) ? QStringLiteral(".enc")
                                                                              : QStringLiteral(".csv.enc");
    } else {
        // Examples: "x.csv.csv" becomes "x.csv", "x.txt" becomes "x.txt.csv".
        if (name.endsWith(QLatin1String(".csv.csv"), Qt::CaseInsensitive))
            name.chop(4);
        else if (!name.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive))
            name += QStringLiteral(".csv");
    }
    return name;
}

} // namespace

int CliCommands::exportCards(CliContext& ctx, const QStringList& args)
{
    const QString command = QStringLiteral("export");
    CliArgs parsed;
    int rc = parseOptions(ctx, command, args, optionSpec(1, 1, {"encrypt", "ask-key", "force"}, {"key-file", "card"}),
                          &parsed);
    if (rc != CliExitOk)
        return rc;
    const bool askKey = parsed.flag(QStringLiteral("ask-key"));
    // --ask-key together with --key-file or --card is a usage error.
    if (askKey && hasKeySource(parsed))
        return usageError(ctx, command, tr("--ask-key, --key-file and --card exclude each other"));
    // Giving any key option implies --encrypt.
    const bool encrypt = parsed.flag(QStringLiteral("encrypt")) || askKey || hasKeySource(parsed);
    const QString fileName = exportFileName(parsed.positional().at(0), encrypt);
    // The check uses the adjusted name and runs before the password is asked.
    if (!parsed.flag(QStringLiteral("force")) && QFileInfo::exists(fileName))
        return fail(ctx, tr("File %1 exists: use --force to replace it").arg(fileName), CliExitFileError);

    CliVault vault;
    rc = openVault(ctx, vault);
    if (rc != CliExitOk)
        return rc;
    QString keyText;
    if (encrypt) {
        // --card reads a card of this vault, so the key is read only after the vault is open; the
        // fallback path asks for a typed key twice.
        rc = hasKeySource(parsed) ? readCliKey(ctx, command, parsed, &vault, &keyText)
                                  : csvKeyText(ctx, command, vault, askKey, true, &keyText);
        if (rc != CliExitOk)
            return rc;
    }
    int exported = 0;
    const int result = exportCsv(fileName, vault.cards(), true, encrypt, keyText, exported);
    wipeText(keyText);
    switch (result) {
    case CsvExportOk:
        break;
    case CsvExportNoCards:
        return fail(ctx, tr("No cards to export"), CliExitNotFound);
    case CsvExportEncryptionFailed:
        return fail(ctx, tr("Unsuccessful encryption"), CliExitFileError);
    case CsvExportWriteFailed:
    case CsvExportCannotOpen:
        return fail(ctx, tr("Error writing file") + QLatin1Char(' ') + fileName, CliExitFileError);
    // Any result code not listed above is reported by its number.
    default:
        return fail(ctx, tr("Internal error ") + QString::number(result) + tr(" while exporting to CSV"),
                    CliExitFileError);
    }
    if (ctx.json)
        printJson(ctx, QJsonObject{{QStringLiteral("exported"), exported},
                                   {QStringLiteral("file"), fileName},
                                   {QStringLiteral("encrypted"), encrypt}});
    else
        ctx.out << QString::number(exported) + tr(" cards exported to ") + fileName << Qt::endl;
    // Cards whose files cannot be read were not exported: say which, and that less was done.
    if (!vault.unreadableIds().isEmpty()) {
        for (const QString& id : vault.unreadableIds())
            ctx.err << tr("Not exported: card file %1 cannot be read").arg(id) << '\n';
        return fail(ctx, tr("%n card(s) not exported", nullptr, vault.unreadableIds().size()), CliExitFileError);
    }
    return CliExitOk;
}

int CliCommands::importCards(CliContext& ctx, const QStringList& args)
{
    const QString command = QStringLiteral("import");
    CliArgs parsed;
    int rc = parseOptions(ctx, command, args,
                          optionSpec(1, 1, {"overwrite", "ask-key"}, {"duplicates", "key-file", "card"}), &parsed);
    if (rc != CliExitOk)
        return rc;
    if (parsed.flag(QStringLiteral("ask-key")) && hasKeySource(parsed))
        return usageError(ctx, command, tr("--ask-key, --key-file and --card exclude each other"));
    // Without --duplicates the mode is skip.
    const QString modeText =
        parsed.has(QStringLiteral("duplicates")) ? parsed.value(QStringLiteral("duplicates")) : QStringLiteral("skip");
    CardImportRule::Mode mode = CardImportRule::Skip;
    if (!CardImportRule::parseMode(modeText, &mode))
        return usageError(ctx, command, tr("--duplicates takes skip, rename (or keep) or overwrite"));
    // --overwrite alone equals --duplicates overwrite; with any other mode it is a usage error,
    // which names "rename" even when "keep" was typed.
    if (parsed.flag(QStringLiteral("overwrite"))) {
        if (parsed.has(QStringLiteral("duplicates")) && mode != CardImportRule::Overwrite)
            return usageError(ctx, command,
                              tr("--overwrite contradicts --duplicates %1")
                                  .arg(mode == CardImportRule::Rename ? QStringLiteral("rename") : modeText));
        mode = CardImportRule::Overwrite;
    }

    const QString fileName = parsed.positional().at(0);
    bool encrypted = false;
    // A nonzero result from isEncryptedCsv or a path that is not a regular file fails before the
    // password is asked.
    if (isEncryptedCsv(fileName, &encrypted) != 0 || !QFileInfo(fileName).isFile())
        return fail(ctx, tr("Unable to open CSV file ") + fileName, CliExitFileError);

    CliVault vault;
    rc = openVault(ctx, vault);
    if (rc != CliExitOk)
        return rc;
    QString keyText;
    if (encrypted) {
        // Import never asks for the key twice: confirm is false.
        rc = hasKeySource(parsed)
                 ? readCliKey(ctx, command, parsed, &vault, &keyText)
                 : csvKeyText(ctx, command, vault, parsed.flag(QStringLiteral("ask-key")), false, &keyText);
        if (rc != CliExitOk)
            return rc;
    }

    QVector<Card>& cards = vault.cards();
    CardImportRule rule(mode, vault.store(), cards);
    QByteArray key = vault.storageKey();
    int imported = 0;
    CsvImportReport report;
    const int result =
        importCsv(fileName, vault.folder(), keyText, cards, encrypted, key, imported, rule.resolver(), &report);
    wipeBytes(key);
    wipeText(keyText);

    // Rule outcomes are gathered before the result is checked, but used only when the import
    // succeeded; failed outcomes join the skipped list with their reason.
    QJsonArray skipped, renamed, overwritten;
    for (const CardImportRule::Outcome& o : rule.outcomes()) {
        QJsonObject entry{{QStringLiteral("description"), o.description},
                          {QStringLiteral("type"), o.typeId},
                          {QStringLiteral("typeCode"), typeCode(o.typeId)}};
        switch (o.kind) {
        case CardImportRule::Outcome::Renamed:
            entry.insert(QStringLiteral("renamedTo"), o.renamedTo);
            renamed.append(entry);
            break;
        case CardImportRule::Outcome::Overwritten:
            entry.insert(QStringLiteral("id"), o.id);
            overwritten.append(entry);
            break;
        case CardImportRule::Outcome::Skipped:
        case CardImportRule::Outcome::Failed:
            entry.insert(QStringLiteral("reason"), o.reason);
            skipped.append(entry);
            break;
        }
    }

    switch (result) {
    case CsvImportOk:
        break;
    case CsvImportNoKey:
        return fail(ctx, tr("No decryption key provided: cannot decode encrypted CSV"), CliExitUsage);
    case CsvImportCannotOpen:
        return fail(ctx, tr("Unable to open CSV file ") + fileName, CliExitFileError);
    case CsvImportBadSize:
        return fail(ctx, tr("CSV file too short. Check source format"), CliExitFileError);
    case CsvImportBadHeader:
        return fail(ctx, tr("Invalid CSV header. Check source format"), CliExitFileError);
    case CsvImportBadCellCount:
        return fail(ctx, tr("Wrong field count. Check source format"), CliExitFileError);
    case CsvImportBadCardCount:
        return fail(ctx, tr("Wrong card count. Check source format"), CliExitFileError);
    case CsvImportWrongKey:
        return fail(ctx, tr("Unsuccessful CSV decryption (wrong key?)"), CliExitFileError);
    case CsvImportHoldsNul:
        return fail(ctx, csvHoldsNulMessage(), CliExitFileError);
    default:
        // Codes at or above CsvImportCardError carry the card number as offset: CsvImportCardError
        // + 3 reports card no. 3.
        if (result >= CsvImportCardError)
            return fail(ctx,
                        tr("Error parsing card no.") + QString::number(result - CsvImportCardError) +
                            tr(": please check CSV content"),
                        CliExitFileError);
        return fail(ctx,
                    tr("Internal error ") + QString::number(result) + tr(" while importing from CSV file ") + fileName,
                    CliExitFileError);
    }

    // Cards the store refused (full disk, read-only folder) are named with the reason.
    for (const CsvSkippedCard& c : report.skipped) {
        skipped.append(QJsonObject{{QStringLiteral("description"), c.description},
                                   {QStringLiteral("type"), c.typeId},
                                   {QStringLiteral("typeCode"), typeCode(c.typeId)},
                                   {QStringLiteral("reason"), c.reason}});
    }
    // Cards the store refused and failures of the duplicate rule count together; any of them turns
    // a printed success into CliExitFileError.
    const int failures = report.failures + rule.failures();

    if (ctx.json) {
        printJson(ctx, QJsonObject{{QStringLiteral("imported"), imported},
                                   {QStringLiteral("skipped"), skipped},
                                   {QStringLiteral("renamed"), renamed},
                                   {QStringLiteral("overwritten"), overwritten}});
    } else {
        // Text mode prints the imported count, then one line per skipped, renamed and overwritten
        // card, in that order.
        ctx.out << QString::number(imported) + tr(" cards imported from CSV") << '\n';
        for (const QJsonValue& v : skipped) {
            const QJsonObject o = v.toObject();
            ctx.out << tr("Not imported: %1 (%2): %3")
                           .arg(printable(o.value(QStringLiteral("description")).toString()),
                                o.value(QStringLiteral("typeCode")).toString(),
                                printable(o.value(QStringLiteral("reason")).toString()))
                    << '\n';
        }
        for (const QJsonValue& v : renamed) {
            const QJsonObject o = v.toObject();
            ctx.out << tr("Renamed duplicate: %1 -> %2 (%3)")
                           .arg(printable(o.value(QStringLiteral("description")).toString()),
                                printable(o.value(QStringLiteral("renamedTo")).toString()),
                                o.value(QStringLiteral("typeCode")).toString())
                    << '\n';
        }
        for (const QJsonValue& v : overwritten) {
            const QJsonObject o = v.toObject();
            ctx.out << tr("Overwrote: %1 (%2) %3")
                           .arg(printable(o.value(QStringLiteral("description")).toString()),
                                o.value(QStringLiteral("typeCode")).toString(),
                                o.value(QStringLiteral("id")).toString())
                    << '\n';
        }
        ctx.out.flush();
    }
    if (failures > 0)
        return fail(ctx, tr("%n card(s) of the file could not be saved", nullptr, failures), CliExitFileError);
    return CliExitOk;
}
