#include "cli/clicommands.h"

#include "cards/card.h"
#include "cards/cardcsv.h"
#include "cards/cardimport.h"
#include "cards/cardstore.h"
#include "cards/cardsummary.h"
#include "cards/cardtype.h"
#include "cli/cardinput.h"
#include "cli/cliargs.h"
#include "cli/cliexit.h"
#include "cli/cliio.h"
#include "cli/clitime.h"
#include "cli/clivault.h"
#include "codes/codecheck.h"
#include "codes/codeimport.h"
#include "codes/codekind.h"
#include "codes/qrimage.h"
#include "crypto/cryptobytes.h"
#include "crypto/keyhierarchy.h"
#include "crypto/randombytes.h"
#include "otp/cardotp.h"
#include "passwords/pwdstrength.h"
#include "settings/settings.h"
#include "vault/folderlock.h"
#include "vault/keyfiles.h"
#include "vault/vaultlocation.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPair>
#include <QTextStream>

#include <algorithm>
#include <initializer_list>

#ifndef KIVO_VERSION
#define KIVO_VERSION "1.11"
#endif

namespace {

// Entropy for new key material; only the first 1024 bytes enter it.
constexpr int kEntropyBytes = 1024;
const char* const kDateTimeFormat = "yyyy-MM-dd hh:mm:ss";

// One line on stderr for anything the user typed wrong.
int usageError(CliContext& ctx, const QString& command, const QString& text)
{
    ctx.err << "kivo-cli" << (command.isEmpty() ? QString() : QLatin1Char(' ') + command) << ": " << text << Qt::endl;
    return CliExitUsage;
}

int fail(CliContext& ctx, const QString& text, int code)
{
    ctx.err << text << Qt::endl;
    return code;
}

void printJson(CliContext& ctx, const QJsonObject& object)
{
    ctx.out << QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact)) << Qt::endl;
}

// Stored text shown on a terminal: control characters (tabs and line ends included,
// unless keepNewlines) are written as escapes so a card cannot drive the terminal
// or break the columns.
QString printable(const QString& text, bool keepNewlines = false)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const ushort u = c.unicode();
        if (u == '\n' && keepNewlines)
            out += c;
        else if (u == '\n')
            out += QLatin1String("\\n");
        else if (u == '\r')
            out += QLatin1String("\\r");
        else if (u == '\t')
            out += QLatin1String("\\t");
        else if (u < 0x20 || u == 0x7f || (u >= 0x80 && u < 0xa0))
            out += QStringLiteral("\\x%1").arg(u, 2, 16, QLatin1Char('0'));
        else
            out += c;
    }
    return out;
}

QString typeCode(int typeId)
{
    const CardType* t = CardType::byId(typeId);
    return t ? QString::fromLatin1(t->code) : QString();
}

QString typeText(int typeId)
{
    const CardType* t = CardType::byId(typeId);
    return t ? QString::fromLatin1(t->description) : QString();
}

QString dateText(const QDateTime& t)
{
    return t.isValid() ? t.toString(QLatin1String(kDateTimeFormat)) : QString();
}

QJsonObject cardHeaderJson(const Card& card)
{
    QJsonObject o;
    o.insert(QStringLiteral("id"), card.id());
    o.insert(QStringLiteral("description"), card.description());
    o.insert(QStringLiteral("type"), card.categoryId());
    o.insert(QStringLiteral("typeCode"), typeCode(card.categoryId()));
    o.insert(QStringLiteral("tags"), QJsonArray::fromStringList(card.tagList()));
    o.insert(QStringLiteral("lastUpdate"), dateText(card.lastUpdate()));
    return o;
}

// The card list order of the window: description ignoring case, then exact.
void sortByDescription(QVector<const Card*>& cards)
{
    std::stable_sort(cards.begin(), cards.end(), [](const Card* a, const Card* b) {
        const int c = a->description().compare(b->description(), Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a->description() < b->description();
    });
}

void printCardList(CliContext& ctx, QVector<const Card*> cards)
{
    sortByDescription(cards);
    if (ctx.json) {
        QJsonArray list;
        for (const Card* c : cards)
            list.append(cardHeaderJson(*c));
        printJson(ctx, QJsonObject{{QStringLiteral("cards"), list}});
        return;
    }
    for (const Card* c : cards) {
        ctx.out << c->id() << '\t' << typeCode(c->categoryId()) << '\t' << printable(c->description()) << '\t'
                << printable(c->tags()) << '\n';
    }
    ctx.out.flush();
}

// A card type option (--type): 0 when absent, -1 when invalid.
int typeOption(const CliArgs& args)
{
    if (!args.has(QStringLiteral("type")))
        return 0;
    return CardInput::parseCardType(args.value(QStringLiteral("type")));
}

QString badTypeText(const QString& text)
{
    return CliCommands::tr("unknown card type '%1' (use 1-17 or a code such as WEB)").arg(text);
}

using OptionNames = std::initializer_list<const char*>;

QStringList optionNames(OptionNames names)
{
    QStringList list;
    for (const char* name : names)
        list.append(QLatin1String(name));
    return list;
}

// A command's option spec: the positional count, then flags, single values and repeatable lists.
CliArgs::Spec optionSpec(int minPositional, int maxPositional, OptionNames flags = {}, OptionNames values = {},
                         OptionNames lists = {})
{
    CliArgs::Spec spec;
    spec.flags = optionNames(flags);
    spec.values = optionNames(values);
    spec.lists = optionNames(lists);
    spec.minPositional = minPositional;
    spec.maxPositional = maxPositional;
    return spec;
}

// Parses a command's options and, when typeId is given, its --type option; a CliExit
// code, with the usage line written on error.
int parseOptions(CliContext& ctx, const QString& command, const QStringList& args, const CliArgs::Spec& spec,
                 CliArgs* parsed, int* typeId = nullptr)
{
    QString error;
    if (!parsed->parse(args, spec, &error))
        return usageError(ctx, command, error);
    if (typeId) {
        *typeId = typeOption(*parsed);
        if (*typeId < 0)
            return usageError(ctx, command, badTypeText(parsed->value(QStringLiteral("type"))));
    }
    return CliExitOk;
}

// Unlocks the vault and loads its cards; a CliExit code.
int openVault(CliContext& ctx, CliVault& vault)
{
    const int rc = vault.unlock(ctx.secrets, ctx.err, CliCommands::tr("Master password: "));
    if (rc != CliExitOk)
        return rc;
    return vault.loadCards(ctx.err);
}

// Finds the card named by ref; a CliExit code, position on success.
int findCard(CliContext& ctx, const QString& command, CliVault& vault, const QString& ref, int typeId, int* position)
{
    QStringList candidates;
    switch (vault.findCard(ref, typeId, position, &candidates)) {
    case CliVault::Found:
        return CliExitOk;
    case CliVault::Ambiguous:
        return usageError(ctx, command,
                          CliCommands::tr("'%1' matches %2 cards; give the id (%3) or --type")
                              .arg(printable(ref))
                              .arg(candidates.size())
                              .arg(candidates.join(QStringLiteral(", "))));
    case CliVault::NotFound:
        break;
    }
    return fail(ctx, CliCommands::tr("No card matches '%1'").arg(printable(ref)), CliExitNotFound);
}

// Unlocks the vault and finds the card named by ref; a CliExit code, position on success.
int openCard(CliContext& ctx, const QString& command, CliVault& vault, const QString& ref, int typeId, int* position)
{
    const int rc = openVault(ctx, vault);
    if (rc != CliExitOk)
        return rc;
    return findCard(ctx, command, vault, ref, typeId, position);
}

// Saves a card under the vault's storage key; saveCard's result.
[[nodiscard]] int saveInVault(CliVault& vault, Card& card, bool update, QString* error = nullptr)
{
    return vault.store().save(card, update ? CardSaveUpdate : CardSaveNew, error);
}

// The end of add and edit: saves the card, then prints its id (its header in JSON). A CliExit code.
int saveAndPrintCard(CliContext& ctx, CliVault& vault, Card& card, bool update)
{
    QString error;
    if (saveInVault(vault, card, update, &error) != 0)
        return fail(ctx, error.isEmpty() ? CliCommands::tr("Internal error: could not save card") : error,
                    CliExitFileError);
    if (ctx.json)
        printJson(ctx, cardHeaderJson(card));
    else
        ctx.out << card.id() << Qt::endl;
    return CliExitOk;
}

// Writes an OTP card whose counter moved on; a CliExit code.
int saveOtpCounter(CliContext& ctx, CliVault& vault, Card& card)
{
    if (saveInVault(vault, card, true) != 0)
        return fail(ctx, CliCommands::tr("Internal error: could not update OTP counter"), CliExitFileError);
    return CliExitOk;
}

// Writes the settings under new key material, which is wiped; a CliExit code. failure holds %1
// for the settings' own error text.
int saveSettingsUnder(CliContext& ctx, CryptoObjects& objects, const QString& failure)
{
    Settings settings(objects.dbkContent, objects.masterKey);
    objects.wipe();
    const int loaded = settings.load();
    if (loaded != Settings::Loaded && loaded != Settings::DefaultsSaved)
        return fail(ctx, failure.arg(settings.lastError()), CliExitFileError);
    return CliExitOk;
}

// Reads a new password: twice when a person types, else one line. A CliExit code.
int readNewPassword(CliContext& ctx, const QString& command, QString* password)
{
    if (!ctx.secrets.read(CliCommands::tr("New master password: "), password))
        return usageError(ctx, command, CliCommands::tr("no new master password given"));
    if (ctx.secrets.interactive()) {
        QString repeat;
        const bool ok = ctx.secrets.read(CliCommands::tr("Repeat master password: "), &repeat);
        const bool same = ok && repeat == *password;
        wipeText(repeat);
        if (!same) {
            wipeText(*password);
            return usageError(ctx, command, CliCommands::tr("Warning: passwords do not match"));
        }
    }
    return CliExitOk;
}

void warnIfWeak(CliContext& ctx, const QString& password)
{
    if (PwdStrength::evaluate(password, nullptr) < 2)
        ctx.err << CliCommands::tr("Warning: weak password; we recommend a longer one mixing letters, digits and "
                                   "symbols")
                << Qt::endl;
}

// The key text of encrypted CSV files: typed (--ask-key) or derived from the storage key.
int csvKeyText(CliContext& ctx, const QString& command, const CliVault& vault, bool ask, bool confirm, QString* keyText)
{
    if (ask) {
        if (!ctx.secrets.read(CliCommands::tr("CSV key: "), keyText) || keyText->isEmpty())
            return fail(ctx, CliCommands::tr("No decryption key provided: cannot decode encrypted CSV"), CliExitUsage);
        if (confirm && ctx.secrets.interactive()) {
            QString repeat;
            const bool ok = ctx.secrets.read(CliCommands::tr("Repeat CSV key: "), &repeat);
            const bool same = ok && repeat == *keyText;
            wipeText(repeat);
            if (!same) {
                wipeText(*keyText);
                return usageError(ctx, command, CliCommands::tr("the keys do not match"));
            }
        }
        return CliExitOk;
    }
    QByteArray key = vault.storageKey();
    QByteArray hex = key.toHex();
    *keyText = QString::fromLatin1(hex);
    wipeBytes(hex);
    wipeBytes(key);
    return keyText->isEmpty() ? fail(ctx, CliCommands::tr("Internal error with storage key"), CliExitFileError)
                              : CliExitOk;
}

// The extension rule of the export dialog.
QString exportFileName(QString name, bool encrypt)
{
    if (encrypt) {
        if (name.endsWith(QLatin1String(".csv.enc.csv.enc"), Qt::CaseInsensitive))
            name.chop(8);
        else if (!name.endsWith(QLatin1String(".csv.enc"), Qt::CaseInsensitive))
            name += name.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive) ? QStringLiteral(".enc")
                                                                              : QStringLiteral(".csv.enc");
    } else {
        if (name.endsWith(QLatin1String(".csv.csv"), Qt::CaseInsensitive))
            name.chop(4);
        else if (!name.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive))
            name += QStringLiteral(".csv");
    }
    return name;
}

// Applies --field and --tags to a card; a CliExit code.
int applyEdits(CliContext& ctx, const QString& command, Card& card, const CliArgs& args)
{
    for (const QString& assignment : args.values(QStringLiteral("field"))) {
        QString label, value, error;
        if (!CardInput::parseFieldAssignment(assignment, &label, &value))
            return usageError(ctx, command, CliCommands::tr("--field needs LABEL=VALUE, got '%1'").arg(assignment));
        if (CardInput::setField(card, label, value, &error) != 0)
            return usageError(ctx, command, error);
    }
    if (args.has(QStringLiteral("tags"))) {
        const QString tags = args.value(QStringLiteral("tags"));
        if (!CardInput::tagsAllowed(tags))
            return usageError(ctx, command, CliCommands::tr("Non-alphanumeric chars not allowed"));
        card.setTags(normalizeTags(tags));
    }
    return CliExitOk;
}

// The OTP card named by ref; a CliExit code, position on success.
int findOtpCard(CliContext& ctx, const QString& command, CliVault& vault, const QString& ref, int* position)
{
    QStringList candidates;
    if (vault.findCard(ref, CardType::kOtpTypeId, position, &candidates) == CliVault::NotFound) {
        int other = -1;
        if (vault.findCard(ref, 0, &other, &candidates) != CliVault::NotFound)
            return usageError(ctx, command, CliCommands::tr("'%1' is not an OTP card").arg(printable(ref)));
    }
    return findCard(ctx, command, vault, ref, CardType::kOtpTypeId, position);
}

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
    switch (decodeQrFile(path, text, &refusal)) {
    case QrFileOk:
        return CliExitOk;
    case QrFileTooLarge:
        return fail(ctx, refusal, CliExitFileError);
    case QrFileNotImage:
        return fail(ctx, CliCommands::tr("Cannot read the image file %1").arg(path), CliExitFileError);
    default:
        return fail(ctx, CliCommands::tr("No QR code found in %1").arg(path), CliExitFileError);
    }
}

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

const QVector<CliCommand>& CliCommands::table()
{
    static const QVector<CliCommand> commands{
        {"init", "", QT_TR_NOOP("create a new vault (the master password is read twice, or from the first line)"),
         &CliCommands::init},
        {"ls", "[--type TYPE] [--tag TAG]", QT_TR_NOOP("list the cards"), &CliCommands::list},
        {"show", "ID|DESCRIPTION [--type TYPE] [--reveal]", QT_TR_NOOP("show one card, masked unless --reveal"),
         &CliCommands::show},
        {"search", "TEXT", QT_TR_NOOP("list the cards whose description, contents or tags hold TEXT"),
         &CliCommands::search},
        {"add", "TYPE DESCRIPTION [--field LABEL=VALUE]... [--tags TAGS]", QT_TR_NOOP("add a card"), &CliCommands::add},
        {"edit", "ID|DESCRIPTION [--type TYPE] [--field LABEL=VALUE]... [--tags TAGS] [--description TEXT]",
         QT_TR_NOOP("change a card"), &CliCommands::edit},
        {"rm", "ID|DESCRIPTION [--type TYPE]", QT_TR_NOOP("delete a card"), &CliCommands::remove},
        {"export", "FILE [--encrypt] [--ask-key] [--force]", QT_TR_NOOP("write the cards to a CSV file"),
         &CliCommands::exportCards},
        {"import", "FILE [--duplicates skip|rename|overwrite] [--overwrite] [--ask-key]",
         QT_TR_NOOP("add the cards of a CSV file"), &CliCommands::importCards},
        {"passwd", "", QT_TR_NOOP("change the master password (old and new, or the first two lines)"),
         &CliCommands::passwd},
        {"otp", "ID|DESCRIPTION [--no-time-check] [--force]",
         QT_TR_NOOP("print the next one-time password of an OTP card; a counter-based card moves on by one"),
         &CliCommands::otp},
        {"import-code", "TEXT|-|--qr IMAGE [--overwrite|--copy] [--no-time-check] [--force]",
         QT_TR_NOOP("create or update an OTP card from an otpauth:// URI or an SQ enrollment code, or use an SQ "
                    "authentication code; print the user id and one-time password"),
         &CliCommands::importOtpCode},
        {"help", "", QT_TR_NOOP("show this help"), &CliCommands::help},
    };
    return commands;
}

const CliCommand* CliCommands::find(const QString& name)
{
    for (const CliCommand& c : table()) {
        if (name == QLatin1String(c.name))
            return &c;
    }
    return nullptr;
}

void CliCommands::printUsage(QTextStream& s)
{
    s << tr("Usage: kivo-cli [--data-dir DIR] [--json] COMMAND [ARGS...]") << '\n'
      << tr("Passwords are read from the terminal without echo, or line by line from standard input.") << '\n'
      << tr("TYPE is 1-17 or a type code (WEB, MAIL, CC, BANK, ...). Exit codes: 0 done, 1 usage, "
            "2 wrong password, 3 not found, 4 file or format error.")
      << '\n'
      << tr("A card is named by its id or its exact description; a description that several cards share "
            "is refused (exit 1): give the id or --type.")
      << '\n'
      << tr("Time-based passwords: when the clock was last confirmed by a time server more than 7 days ago, "
            "it is checked again (not with --no-time-check); if that fails the warning goes to stderr and no "
            "password is made (exit 4) unless --force is given.")
      << '\n'
      << tr("import-code: '-' reads the code from the first input line, before the master password; an "
            "enrollment password is read after the master password. A URI that matches an existing card is "
            "refused (exit 1) unless --overwrite replaces that card or --copy adds another one.")
      << "\n\n"
      << tr("Commands:") << '\n';
    for (const CliCommand& c : table()) {
        s << "  " << c.name;
        if (*c.synopsis)
            s << ' ' << c.synopsis;
        s << "\n      " << tr(c.summary) << '\n';
    }
    s.flush();
}

int CliCommands::run(const QStringList& arguments, QTextStream& out, QTextStream& err, SecretSource& secrets)
{
    CliContext ctx{out, err, secrets, false};
    int i = 0;
    for (; i < arguments.size(); ++i) {
        const QString& a = arguments.at(i);
        if (a == QLatin1String("--json")) {
            ctx.json = true;
        } else if (a == QLatin1String("--data-dir") || a.startsWith(QLatin1String("--data-dir="))) {
            QString dir;
            if (a.contains(QLatin1Char('=')))
                dir = a.mid(a.indexOf(QLatin1Char('=')) + 1);
            else if (i + 1 < arguments.size())
                dir = arguments.at(++i);
            if (dir.isEmpty())
                return usageError(ctx, QString(), tr("--data-dir needs a folder"));
            setDataFolderOverride(dir);
        } else if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
            printUsage(out);
            return CliExitOk;
        } else if (a == QLatin1String("--version")) {
            out << "kivo-cli " << KIVO_VERSION << Qt::endl;
            return CliExitOk;
        } else if (a.startsWith(QLatin1Char('-'))) {
            return usageError(ctx, QString(), tr("unknown option %1 (try kivo-cli --help)").arg(a));
        } else {
            break;
        }
    }
    if (i >= arguments.size())
        return usageError(ctx, QString(), tr("missing command (try kivo-cli --help)"));
    const CliCommand* command = find(arguments.at(i));
    if (!command)
        return usageError(ctx, QString(),
                          tr("unknown command '%1' (try kivo-cli --help)").arg(printable(arguments.at(i))));
    return command->run(ctx, arguments.mid(i + 1));
}

int CliCommands::help(CliContext& ctx, const QStringList& args)
{
    Q_UNUSED(args);
    printUsage(ctx.out);
    return CliExitOk;
}

int CliCommands::init(CliContext& ctx, const QStringList& args)
{
    const QString command = QStringLiteral("init");
    CliArgs parsed;
    int rc = parseOptions(ctx, command, args, optionSpec(0, 0), &parsed);
    if (rc != CliExitOk)
        return rc;

    CliVault vault;
    if (vault.anyKeyFilePresent())
        return fail(ctx, tr("A vault already exists in %1").arg(vault.folder()), CliExitFileError);

    QString password;
    rc = readNewPassword(ctx, command, &password);
    if (rc != CliExitOk)
        return rc;
    warnIfWeak(ctx, password);

    QByteArray entropy = randomBytes(kEntropyBytes);
    if (entropy.size() != kEntropyBytes) {
        wipeText(password);
        wipeBytes(entropy);
        return fail(ctx, tr("Internal error generating crypto objects"), CliExitFileError);
    }
    CryptoObjects objects;
    const int created = createCryptoObjects(entropy, password, &objects);
    wipeBytes(entropy);
    wipeText(password);
    if (created == 1) {
        objects.wipe();
        return usageError(ctx, command, tr("the master password must have 4 to 256 characters"));
    }
    if (created != 0) {
        objects.wipe();
        return fail(ctx, tr("Internal error generating crypto objects"), CliExitFileError);
    }

    const QString folder = vault.folder();
    if (!QDir().mkpath(folder)) {
        objects.wipe();
        return fail(ctx, tr("Error: could not create data folder"), CliExitFileError);
    }
    FolderLock lock(folder);
    if (lock.acquire() == FolderLock::Busy) {
        objects.wipe();
        return fail(ctx, tr("Error: the vault is in use by %1").arg(lock.holder()), CliExitFileError);
    }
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
    rc = saveSettingsUnder(ctx, objects, tr("Vault created, but the settings were not saved: %1"));
    if (rc != CliExitOk)
        return rc;

    if (ctx.json)
        printJson(ctx, QJsonObject{{QStringLiteral("dataFolder"), folder}});
    else
        ctx.out << tr("Vault created in %1").arg(folder) << Qt::endl;
    return CliExitOk;
}

int CliCommands::list(CliContext& ctx, const QStringList& args)
{
    const QString command = QStringLiteral("ls");
    CliArgs parsed;
    int typeId = 0;
    int rc = parseOptions(ctx, command, args, optionSpec(0, 0, {}, {"type", "tag"}), &parsed, &typeId);
    if (rc != CliExitOk)
        return rc;
    const QString tag = parsed.value(QStringLiteral("tag")).simplified().toLower();

    CliVault vault;
    rc = openVault(ctx, vault);
    if (rc != CliExitOk)
        return rc;
    QVector<const Card*> shown;
    for (const Card& c : vault.cards()) {
        if (typeId > 0 && c.categoryId() != typeId)
            continue;
        if (!tag.isEmpty() && !c.tagList().contains(tag))
            continue;
        shown.append(&c);
    }
    printCardList(ctx, shown);
    return CliExitOk;
}

int CliCommands::search(CliContext& ctx, const QStringList& args)
{
    const QString command = QStringLiteral("search");
    CliArgs parsed;
    int rc = parseOptions(ctx, command, args, optionSpec(1, 1), &parsed);
    if (rc != CliExitOk)
        return rc;

    CliVault vault;
    rc = openVault(ctx, vault);
    if (rc != CliExitOk)
        return rc;
    // The window's search: the summaries keep the search text encrypted.
    QByteArray key = vault.storageKey();
    QVector<CardSummary> summaries;
    summaries.reserve(vault.cards().size());
    for (const Card& c : vault.cards())
        summaries.append(CardSummary(c, key));
    const QVector<int> hits = searchSummaries(summaries, parsed.positional().at(0), key);
    wipeBytes(key);
    QVector<const Card*> shown;
    for (int i : hits)
        shown.append(&vault.cards().at(i));
    printCardList(ctx, shown);
    return CliExitOk;
}

int CliCommands::show(CliContext& ctx, const QStringList& args)
{
    const QString command = QStringLiteral("show");
    CliArgs parsed;
    int typeId = 0;
    int rc = parseOptions(ctx, command, args, optionSpec(1, 1, {"reveal"}, {"type"}), &parsed, &typeId);
    if (rc != CliExitOk)
        return rc;
    const bool reveal = parsed.flag(QStringLiteral("reveal"));

    CliVault vault;
    int pos = -1;
    rc = openCard(ctx, command, vault, parsed.positional().at(0), typeId, &pos);
    if (rc != CliExitOk)
        return rc;
    const Card& card = vault.cards().at(pos);

    struct Shown
    {
        QString label;
        QString value;
        bool masked;
    };
    QVector<Shown> fields;
    for (const CardField& f : card.fields()) {
        QString value = f.content();
        if (!reveal)
            f.maskText(value);
        fields.append(Shown{f.label(), value, value != f.content()});
    }

    if (ctx.json) {
        QJsonObject o = cardHeaderJson(card);
        o.insert(QStringLiteral("typeText"), card.typeText().isEmpty() ? typeText(card.categoryId()) : card.typeText());
        o.insert(QStringLiteral("syncStatus"), QString(card.syncStatus().toUpper()));
        QJsonArray list;
        for (int i = 0; i < fields.size(); ++i) {
            const CardField& f = card.fields().at(i);
            list.append(QJsonObject{{QStringLiteral("label"), fields.at(i).label},
                                    {QStringLiteral("internalLabel"), f.internalLabel()},
                                    {QStringLiteral("value"), fields.at(i).value},
                                    {QStringLiteral("masked"), fields.at(i).masked}});
        }
        o.insert(QStringLiteral("fields"), list);
        printJson(ctx, o);
        return CliExitOk;
    }

    QVector<QPair<QString, QString>> rows{
        {tr("ID"), card.id()},
        {tr("Description"), printable(card.description())},
        {tr("Type"), QStringLiteral("%1 %2 (%3)")
                         .arg(card.categoryId())
                         .arg(typeCode(card.categoryId()), typeText(card.categoryId()))},
        {tr("Tags"), printable(card.tags())},
        {tr("Last update"), dateText(card.lastUpdate())},
    };
    for (const Shown& f : fields)
        rows.append({printable(f.label), printable(f.value, true)});
    int width = 0;
    for (const auto& r : rows)
        width = std::max(width, r.first.size() + 1);
    for (const auto& r : rows) {
        // Continuation lines of a multi-line note line up under the first.
        QString value = r.second;
        value.replace(QLatin1Char('\n'), QLatin1Char('\n') + QString(width + 1, QLatin1Char(' ')));
        ctx.out << (r.first + QLatin1Char(':')).leftJustified(width) << ' ' << value << '\n';
    }
    ctx.out.flush();
    return CliExitOk;
}

int CliCommands::add(CliContext& ctx, const QStringList& args)
{
    const QString command = QStringLiteral("add");
    CliArgs parsed;
    int rc = parseOptions(ctx, command, args, optionSpec(2, 2, {}, {"tags"}, {"field"}), &parsed);
    if (rc != CliExitOk)
        return rc;
    const int typeId = CardInput::parseCardType(parsed.positional().at(0));
    if (typeId < 0)
        return usageError(ctx, command, badTypeText(parsed.positional().at(0)));
    const QString description = CardInput::cutDescription(parsed.positional().at(1));
    if (description.trimmed().isEmpty())
        return usageError(ctx, command, tr("You must assign a card description before saving"));

    // Everything that needs no key is checked before the password is asked.
    Card card(typeId);
    card.setDescription(description);
    rc = applyEdits(ctx, command, card, parsed);
    if (rc != CliExitOk)
        return rc;

    CliVault vault;
    rc = openVault(ctx, vault);
    if (rc != CliExitOk)
        return rc;
    if (vault.descriptionTaken(description, typeId, QString()))
        return usageError(ctx, command, tr("Description already assigned to another card of the same type"));
    return saveAndPrintCard(ctx, vault, card, false);
}

int CliCommands::edit(CliContext& ctx, const QStringList& args)
{
    const QString command = QStringLiteral("edit");
    CliArgs parsed;
    int typeId = 0;
    int rc = parseOptions(ctx, command, args, optionSpec(1, 1, {}, {"tags", "description", "type"}, {"field"}), &parsed,
                          &typeId);
    if (rc != CliExitOk)
        return rc;
    const bool newDescription = parsed.has(QStringLiteral("description"));
    if (!newDescription && !parsed.has(QStringLiteral("tags")) && parsed.values(QStringLiteral("field")).isEmpty())
        return usageError(ctx, command, tr("nothing to change: give --field, --tags or --description"));
    const QString description = CardInput::cutDescription(parsed.value(QStringLiteral("description")));
    if (newDescription && description.trimmed().isEmpty())
        return usageError(ctx, command, tr("You must assign a card description before saving"));

    CliVault vault;
    int pos = -1;
    rc = openCard(ctx, command, vault, parsed.positional().at(0), typeId, &pos);
    if (rc != CliExitOk)
        return rc;
    Card card = vault.cards().at(pos);
    if (newDescription) {
        if (vault.descriptionTaken(description, card.categoryId(), card.id()))
            return usageError(ctx, command, tr("Description already assigned to another card of the same type"));
        card.setDescription(description);
    }
    rc = applyEdits(ctx, command, card, parsed);
    if (rc != CliExitOk)
        return rc;
    return saveAndPrintCard(ctx, vault, card, true);
}

int CliCommands::remove(CliContext& ctx, const QStringList& args)
{
    const QString command = QStringLiteral("rm");
    CliArgs parsed;
    int typeId = 0;
    int rc = parseOptions(ctx, command, args, optionSpec(1, 1, {}, {"type"}), &parsed, &typeId);
    if (rc != CliExitOk)
        return rc;

    CliVault vault;
    int pos = -1;
    rc = openCard(ctx, command, vault, parsed.positional().at(0), typeId, &pos);
    if (rc != CliExitOk)
        return rc;
    Card card = vault.cards().at(pos);
    // Soft delete, so a card that takes part in sync leaves its tombstone.
    const bool deleted = vault.store().remove(card, CardDeleteSoft);
    if (!deleted)
        return fail(ctx, tr("Unable to delete card ") + card.id(), CliExitFileError);
    if (ctx.json)
        printJson(ctx, QJsonObject{{QStringLiteral("id"), card.id()}, {QStringLiteral("deleted"), true}});
    else
        ctx.out << card.id() << Qt::endl;
    return CliExitOk;
}

int CliCommands::exportCards(CliContext& ctx, const QStringList& args)
{
    const QString command = QStringLiteral("export");
    CliArgs parsed;
    int rc = parseOptions(ctx, command, args, optionSpec(1, 1, {"encrypt", "ask-key", "force"}), &parsed);
    if (rc != CliExitOk)
        return rc;
    const bool askKey = parsed.flag(QStringLiteral("ask-key"));
    const bool encrypt = parsed.flag(QStringLiteral("encrypt")) || askKey;
    const QString fileName = exportFileName(parsed.positional().at(0), encrypt);
    if (!parsed.flag(QStringLiteral("force")) && QFileInfo::exists(fileName))
        return fail(ctx, tr("File %1 exists: use --force to replace it").arg(fileName), CliExitFileError);

    CliVault vault;
    rc = openVault(ctx, vault);
    if (rc != CliExitOk)
        return rc;
    QString keyText;
    if (encrypt) {
        rc = csvKeyText(ctx, command, vault, askKey, true, &keyText);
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
    return CliExitOk;
}

int CliCommands::importCards(CliContext& ctx, const QStringList& args)
{
    const QString command = QStringLiteral("import");
    CliArgs parsed;
    int rc = parseOptions(ctx, command, args, optionSpec(1, 1, {"overwrite", "ask-key"}, {"duplicates"}), &parsed);
    if (rc != CliExitOk)
        return rc;
    const QString modeText =
        parsed.has(QStringLiteral("duplicates")) ? parsed.value(QStringLiteral("duplicates")) : QStringLiteral("skip");
    CardImportRule::Mode mode = CardImportRule::Skip;
    if (!CardImportRule::parseMode(modeText, &mode))
        return usageError(ctx, command, tr("--duplicates takes skip, rename (or keep) or overwrite"));
    if (parsed.flag(QStringLiteral("overwrite"))) {
        if (parsed.has(QStringLiteral("duplicates")) && mode != CardImportRule::Overwrite)
            return usageError(ctx, command,
                              tr("--overwrite contradicts --duplicates %1")
                                  .arg(mode == CardImportRule::Rename ? QStringLiteral("rename") : modeText));
        mode = CardImportRule::Overwrite;
    }

    const QString fileName = parsed.positional().at(0);
    bool encrypted = false;
    if (isEncryptedCsv(fileName, &encrypted) != 0 || !QFileInfo(fileName).isFile())
        return fail(ctx, tr("Unable to open CSV file ") + fileName, CliExitFileError);

    CliVault vault;
    rc = openVault(ctx, vault);
    if (rc != CliExitOk)
        return rc;
    QString keyText;
    if (encrypted) {
        rc = csvKeyText(ctx, command, vault, parsed.flag(QStringLiteral("ask-key")), false, &keyText);
        if (rc != CliExitOk)
            return rc;
    }

    QVector<Card>& cards = vault.cards();
    CardImportRule rule(mode, vault.store(), cards);
    QByteArray key = vault.storageKey();
    int imported = 0;
    const int result = importCsv(fileName, vault.folder(), keyText, cards, encrypted, key, imported, rule.resolver());
    wipeBytes(key);
    wipeText(keyText);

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
    default:
        if (result >= CsvImportCardError)
            return fail(ctx,
                        tr("Error parsing card no.") + QString::number(result - CsvImportCardError) +
                            tr(": please check CSV content"),
                        CliExitFileError);
        return fail(ctx,
                    tr("Internal error ") + QString::number(result) + tr(" while importing from CSV file ") + fileName,
                    CliExitFileError);
    }

    if (ctx.json) {
        printJson(ctx, QJsonObject{{QStringLiteral("imported"), imported},
                                   {QStringLiteral("skipped"), skipped},
                                   {QStringLiteral("renamed"), renamed},
                                   {QStringLiteral("overwritten"), overwritten}});
    } else {
        ctx.out << QString::number(imported) + tr(" cards imported from CSV") << '\n';
        for (const QJsonValue& v : skipped) {
            const QJsonObject o = v.toObject();
            ctx.out << tr("Skipped duplicate: %1 (%2)")
                           .arg(printable(o.value(QStringLiteral("description")).toString()),
                                o.value(QStringLiteral("typeCode")).toString())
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
    if (rule.failures() > 0)
        return fail(ctx, tr("Internal error: could not save card"), CliExitFileError);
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
    const QByteArray rs1 = readKeyFile(folder, kRsFileName);
    CryptoObjects objects;
    const int changed = changeCryptoObjects(oldPassword, newPassword, rs1, &objects);
    wipeText(oldPassword);
    wipeText(newPassword);
    if (changed == 1 || changed == 3) {
        objects.wipe();
        return usageError(ctx, command, tr("the master password must have 4 to 256 characters"));
    }
    if (changed != 0) {
        objects.wipe();
        return fail(ctx, tr("Internal error updating crypto objects: Master Password not modified"), CliExitFileError);
    }

    const QByteArray dbk = readKeyFile(folder, kDbkFileName);
    if (dbk.isEmpty()) {
        objects.wipe();
        return fail(ctx, tr("Internal error reading cryptographic objects:\nMaster Password not changed"),
                    CliExitFileError);
    }
    QByteArray storage = storageKeyFrom(dbk, vault.masterKey());
    objects.dbkContent = storage.isEmpty() ? QByteArray() : encryptBytes(storage, objects.masterKey);
    wipeBytes(storage);
    if (objects.dbkContent.isEmpty()) {
        objects.wipe();
        return fail(ctx, tr("Internal error generating cryptographic objects:\nMaster Password not changed"),
                    CliExitFileError);
    }
    QString writeError;
    if (writeKeyFiles(folder, objects.dbkContent, objects.vkContent, objects.rs1Content, &writeError) != 0) {
        objects.wipe();
        return fail(ctx,
                    tr("Internal saving cryptographic objects:\nMaster Password not changed") + QLatin1Char('\n') +
                        writeError,
                    CliExitFileError);
    }

    // The settings are written again under the new keys.
    rc = saveSettingsUnder(ctx, objects, tr("Master password changed, but the settings were not saved: %1"));
    if (rc != CliExitOk)
        return rc;
    if (ctx.json)
        printJson(ctx, QJsonObject{{QStringLiteral("changed"), true}});
    else
        ctx.out << tr("Master password changed") << Qt::endl;
    return CliExitOk;
}

int CliCommands::otp(CliContext& ctx, const QStringList& args)
{
    const QString command = QStringLiteral("otp");
    CliArgs parsed;
    int rc = parseOptions(ctx, command, args, optionSpec(1, 1, {"force", "no-time-check"}), &parsed);
    if (rc != CliExitOk)
        return rc;
    QString error;
    NtpServers servers;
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
    Card card = vault.cards().at(pos);

    CliOtpClock clock(servers, parsed.flag(QStringLiteral("no-time-check")), parsed.flag(QStringLiteral("force")),
                      ctx.err);
    QString password;
    QString message;
    const int generated = computeCardOTP(&card, true, clock.context(), &password, &message);
    if (generated == CardOtpDeclined)
        return CliExitFileError; // the warning is out already
    if (generated != CardOtpOk)
        return fail(ctx, message, CliExitFileError);

    // The advanced counter is on disk before the password is shown, so no run
    // can print a password that a later run prints again.
    rc = saveOtpCounter(ctx, vault, card);
    if (rc != CliExitOk) {
        wipeText(password);
        return rc;
    }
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
    if (parsed.has(QStringLiteral("qr")) == !parsed.positional().isEmpty())
        return usageError(ctx, command, tr("give the code as TEXT, as - (first input line) or as --qr IMAGE"));
    const bool overwrite = parsed.flag(QStringLiteral("overwrite"));
    const bool copy = parsed.flag(QStringLiteral("copy"));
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
    const CodeKind kind = text.size() < 6 ? CodeKind::None : detectCodeKind(text);
    if (kind == CodeKind::None || kind == CodeKind::Other) {
        wipeText(text);
        return fail(ctx, refusedCodeText(), CliExitUsage);
    }
    if (kind == CodeKind::Challenge) {
        wipeText(text);
        return usageError(ctx, command, tr("challenge codes are answered in the code dialog of the window"));
    }
    CodeCheck check;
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
    wipeText(text);

    CliOtpClock clock(servers, parsed.flag(QStringLiteral("no-time-check")), parsed.flag(QStringLiteral("force")),
                      ctx.err);
    // No question on a command line: the options give the answer, none is Abort.
    const ExistingCardPrompt prompt = [overwrite, copy](int) {
        if (overwrite)
            return ExistingCardChoice::Overwrite;
        if (copy)
            return ExistingCardChoice::CreateAnother;
        return ExistingCardChoice::Abort;
    };
    const CodeImport result = importCode(kind, check, vault.cards(), prompt, clock.context());
    switch (result.result) {
    case ImportOk:
        break;
    case ImportAborted: {
        const Card& existing = vault.cards().at(result.existingIndex);
        return fail(ctx,
                    tr("OTP auth card already exists") +
                        QStringLiteral(": %1 (%2)\n").arg(printable(existing.description()), existing.id()) +
                        tr("Give --overwrite to replace it or --copy to create another one; kivo-cli otp %1 makes a "
                           "password with the existing card")
                            .arg(existing.id()),
                    CliExitUsage);
    }
    case ImportNoCard:
        return fail(ctx, result.message, CliExitNotFound);
    case ImportNoUserField:
        return fail(ctx, result.message, CliExitFileError);
    default:
        return fail(ctx, refusalText(result.message), CliExitUsage);
    }

    Card card = result.card;
    const OtpPage& page = result.page;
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
        if (page.shown)
            ctx.out << tr("One-time password:") << ' ' << page.password << '\n';
        ctx.out.flush();
    }
    // Only a code used without saving anything has failed when no password results.
    return page.shown || result.operation != CardOperation::None ? CliExitOk : CliExitFileError;
}
