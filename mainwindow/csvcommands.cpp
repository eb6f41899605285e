/*
 * Runs the window's CSV export and import as a chain of modal dialogs: a key choice, then a file
 * choice, then the exportCsv or importCsv call, and finally one message box that reports the
 * outcome. Every dialog goes through run, so a caller can replace exec() through the context's
 * runDialog. Key text taken from a dialog is overwritten by wipe once the export or import call
 * returns, or when the flow stops before that call.
 */
#include "mainwindow/csvcommands.h"

#include "cards/card.h"
#include "cards/cardcsv.h"
#include "cards/cardimport.h"
#include "cards/cardstore.h"
#include "clipboard/ui/choosekeydialog.h"
#include "crypto/cryptobytes.h"
#include "ui/prompter.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QStandardPaths>

namespace {

void message(const CsvCommandContext& ctx, const QString& text)
{
    Prompter::instance()->message(ctx.parent, QStringLiteral("KIVO"), text);
}

int run(const CsvCommandContext& ctx, QDialog* dialog)
{
    // Callers compare the result with QDialog::Accepted whichever way the dialog was run.
    return ctx.runDialog ? ctx.runDialog(dialog) : dialog->exec();
}

QString chooseFile(const CsvCommandContext& ctx, bool save, const QString& title, const QString& filter)
{
    // The dialog starts in the user's documents folder.
    QFileDialog dialog(ctx.parent, title, QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation), filter);
    dialog.setObjectName(save ? QStringLiteral("exportFileDialog") : QStringLiteral("importFileDialog"));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // The name is fixed and the file replaced after the dialog; it asks nothing itself.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    if (run(ctx, &dialog) != QDialog::Accepted)
        return QString();
    const QStringList files = dialog.selectedFiles();
    // Cancel and an accepted dialog without a selection both give an empty string, which the
    // callers treat as no file chosen.
    return files.isEmpty() ? QString() : files.first();
}

void wipe(QString& s)
{
    // Overwrites the characters with NUL before releasing them.
    s.fill(QChar(0));
    s.clear();
}

} // namespace

// Examples with encrypt: "a.csv" gets ".enc" and becomes "a.csv.enc", "a" becomes "a.csv.enc", and
// "a.csv.enc.csv.enc" loses 8 characters to give "a.csv.enc". Without encrypt, "a.csv.csv" loses 4
// to give "a.csv", and "a.txt" becomes "a.txt.csv". The checks ignore case, so "A.CSV" keeps its
// own case.
QString CsvCommands::fixExportName(const QString& name, bool encrypt)
{
    QString n = name;
    if (encrypt) {
        if (n.endsWith(QLatin1String(".csv.enc.csv.enc"), Qt::CaseInsensitive))
            n.chop(8);
        else if (!n.endsWith(QLatin1String(".csv.enc"), Qt::CaseInsensitive))
            n += n.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive) ? QStringLiteral(".enc")
                                                                        : QStringLiteral(".csv.enc");
    } else {
        if (n.endsWith(QLatin1String(".csv.csv"), Qt::CaseInsensitive))
            n.chop(4);
        else if (!n.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive))
            n += QStringLiteral(".csv");
    }
    return n;
}

int CsvCommands::exportCards(CsvCommandContext& ctx)
{
    // A null card list counts as empty, so the function returns -1 before any dialog is shown.
    if (!ctx.cards || ctx.cards->isEmpty()) {
        message(ctx, tr("No cards to export"));
        return -1;
    }
    // The storage key must be exactly 32 bytes; any other size also stops the export before a
    // dialog appears.
    if (ctx.storageKey.size() != 32) {
        message(ctx, tr("Internal error with storage key"));
        return -1;
    }
    // Accepted: encrypt with the key; "Do not encrypt" or Cancel: a clear file.
    QString key;
    bool encrypt = false;
    {
        ChooseKeyDialog dialog(ctx.parent, QLatin1Char('E'), ctx.cards);
        if (run(ctx, &dialog) == QDialog::Accepted) {
            key = dialog.keyText();
            encrypt = true;
        }
        // The dialog's own copy of the key is cleared whichever button closed it, before the
        // dialog is destroyed at the end of the block.
        dialog.clearKey();
    }
    const QString chosen = chooseFile(ctx, true, tr("Choose destination file"),
                                      encrypt ? tr("Encrypted CSV Files (*.csv.enc)") : tr("CSV Files (*.csv)"));
    if (chosen.isEmpty()) {
        wipe(key);
        message(ctx, tr("No output file specified: cards not exported"));
        return -1;
    }
    // The file written may differ from the one picked; for example, "cards" becomes "cards.csv" or
    // "cards.csv.enc".
    const QString file = fixExportName(chosen, encrypt);
    int exported = 0;
    // exported receives the count shown in the success message, and the key is wiped before any
    // message is built.
    const int rc = exportCsv(file, *ctx.cards, true, encrypt, key, exported);
    wipe(key);
    switch (rc) {
    case CsvExportOk:
        message(ctx, QString::number(exported) + tr(" cards exported to ") + file);
        break;
    case CsvExportEncryptionFailed:
        message(ctx, tr("Unsuccessful encryption"));
        break;
    case CsvExportWriteFailed:
        message(ctx, tr("Error writing file"));
        break;
    default:
        message(ctx, tr("Internal error ") + QString::number(rc) + tr(" while exporting to CSV"));
        break;
    }
    return rc;
}

int CsvCommands::importCards(CsvCommandContext& ctx)
{
    // Every early exit returns 0, the number of cards saved, unlike export, which returns -1.
    if (!ctx.cards || ctx.storageKey.size() != 32) {
        message(ctx, tr("Internal error with storage key"));
        return 0;
    }
    const QString file = chooseFile(ctx, false, tr("Choose source CSV"), tr("CSV Files (*.csv *.csv.enc *.txt)"));
    if (file.isEmpty()) {
        message(ctx, tr("No input file specified: cards not imported"));
        return 0;
    }
    bool encrypted = false;
    // A nonzero result means the file could not be read; otherwise encrypted tells whether a key
    // is needed.
    if (isEncryptedCsv(file, &encrypted) != 0) {
        message(ctx, tr("Unable to open CSV file ") + file);
        return 0;
    }
    QString key;
    if (encrypted) {
        ChooseKeyDialog dialog(ctx.parent, QLatin1Char('D'), ctx.cards);
        if (run(ctx, &dialog) == QDialog::Accepted)
            key = dialog.keyText();
        dialog.clearKey();
        // Cancel and an empty key end the import alike, because no key is available to decode the
        // file.
        if (key.isEmpty()) {
            message(ctx, tr("No decryption key provided: cannot decode encrypted CSV"));
            return 0;
        }
    }

    CsvImportReport report;
    // Asked until the description is free; Cancel ("Skip card") leaves the card out.
    const CardImportRule::AskCallback rename = [&ctx](const Card& incoming, QString& newDescription) {
        QInputDialog dialog(ctx.parent);
        dialog.setObjectName(QStringLiteral("renameCardDialog"));
        dialog.setWindowTitle(tr("Card already exists. Rename, or cancel to skip import"));
        dialog.setLabelText(tr("New card description:\t\t\t\t\t\t"));
        dialog.setTextValue(newDescription.isEmpty() ? incoming.description() : newDescription);
        dialog.setCancelButtonText(tr("Skip card"));
        if (run(ctx, &dialog) != QDialog::Accepted)
            return false;
        // An empty answer keeps the old name, so the question comes again.
        newDescription = dialog.textValue().trimmed().isEmpty() ? incoming.description() : dialog.textValue();
        return true;
    };
    // The duplicate rule kivo-cli import uses too, here with the question.
    const CardStore store(ctx.dataFolder, ctx.storageKey);
    CardImportRule rule(CardImportRule::Ask, store, *ctx.cards, rename);
    int imported = 0;
    const int rc =
        importCsv(file, ctx.dataFolder, key, *ctx.cards, encrypted, ctx.storageKey, imported, rule.resolver(), &report);
    wipe(key);
    switch (rc) {
    case CsvImportOk: {
        QString text = QString::number(imported) + tr(" cards imported from CSV");
        // Name every card left out, and why, rather than only a count that is too small.
        const QStringList notImported = rule.notImportedLines() + report.lines();
        if (!notImported.isEmpty())
            text += QStringLiteral("\n\n") + tr("Not imported:") + QStringLiteral("\n") + notImported.join('\n');
        message(ctx, text);
        break;
    }
    case CsvImportHoldsNul:
        message(ctx, csvHoldsNulMessage());
        break;
    case CsvImportCannotOpen:
        message(ctx, tr("Unable to open CSV file ") + file);
        break;
    case CsvImportBadSize:
        message(ctx, tr("CSV file too short. Check source format"));
        break;
    case CsvImportBadHeader:
        message(ctx, tr("Invalid CSV header. Check source format"));
        break;
    case CsvImportBadCellCount:
        message(ctx, tr("Wrong field count. Check source format"));
        break;
    case CsvImportBadCardCount:
        message(ctx, tr("Wrong card count. Check source format"));
        break;
    case CsvImportWrongKey:
        message(ctx, tr("Unsuccessful CSV decryption (wrong key?)"));
        break;
    default:
        // Codes at or above CsvImportCardError carry the card number as an offset; for example,
        // CsvImportCardError + 3 is shown as card no.3.
        if (rc >= CsvImportCardError)
            message(ctx, tr("Error parsing card no.") + QString::number(rc - CsvImportCardError) +
                             tr(": please check CSV content"));
        else
            message(ctx, tr("Internal error ") + QString::number(rc) + tr(" while importing from CSV file ") + file);
        break;
    }
    // Cards saved before a later failure stay; the window shows them too.
    return imported;
}
