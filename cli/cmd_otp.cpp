/*
 * Implements two command-line commands on one-time-password cards. otp makes a password from a
 * stored OTP card. import-code turns an authenticator code, given as text, as one input line or as
 * a QR image, into a new or updated card, or uses an existing one. Both commands parse their
 * options, resolve the time servers and open the vault, then build a CliOtpClock whose context
 * drives the OTP computation. Code text and passwords are wiped as soon as they are no longer
 * needed. Each outcome maps to a CliExit code, with output as plain text or as one JSON object
 * when ctx.json is set.
 */
#include "cli/clicommon.h"

#include "cards/card.h"
#include "cards/cardcsv.h"
#include "cards/cardstore.h"
#include "cards/cardsummary.h"
#include "cards/cardtype.h"
#include "cli/cardinput.h"
#include "cli/cliaccounts.h"
#include "cli/cliargs.h"
#include "cli/cliexit.h"
#include "cli/cliio.h"
#include "cli/clitime.h"
#include "cli/clivault.h"
#include "codes/codecheck.h"
#include "codes/codeimport.h"
#include "codes/codekind.h"
#include "codes/qrimage.h"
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

// Writes an OTP card whose counter moved on; a CliExit code.
int saveOtpCounter(CliContext& ctx, CliVault& vault, Card& card)
{
    // The card is already in the vault, so it is written as an update; the same flag is passed for
    // CardOperation::Update further down. Any nonzero result is reported as a file error.
    if (saveInVault(vault, card, true) != 0)
        return fail(ctx, CliCommands::tr("Internal error: could not update OTP counter"), CliExitFileError);
    return CliExitOk;
}

// The OTP card named by ref; a CliExit code, position on success.
int findOtpCard(CliContext& ctx, const QString& command, CliVault& vault, const QString& ref, int* position)
{
    QStringList candidates;
    // The first search looks only at OTP cards.
    if (vault.findCard(ref, CardType::kOtpTypeId, position, &candidates) == CliVault::NotFound) {
        int other = -1;
        // When no OTP card matches, a search over every type (0) finds out whether ref names a
        // card of another kind, so the user gets "not an OTP card" instead of a plain not-found.
        if (vault.findCard(ref, 0, &other, &candidates) != CliVault::NotFound)
            return usageError(ctx, command, CliCommands::tr("'%1' is not an OTP card").arg(printable(ref)));
    }
    // Runs the OTP-only search again through findCard, which reports its own errors and fills
    // position on success.
    return findCard(ctx, command, vault, ref, CardType::kOtpTypeId, position);
}

// Uses the code dialog's translation context, so the command line prints the dialog's translated
// wording.
QString refusedCodeText()
{
    return QCoreApplication::translate("SQCodeDialog", "Please copy/paste or drag&drop a valid SQCode/QRAuth");
}

// A refusal's own text, or the general one when it has none.
QString refusalText(const QString& message)
{
    return message.isEmpty() ? refusedCodeText() : message;
}

// The text of a code: the argument, the first input line ("-") or a QR image. A CliExit code.
int readCodeText(CliContext& ctx, const QString& command, const CliArgs& args, QString* text)
{
    // Without --qr the single positional argument is the code itself, unless it is "-".
    // importOtpCode makes sure that exactly one of the two sources is present.
    if (!args.has(QStringLiteral("qr"))) {
        if (args.positional().at(0) != QLatin1String("-")) {
            *text = args.positional().at(0);
            return CliExitOk;
        }
        // Read like a password: a key URI carries its secret in the clear.
        if (!ctx.secrets.read(CliCommands::tr("Code: "), text))
            return usageError(ctx, command, CliCommands::tr("no code given"));
        return CliExitOk;
    }
    const QString path = args.value(QStringLiteral("qr"));
    QString refusal;
    // Too-large and several-codes results carry their own refusal text. A file that is not an
    // image, and every other result including no code found, gets a message built here from the
    // path.
    switch (decodeQrFile(path, text, &refusal)) {
    case QrFileOk:
        return CliExitOk;
    case QrFileTooLarge:
    case QrFileSeveralCodes:
        return fail(ctx, refusal, CliExitFileError);
    case QrFileNotImage:
        return fail(ctx, CliCommands::tr("Cannot read the image file %1").arg(path), CliExitFileError);
    default:
        return fail(ctx, CliCommands::tr("No QR code found in %1").arg(path), CliExitFileError);
    }
}

// Gives the value of the JSON "operation" field. None, and any value the switch does not list,
// yields "none".
QString operationText(CardOperation operation)
{
    switch (operation) {
    case CardOperation::Add:
        return QStringLiteral("add");
    case CardOperation::Update:
        return QStringLiteral("update");
    case CardOperation::None:
        break;
    }
    return QStringLiteral("none");
}

} // namespace

int CliCommands::otp(CliContext& ctx, const QStringList& args)
{
    const QString command = QStringLiteral("otp");
    CliArgs parsed;
    // Takes exactly one positional argument, the card reference, plus the force and no-time-check
    // flags.
    int rc = parseOptions(ctx, command, args, optionSpec(1, 1, {"force", "no-time-check"}), &parsed);
    if (rc != CliExitOk)
        return rc;
    QString error;
    NtpServers servers;
    // The time servers are resolved before the vault is opened, so a bad server setting fails as a
    // usage error.
    if (!cliTimeServers(&servers, &error))
        return usageError(ctx, command, error);

    CliVault vault;
    rc = openVault(ctx, vault);
    if (rc != CliExitOk)
        return rc;
    int pos = -1;
    rc = findOtpCard(ctx, command, vault, parsed.positional().at(0), &pos);
    if (rc != CliExitOk)
        return rc;
    // Works on a copy. computeCardOTP advances the counter on this copy, and saveOtpCounter writes
    // it back.
    Card card = vault.cards().at(pos);

    CliOtpClock clock(servers, vault.folder(), settingsStore(ctx), parsed.flag(QStringLiteral("no-time-check")),
                      parsed.flag(QStringLiteral("force")), ctx.err);
    QString password;
    QString message;
    // CardOtpDeclined means the clock refused and has already printed its warning on stderr. Every
    // other non-OK result carries its text in message.
    const int generated = computeCardOTP(&card, true, clock.context(), &password, &message);
    if (generated == CardOtpDeclined)
        return CliExitFileError; // the warning is out already
    if (generated != CardOtpOk)
        return fail(ctx, message, CliExitFileError);

    // The advanced counter is on disk before the password is shown, so no run
    // can print a password that a later run prints again.
    rc = saveOtpCounter(ctx, vault, card);
    if (rc != CliExitOk) {
        // The password was made but never shown, so it is wiped before returning.
        wipeText(password);
        return rc;
    }
    // The code treats opr "00" as counter-based. That choice sets the JSON protocol, and the
    // "counter" field (oic) is added only for such cards.
    const bool counterBased = card.opr() == QLatin1String("00");
    if (ctx.json) {
        QJsonObject o{{QStringLiteral("id"), card.id()},
                      {QStringLiteral("description"), card.description()},
                      {QStringLiteral("protocol"), counterBased ? QStringLiteral("hotp") : QStringLiteral("totp")},
                      {QStringLiteral("otp"), password}};
        if (counterBased)
            o.insert(QStringLiteral("counter"), card.oic());
        printJson(ctx, o);
    } else {
        ctx.out << password << Qt::endl;
    }
    wipeText(password);
    return CliExitOk;
}

int CliCommands::importOtpCode(CliContext& ctx, const QStringList& args)
{
    const QString command = QStringLiteral("import-code");
    CliArgs parsed;
    int rc = parseOptions(ctx, command, args, optionSpec(0, 1, {"overwrite", "copy", "force", "no-time-check"}, {"qr"}),
                          &parsed);
    if (rc != CliExitOk)
        return rc;
    // Exactly one source is allowed. With both --qr and TEXT, true == true; with neither, false ==
    // false; either way the usage error fires.
    if (parsed.has(QStringLiteral("qr")) == !parsed.positional().isEmpty())
        return usageError(ctx, command, tr("give the code as TEXT, as - (first input line) or as --qr IMAGE"));
    const bool overwrite = parsed.flag(QStringLiteral("overwrite"));
    const bool copy = parsed.flag(QStringLiteral("copy"));
    // The answers the prompt below gives to an existing card are exclusive, so both flags together
    // are refused.
    if (overwrite && copy)
        return usageError(ctx, command, tr("--overwrite and --copy exclude each other"));
    QString error;
    NtpServers servers;
    if (!cliTimeServers(&servers, &error))
        return usageError(ctx, command, error);

    // Everything that needs no key is checked before the master password is asked.
    QString text;
    rc = readCodeText(ctx, command, parsed, &text);
    if (rc != CliExitOk)
        return rc;
    text = text.trimmed();
    // Trimmed text shorter than 6 characters is treated as no code without running detection.
    const CodeKind kind = text.size() < 6 ? CodeKind::None : detectCodeKind(text);
    if (kind == CodeKind::None || kind == CodeKind::Other) {
        wipeText(text);
        return fail(ctx, refusedCodeText(), CliExitUsage);
    }
    // Challenge codes are refused here: the command only imports.
    if (kind == CodeKind::Challenge) {
        wipeText(text);
        return usageError(ctx, command, tr("challenge codes are answered in the code dialog of the window"));
    }
    CodeCheck check;
    // Every kind except Enrollment is checked now, before the master password is asked. Enrollment
    // needs a password, so it is checked after the vault opens.
    if (kind != CodeKind::Enrollment) {
        check = checkCode(kind, text);
        if (check.failed) {
            wipeText(text);
            return fail(ctx, refusalText(check.message), CliExitUsage);
        }
    }

    CliVault vault;
    rc = openVault(ctx, vault);
    if (rc != CliExitOk) {
        wipeText(text);
        return rc;
    }
    // If no enrollment password can be read, the check runs with an empty one and checkCode
    // decides.
    if (kind == CodeKind::Enrollment) {
        QString password;
        if (!ctx.secrets.read(tr("Enrollment password: "), &password))
            password.clear();
        check = checkCode(kind, text, password);
        wipeText(password);
        if (check.failed) {
            wipeText(text);
            return fail(ctx, refusalText(check.message), CliExitUsage);
        }
    }
    // From here on only check carries the decoded code, so the raw text is wiped.
    wipeText(text);

    CliOtpClock clock(servers, vault.folder(), settingsStore(ctx), parsed.flag(QStringLiteral("no-time-check")),
                      parsed.flag(QStringLiteral("force")), ctx.err);
    // No question on a command line: the options give the answer, none is Abort.
    const ExistingCardPrompt prompt = [overwrite, copy](int) {
        if (overwrite)
            return ExistingCardChoice::Overwrite;
        if (copy)
            return ExistingCardChoice::CreateAnother;
        return ExistingCardChoice::Abort;
    };
    // Migration codes can hold several accounts and go to importExportedAccounts, whose return
    // value is the exit code.
    if (kind == CodeKind::Migration)
        return importExportedAccounts(ctx, vault, check, prompt, clock.context());
    const CodeImport result = importCode(kind, check, vault.cards(), prompt, clock.context());
    switch (result.result) {
    case ImportOk:
        break;
    case ImportAborted: {
        // existingIndex points into vault.cards() and names the card that blocked the import. The
        // message tells the user which flags resolve the clash.
        const Card& existing = vault.cards().at(result.existingIndex);
        return fail(ctx,
                    tr("OTP auth card already exists") +
                        QStringLiteral(": %1 (%2)\n").arg(printable(existing.description()), existing.id()) +
                        tr("Give --overwrite to replace it or --copy to create another one; kivo-cli otp %1 makes a "
                           "password with the existing card")
                            .arg(existing.id()),
                    CliExitUsage);
    }
    // No matching card is a not-found exit, a missing user field is a file error, and any other
    // refusal is a usage error.
    case ImportNoCard:
        return fail(ctx, result.message, CliExitNotFound);
    case ImportNoUserField:
        return fail(ctx, result.message, CliExitFileError);
    default:
        return fail(ctx, refusalText(result.message), CliExitUsage);
    }

    Card card = result.card;
    const OtpPage& page = result.page;
    // A new or changed card goes through the card form's save rules. The description is shortened
    // by cutDescription, must not be blank, and must be unique within its category. On an update
    // the card's own id is excluded from that check; on an add an empty id is passed.
    if (result.operation != CardOperation::None) {
        // The card form's save rules.
        const QString description = CardInput::cutDescription(card.description());
        if (description.trimmed().isEmpty())
            return usageError(ctx, command, tr("You must assign a card description before saving"));
        const bool update = result.operation == CardOperation::Update;
        if (vault.descriptionTaken(description, card.categoryId(), update ? card.id() : QString()))
            return usageError(ctx, command, tr("Description already assigned to another card of the same type"));
        card.setDescription(description);
        const int saved = saveInVault(vault, card, update);
        if (saved != 0)
            return fail(ctx, tr("Internal error ") + QString::number(saved) + tr(" from manageCard"), CliExitFileError);
    } else if (page.shown && card.opr() == QLatin1String("00")) {
        // The page moved the counter on; a window saves it with the card's next
        // save, which a command line run never has.
        rc = saveOtpCounter(ctx, vault, card);
        if (rc != CliExitOk)
            return rc;
    }

    // The page's message goes to stderr only when no page was shown. A shown page reports its
    // result through the password.
    if (!page.shown && !page.otpMessage.isEmpty())
        ctx.err << page.otpMessage << Qt::endl;
    if (ctx.json) {
        printJson(ctx, QJsonObject{{QStringLiteral("id"), card.id()},
                                   {QStringLiteral("description"), card.description()},
                                   {QStringLiteral("operation"), operationText(result.operation)},
                                   {QStringLiteral("title"), page.shown ? page.title : card.ede()},
                                   {QStringLiteral("userId"), card.uid()},
                                   {QStringLiteral("password"),
                                    page.shown ? QJsonValue(page.password) : QJsonValue(QJsonValue::Null)}});
    } else {
        QString done;
        switch (result.operation) {
        case CardOperation::Add:
            done = tr("Card added: %1");
            break;
        case CardOperation::Update:
            done = tr("Card updated: %1");
            break;
        case CardOperation::None:
            done = tr("Card used: %1");
            break;
        }
        ctx.out << done.arg(card.id()) << ' ' << printable(card.description()) << '\n';
        ctx.out << tr("UserID:") << ' ' << printable(card.uid()) << '\n';
        // The one-time password is printed only when a page was shown; in JSON it is null
        // otherwise.
        if (page.shown)
            ctx.out << tr("One-time password:") << ' ' << page.password << '\n';
        ctx.out.flush();
    }
    // Only a code used without saving anything has failed when no password results.
    return page.shown || result.operation != CardOperation::None ? CliExitOk : CliExitFileError;
}
