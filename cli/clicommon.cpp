#include "cli/clicommon.h"

#include "cards/card.h"
#include "cards/cardcsv.h"
#include "cards/cardstore.h"
#include "cards/cardsummary.h"
#include "cards/cardtype.h"
#include "cli/cardinput.h"
#include "cli/cliargs.h"
#include "cli/cliexit.h"
#include "cli/cliio.h"
#include "cli/clivault.h"
#include "otp/cardotp.h"
#include "passwords/pwdstrength.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPair>
#include <QTextStream>

#include <algorithm>
#include <initializer_list>

namespace cli {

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
QString printable(const QString& text, bool keepNewlines)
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

QStringList optionNames(OptionNames names)
{
    QStringList list;
    for (const char* name : names)
        list.append(QLatin1String(name));
    return list;
}

// A command's option spec: the positional count, then flags, single values and repeatable lists.
CliArgs::Spec optionSpec(int minPositional, int maxPositional, OptionNames flags, OptionNames values, OptionNames lists)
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
                 CliArgs* parsed, int* typeId)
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
Settings::Store settingsStore(const CliContext& ctx)
{
    return ctx.dataDirGiven ? Settings::Store::VaultOnly : Settings::Store::PerUser;
}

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
    // The card asked for may be one whose file cannot be read: that is no "not found".
    const QStringList& unreadable = vault.unreadableIds();
    for (const QString& id : unreadable) {
        if (id.compare(ref.trimmed(), Qt::CaseInsensitive) == 0)
            return fail(ctx, CliCommands::tr("Card file %1 cannot be read").arg(id), CliExitFileError);
    }
    if (!unreadable.isEmpty())
        return fail(ctx,
                    CliCommands::tr("No readable card matches '%1', and %n card file(s) cannot be read", nullptr,
                                    unreadable.size())
                        .arg(printable(ref)),
                    CliExitFileError);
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
[[nodiscard]] int saveInVault(CliVault& vault, Card& card, bool update, QString* error)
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

} // namespace cli
