/*
 * Imports each account of an authenticator export in turn. Each account is checked, passed through
 * importCode the same way a single Key URI is, then saved and recorded in the vault's card list.
 * Every imported account is reported as text or gathered into one JSON object. Refusals are
 * collected with the account's name and written to stderr after stdout is flushed. The exit code
 * depends only on whether anything was refused.
 */
#include "cli/cliaccounts.h"

#include "cards/cardstore.h"
#include "cli/cardinput.h"
#include "cli/clicommands.h"
#include "cli/clicommon.h"
#include "cli/cliexit.h"
#include "cli/cliio.h"
#include "cli/clivault.h"
#include "codes/migration.h"
#include "crypto/cryptobytes.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>

namespace {

// Text from outside shown on a terminal: control characters written as escapes.
QString printable(const QString& text)
{
    // Each C0 control, DEL and C1 control becomes \x and two lower-case hex digits, tab and line
    // feed included, so an ESC in an account name prints as "\x1b" and never reaches the terminal
    // as a control.
    QString out;
    for (const QChar c : text) {
        const ushort u = c.unicode();
        if (u < 0x20 || u == 0x7f || (u >= 0x80 && u < 0xa0))
            out += QStringLiteral("\\x%1").arg(u, 2, 16, QLatin1Char('0'));
        else
            out += c;
    }
    return out;
}

QString operationName(CardOperation operation)
{
    // A value outside the three cases falls past the switch, as None does, and gives "none".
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

// Saves an added or updated card and keeps the vault's list in step, so a later
// account of the same export sees it. Empty on success, else the refusal.
QString store(CliVault& vault, Card& card, bool update)
{
    // The description is cut before the checks, so the empty test and the uniqueness test see the
    // text that will be saved.
    const QString description = CardInput::cutDescription(card.description());
    if (description.trimmed().isEmpty())
        return CliCommands::tr("You must assign a card description before saving");
    // On update the card's own id is passed, so the card does not clash with its own stored
    // description; an added card passes an empty id.
    if (vault.descriptionTaken(description, card.categoryId(), update ? card.id() : QString()))
        return CliCommands::tr("Description already assigned to another card of the same type");
    card.setDescription(description);
    const int saved = cli::saveInVault(vault, card, update);
    if (saved != 0)
        return CliCommands::tr("Internal error ") + QString::number(saved) + CliCommands::tr(" from manageCard");
    // importCode receives this same list for each later account; the entry is replaced by id, or
    // appended when new.
    QVector<Card>& cards = vault.cards();
    for (Card& c : cards) {
        if (c.id() == card.id()) {
            c = card;
            return QString();
        }
    }
    cards.append(card);
    return QString();
}

} // namespace

int importExportedAccounts(CliContext& ctx, CliVault& vault, const CodeCheck& check, const ExistingCardPrompt& prompt,
                           const CardOtpContext& otp)
{
    QStringList refused;
    QJsonArray done;
    for (const QMap<QString, QString>& account : check.accounts) {
        // The name is read before any check, so every refusal line can say which account it is
        // about.
        const QString name = MigrationReader::accountName(account);
        const CodeCheck one = checkMigrationAccount(account);
        if (one.failed) {
            refused << one.message.simplified();
            continue;
        }
        CodeImport r = importCode(CodeKind::KeyUri, one, vault.cards(), prompt, otp);
        if (r.result == ImportAborted) {
            // existingIndex points into vault.cards(), the list importCode was given.
            const Card& existing = vault.cards().at(r.existingIndex);
            refused << name + QLatin1String(": ") + CliCommands::tr("OTP auth card already exists") +
                           QStringLiteral(" (%1); ").arg(existing.id()) +
                           CliCommands::tr("give --overwrite to replace it or --copy to create another one");
            continue;
        }
        if (r.result != ImportOk) {
            refused << name + QLatin1String(": ") + r.message;
            continue;
        }
        Card card = r.card;
        // With None nothing is saved, yet the account is still reported below.
        if (r.operation != CardOperation::None) {
            const QString why = store(vault, card, r.operation == CardOperation::Update);
            if (!why.isEmpty()) {
                refused << name + QLatin1String(": ") + why;
                continue;
            }
        }
        const OtpPage& page = r.page;
        // Without a shown page, the title falls back to card.ede() and the password is JSON null;
        // QJsonDocument escapes control characters itself, so printable is not used here.
        if (ctx.json) {
            done.append(QJsonObject{
                {QStringLiteral("id"), card.id()},
                {QStringLiteral("description"), card.description()},
                {QStringLiteral("operation"), operationName(r.operation)},
                {QStringLiteral("title"), page.shown ? page.title : card.ede()},
                {QStringLiteral("userId"), card.uid()},
                {QStringLiteral("password"), page.shown ? QJsonValue(page.password) : QJsonValue(QJsonValue::Null)}});
        } else {
            const QString what = r.operation == CardOperation::Update ? CliCommands::tr("Card updated: %1")
                                                                      : CliCommands::tr("Card added: %1");
            ctx.out << what.arg(card.id()) << ' ' << printable(card.description()) << '\n';
            ctx.out << CliCommands::tr("UserID:") << ' ' << printable(card.uid()) << '\n';
            if (page.shown)
                ctx.out << CliCommands::tr("One-time password:") << ' ' << page.password << '\n';
        }
    }
    if (ctx.json) {
        ctx.out << QString::fromUtf8(
                       QJsonDocument(QJsonObject{{QStringLiteral("accounts"), done},
                                                 {QStringLiteral("refused"), QJsonArray::fromStringList(refused)}})
                           .toJson(QJsonDocument::Compact))
                << '\n';
    }
    // stdout is flushed before the refusals go to stderr, so on a shared terminal the report comes
    // first.
    ctx.out.flush();
    for (const QString& line : refused)
        ctx.err << printable(line) << Qt::endl;
    // A single refusal makes the whole run CliExitUsage, even when other accounts were imported.
    return refused.isEmpty() ? CliExitOk : CliExitUsage;
}
