/*
 * Implements the card commands ls, search, show, add, edit and rm. Each parses its options first,
 * then opens the vault through openVault or openCard and works on vault.cards(). add and edit
 * reject bad arguments before the vault is opened. Changes go through applyEdits and are written
 * by saveAndPrintCard; rm uses a soft delete in the store. Output is a JSON object through
 * printJson when ctx.json is set, otherwise text on ctx.out; errors return CliExit codes through
 * usageError and fail.
 */
#include "cli/clicommon.h"

#include "cards/card.h"
#include "cards/cardcsv.h"
#include "cards/cardstore.h"
#include "cards/cardsummary.h"
#include "cli/cardinput.h"
#include "cli/cliargs.h"
#include "cli/cliexit.h"
#include "cli/cliio.h"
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

// Applies --field and --tags to a card; a CliExit code.
int applyEdits(CliContext& ctx, const QString& command, Card& card, const CliArgs& args)
{
    // Assignments apply in order; the first bad one stops with a usage error, leaving the earlier
    // ones only in this in-memory card.
    for (const QString& assignment : args.values(QStringLiteral("field"))) {
        QString label, value, error;
        if (!CardInput::parseFieldAssignment(assignment, &label, &value))
            return usageError(ctx, command, CliCommands::tr("--field needs LABEL=VALUE, got '%1'").arg(assignment));
        if (CardInput::setField(card, label, value, &error) != 0)
            return usageError(ctx, command, error);
    }
    // --tags replaces the whole tag set after the character check.
    if (args.has(QStringLiteral("tags"))) {
        const QString tags = args.value(QStringLiteral("tags"));
        if (!CardInput::tagsAllowed(tags))
            return usageError(ctx, command, CliCommands::tr("Non-alphanumeric chars not allowed"));
        card.setTags(normalizeTags(tags));
    }
    return CliExitOk;
}

} // namespace

int CliCommands::list(CliContext& ctx, const QStringList& args)
{
    const QString command = QStringLiteral("ls");
    CliArgs parsed;
    int typeId = 0;
    // No positional arguments; --type is parsed into typeId, 0 when absent.
    int rc = parseOptions(ctx, command, args, optionSpec(0, 0, {}, {"type", "tag"}), &parsed, &typeId);
    if (rc != CliExitOk)
        return rc;
    // The filter is trimmed, inner spaces collapsed and lowered, then tested by exact membership
    // in the card's tag list.
    const QString tag = parsed.value(QStringLiteral("tag")).simplified().toLower();

    CliVault vault;
    rc = openVault(ctx, vault);
    if (rc != CliExitOk)
        return rc;
    QVector<const Card*> shown;
    for (const Card& c : vault.cards()) {
        // typeId 0 means no type filter.
        if (typeId > 0 && c.categoryId() != typeId)
            continue;
        if (!tag.isEmpty() && !c.tagList().contains(tag))
            continue;
        // Pointers into vault.cards(), valid only while vault lives and its list is not changed.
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
    // Summaries are built one per card in card order, so each hit index is also an index into
    // vault.cards().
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
    // Without --reveal, maskText rewrites value in place.
    for (const CardField& f : card.fields()) {
        QString value = f.content();
        if (!reveal)
            f.maskText(value);
        // masked is true only when masking changed the text, so a field the mask leaves alone
        // reports false.
        fields.append(Shown{f.label(), value, value != f.content()});
    }

    if (ctx.json) {
        QJsonObject o = cardHeaderJson(card);
        // Falls back to the built-in name when the card carries no type text of its own.
        o.insert(QStringLiteral("typeText"), card.typeText().isEmpty() ? typeText(card.categoryId()) : card.typeText());
        o.insert(QStringLiteral("syncStatus"), QString(card.syncStatus().toUpper()));
        QJsonArray list;
        // fields was built in the order of card.fields(), so index i pairs each shown value with
        // its field's internal label.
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
    // Width is the longest label plus one for the colon: with "ID" and "Description" it is 12, so
    // "ID:" is padded to 12 characters.
    for (const auto& r : rows)
        width = std::max(width, r.first.size() + 1);
    for (const auto& r : rows) {
        // Continuation lines of a multi-line note line up under the first.
        QString value = r.second;
        // The indent of width + 1 covers the padded label and the one space after it.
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
    // A negative id means the text names no card type.
    const int typeId = CardInput::parseCardType(parsed.positional().at(0));
    if (typeId < 0)
        return usageError(ctx, command, badTypeText(parsed.positional().at(0)));
    // The length check runs on the raw argument; only an accepted one goes on to cutDescription.
    const QString tooLong = CardInput::descriptionTooLong(parsed.positional().at(1));
    if (!tooLong.isEmpty())
        return usageError(ctx, command, tooLong);
    const QString description = CardInput::cutDescription(parsed.positional().at(1));
    // A description of spaces only is refused like an empty one.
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
    // Needs the loaded cards, so it can only run after the vault is open.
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
    // At least one change must be given, checked before the password is asked.
    if (!newDescription && !parsed.has(QStringLiteral("tags")) && parsed.values(QStringLiteral("field")).isEmpty())
        return usageError(ctx, command, tr("nothing to change: give --field, --tags or --description"));
    // When --description is absent value() is checked and cut too, but only newDescription decides
    // whether it is used.
    const QString tooLong = CardInput::descriptionTooLong(parsed.value(QStringLiteral("description")));
    if (!tooLong.isEmpty())
        return usageError(ctx, command, tooLong);
    const QString description = CardInput::cutDescription(parsed.value(QStringLiteral("description")));
    if (newDescription && description.trimmed().isEmpty())
        return usageError(ctx, command, tr("You must assign a card description before saving"));

    CliVault vault;
    int pos = -1;
    rc = openCard(ctx, command, vault, parsed.positional().at(0), typeId, &pos);
    if (rc != CliExitOk)
        return rc;
    // A copy, so vault.cards() stays unchanged unless saving succeeds.
    Card card = vault.cards().at(pos);
    if (newDescription) {
        // The card's own type is used, not --type, and its own id is excluded so keeping the same
        // description passes.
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
    // Copied before removal so its id can still be printed afterwards.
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
