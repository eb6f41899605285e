// kivo-cli commands that need no vault unless a card supplies the key: armored
// messages (encrypt, decrypt), passwords (generate) and their rating (strength).

#include "cli/clicommands.h"

#include "cli/cliargs.h"
#include "cli/cliexit.h"
#include "cli/cliio.h"
#include "cli/clikeysource.h"
#include "cli/clivault.h"
#include "clipboard/armor.h"
#include "clipboard/clipmessage.h"
#include "crypto/cryptobytes.h"
#include "passwords/passwordgenerator.h"
#include "passwords/pwdstrength.h"
#include "settings/settings.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QTextStream>

#include <cmath>
#include <cstdio>

namespace {

// Upper bound of --count.
constexpr int kMaxCount = 10000;

int usage(CliContext& ctx, const QString& command, const QString& text)
{
    // Error lines read "kivo-cli COMMAND: text".
    ctx.err << "kivo-cli " << command << ": " << text << Qt::endl;
    return CliExitUsage;
}

int failWith(CliContext& ctx, const QString& text, int code)
{
    ctx.err << text << Qt::endl;
    return code;
}

int parse(CliContext& ctx, const QString& command, const QStringList& args, const QStringList& values, CliArgs* parsed)
{
    // Only value options are declared. Flags and positional limits keep the Spec defaults.
    CliArgs::Spec spec;
    spec.values = values;
    QString error;
    if (!parsed->parse(args, spec, &error))
        return usage(ctx, command, error);
    return CliExitOk;
}

void wipe(QString& s)
{
    // Overwrites every character with zero before clearing, so the text does not linger in the
    // buffer.
    s.fill(QChar(0));
    s.clear();
}

// What is left of standard input (after any password line); false when it holds
// more than an armored message may.
bool readInput(QByteArray* bytes)
{
    QFile in;
    // If stdin cannot be opened, the input is empty and accepted. encrypt then refuses it as empty
    // content.
    if (!in.open(stdin, QIODevice::ReadOnly)) {
        bytes->clear();
        return true;
    }
    *bytes = in.read(qint64(kArmorMaxSize) + 1);
    return bytes->size() <= kArmorMaxSize;
}

// Opens the vault for --card: the master password comes first, as for other commands.
int openForCard(CliContext& ctx, const CliArgs& args, CliVault& vault)
{
    // Without --card the vault stays locked and readCliKey finds the key another way.
    if (!args.has(QStringLiteral("card")))
        return CliExitOk;
    const int rc = vault.unlock(ctx.secrets, ctx.err, CliCommands::tr("Master password: "));
    if (rc != CliExitOk)
        return rc;
    // After unlocking, the cards are loaded so that readCliKey can look up the card.
    return vault.loadCards(ctx.err);
}

QString notAMessageText()
{
    return CliCommands::tr("The input does not contain a valid KVO encoded message");
}

} // namespace

int CliCommands::encryptMessage(CliContext& ctx, const QStringList& args)
{
    const QString command = QStringLiteral("encrypt");
    CliArgs parsed;
    int rc = parse(ctx, command, args, {QStringLiteral("key-file"), QStringLiteral("card")}, &parsed);
    if (rc != CliExitOk)
        return rc;
    CliVault vault;
    rc = openForCard(ctx, parsed, vault);
    if (rc != CliExitOk)
        return rc;
    QByteArray input;
    if (!readInput(&input))
        return failWith(ctx, tr("The message is larger than 64 MiB"), CliExitFileError);
    QString text = QString::fromUtf8(input);
    // The raw bytes are wiped once the text has been built from them.
    wipeBytes(input);
    // Input that is empty or only whitespace is refused before any key is asked.
    if (text.trimmed().isEmpty())
        return failWith(ctx, tr("Empty content: unable to proceed"), CliExitUsage);
    QString key;
    // The key is read only after the input has passed its checks. If reading fails, the plaintext
    // is wiped before returning.
    rc = readCliKey(ctx, command, parsed, &vault, &key);
    if (rc != CliExitOk) {
        wipe(text);
        return rc;
    }
    QString message;
    rc = ClipMessage::encrypt(text, key, &message);
    wipe(key);
    wipe(text);
    if (rc != ClipMessage::Ok)
        return failWith(ctx, ClipMessage::message(rc), CliExitFileError);
    // The armored message is written as is, with no newline added.
    ctx.out << message;
    ctx.out.flush();
    return CliExitOk;
}

int CliCommands::decryptMessage(CliContext& ctx, const QStringList& args)
{
    const QString command = QStringLiteral("decrypt");
    CliArgs parsed;
    int rc = parse(ctx, command, args, {QStringLiteral("key-file"), QStringLiteral("card")}, &parsed);
    if (rc != CliExitOk)
        return rc;
    CliVault vault;
    rc = openForCard(ctx, parsed, vault);
    if (rc != CliExitOk)
        return rc;
    QByteArray input;
    if (!readInput(&input))
        return failWith(ctx, notAMessageText(), CliExitFileError);
    QString body;
    // The armored body is extracted before the key is asked, so input that is not a message fails
    // without a key prompt.
    rc = ClipMessage::extractBody(QString::fromUtf8(input), &body);
    if (rc != ClipMessage::Ok)
        return failWith(ctx, notAMessageText(), CliExitFileError);
    QString key;
    rc = readCliKey(ctx, command, parsed, &vault, &key);
    if (rc != CliExitOk)
        return rc;
    QString text;
    rc = ClipMessage::decrypt(body, key, &text);
    wipe(key);
    // A body that does not decrypt as a message is a file error; other decryption failures are
    // usage errors.
    if (rc == ClipMessage::NotAMessage)
        return failWith(ctx, notAMessageText(), CliExitFileError);
    if (rc != ClipMessage::Ok)
        return failWith(ctx, ClipMessage::message(rc), CliExitUsage);
    ctx.out << text;
    ctx.out.flush();
    wipe(text);
    return CliExitOk;
}

int CliCommands::generatePasswords(CliContext& ctx, const QStringList& args)
{
    const QString command = QStringLiteral("generate");
    CliArgs parsed;
    int rc =
        parse(ctx, command, args, {QStringLiteral("length"), QStringLiteral("sets"), QStringLiteral("count")}, &parsed);
    if (rc != CliExitOk)
        return rc;
    int length = PasswordGenerator::kDefaultLength;
    if (parsed.has(QStringLiteral("length"))) {
        bool ok = false;
        length = parsed.value(QStringLiteral("length")).toInt(&ok);
        // A --length that is not a number becomes -1, and generator.check rejects it with its own
        // message.
        if (!ok)
            length = -1;
    }
    int count = 1;
    if (parsed.has(QStringLiteral("count"))) {
        bool ok = false;
        count = parsed.value(QStringLiteral("count")).toInt(&ok);
        // A count outside 1..kMaxCount, or one that is not a number, is a usage error.
        if (!ok || count < 1 || count > kMaxCount)
            return usage(ctx, command, tr("--count takes a number from 1 to %1").arg(kMaxCount));
    }
    int sets = PasswordGenerator::AllSets;
    if (parsed.has(QStringLiteral("sets"))) {
        // Sets are built from letters. For example "a0" gives Lower | Digits. An empty value
        // leaves 0, and check decides whether that is usable.
        sets = 0;
        const QString text = parsed.value(QStringLiteral("sets"));
        for (const QChar c : text) {
            if (c == QLatin1Char('a'))
                sets |= PasswordGenerator::Lower;
            else if (c == QLatin1Char('A'))
                sets |= PasswordGenerator::Upper;
            else if (c == QLatin1Char('0'))
                sets |= PasswordGenerator::Digits;
            else if (c == QLatin1Char('s'))
                sets |= PasswordGenerator::Symbols;
            else
                return usage(ctx, command, tr("--sets takes the letters a, A, 0 and s, not '%1'").arg(c));
        }
    }
    PasswordGenerator generator;
    generator.setSets(sets);
    // The vault's stored symbols when the data folder holds one; they need no password.
    const QString stored = Settings::storedPasswordSymbols(CliVault().folder());
    generator.setSymbols(stored.isEmpty() ? PasswordGenerator::defaultSymbols() : stored);
    // Length and sets are checked once, before the loop, so that the loop only meets generation
    // failures.
    rc = generator.check(length);
    if (rc != PasswordGenerator::Ok)
        return usage(ctx, command, PasswordGenerator::message(rc));

    QJsonArray list;
    for (int i = 0; i < count; ++i) {
        QString password;
        rc = generator.generate(length, &password);
        if (rc != PasswordGenerator::Ok)
            return failWith(ctx, PasswordGenerator::message(rc), CliExitFileError);
        // JSON output collects every password into one array printed after the loop. Text output
        // prints each password on its own line.
        if (ctx.json)
            list.append(password);
        else
            ctx.out << password << '\n';
        wipe(password);
    }
    if (ctx.json)
        ctx.out << QString::fromUtf8(
                       QJsonDocument(QJsonObject{{QStringLiteral("passwords"), list}}).toJson(QJsonDocument::Compact))
                << '\n';
    ctx.out.flush();
    return CliExitOk;
}

int CliCommands::rateStrength(CliContext& ctx, const QStringList& args)
{
    const QString command = QStringLiteral("strength");
    CliArgs parsed;
    int rc = parse(ctx, command, args, {}, &parsed);
    if (rc != CliExitOk)
        return rc;
    QString password;
    if (!ctx.secrets.read(tr("Password: "), &password))
        return usage(ctx, command, tr("no password given"));
    // Left as the rating leaves them: unchanged below 8 characters, so no figure.
    double seconds = std::nan("");
    int bits = -1;
    const int level = PwdStrength::evaluate(password, &seconds, &bits);
    wipe(password);
    const bool haveSeconds = std::isfinite(seconds);
    if (ctx.json) {
        QJsonObject o;
        o.insert(QStringLiteral("level"), level);
        o.insert(QStringLiteral("bits"), bits >= 0 ? QJsonValue(bits) : QJsonValue(QJsonValue::Null));
        o.insert(QStringLiteral("seconds"), haveSeconds ? QJsonValue(seconds) : QJsonValue(QJsonValue::Null));
        ctx.out << QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact)) << '\n';
        ctx.out.flush();
        return CliExitOk;
    }
    static const char* const names[] = {"too short", "weak", "average", "ok"};
    // A negative level has its own text. Any other level is clamped to 0..3 to pick its name, so 5
    // reads as "ok".
    const QString name = level < 0 ? tr("fewer than two character classes") : tr(names[qBound(0, level, 3)]);
    ctx.out << tr("level %1 (%2)").arg(level).arg(name);
    if (bits >= 0)
        ctx.out << tr(", %1 bits").arg(bits);
    if (haveSeconds && seconds >= 0)
        ctx.out << tr(", %1 seconds at 2000 guesses per second").arg(seconds, 0, 'g', 3);
    ctx.out << '\n';
    ctx.out.flush();
    return CliExitOk;
}
