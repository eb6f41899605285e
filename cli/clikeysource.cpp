/*
 * Chooses the key for commands that take one: the first line of a key file, the shared-key field
 * of a vault card, or a line asked on the terminal. readCliKey tries --key-file, then --card, then
 * the terminal, refuses both options together, and fails with a usage error when the key turns out
 * empty. hasKeySource tells a caller whether a file or a card was named.
 */
#include "cli/clikeysource.h"

#include "cards/card.h"
#include "cards/cardfield.h"
#include "cli/cliargs.h"
#include "cli/clicommands.h"
#include "cli/cliexit.h"
#include "cli/cliio.h"
#include "cli/clivault.h"
#include "crypto/cryptobytes.h"

#include <QFile>
#include <QTextStream>

#include <cstdio>

namespace {

// Template id that marks a shared-key field on a card.
constexpr int kSharedKeyTemplate = 34;
// A key file holds one line; more is not read.
constexpr qint64 kMaxKeyFile = 64 * 1024;

int fail(CliContext& ctx, const QString& text, int code)
{
    ctx.err << text << Qt::endl;
    return code;
}

} // namespace

bool hasKeySource(const CliArgs& args)
{
    return args.has(QStringLiteral("key-file")) || args.has(QStringLiteral("card"));
}

bool readKeyFileLine(const QString& fileName, QString* key)
{
    key->clear();
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    // At most kMaxKeyFile bytes are read; a null result with an error counts as a read failure,
    // while an empty file gives true and an empty key, which readCliKey then refuses.
    QByteArray bytes = f.read(kMaxKeyFile);
    if (bytes.isNull() && f.error() != QFileDevice::NoError)
        return false;
    // Only the first line is kept, without a CRLF carriage return; the raw bytes are wiped once
    // converted.
    const int end = bytes.indexOf('\n');
    if (end >= 0)
        bytes.truncate(end);
    if (bytes.endsWith('\r'))
        bytes.chop(1);
    *key = QString::fromUtf8(bytes);
    wipeBytes(bytes);
    return true;
}

int readCliKey(CliContext& ctx, const QString& command, const CliArgs& args, CliVault* vault, QString* key)
{
    key->clear();
    const bool file = args.has(QStringLiteral("key-file"));
    const bool card = args.has(QStringLiteral("card"));
    if (file && card) {
        return fail(ctx,
                    QStringLiteral("kivo-cli %1: ").arg(command) +
                        CliCommands::tr("--key-file and --card exclude each other"),
                    CliExitUsage);
    }
    if (file) {
        const QString name = args.value(QStringLiteral("key-file"));
        if (!readKeyFileLine(name, key))
            return fail(ctx, CliCommands::tr("Cannot read the key file %1").arg(name), CliExitFileError);
    } else if (card) {
        const QString ref = args.value(QStringLiteral("card"));
        int position = -1;
        QStringList candidates;
        // Any card type matches (typeId 0); without a vault the card counts as not found.
        const CliVault::FindResult found = vault ? vault->findCard(ref, 0, &position, &candidates) : CliVault::NotFound;
        if (found == CliVault::Ambiguous)
            return fail(ctx,
                        QStringLiteral("kivo-cli %1: ").arg(command) +
                            CliCommands::tr("'%1' matches %2 cards; give the id (%3)")
                                .arg(ref)
                                .arg(candidates.size())
                                .arg(candidates.join(QStringLiteral(", "))),
                        CliExitUsage);
        if (found != CliVault::Found)
            return fail(ctx, CliCommands::tr("No card matches '%1'").arg(ref), CliExitNotFound);
        const Card& c = vault->cards().at(position);
        // The first shared-key field that holds a key.
        for (int i = 0; i < c.fieldCount() && key->isEmpty(); ++i) {
            const CardField* f = c.fieldAt(i);
            if (f && f->templateId() == kSharedKeyTemplate)
                *key = f->content();
        }
        if (key->isEmpty())
            return fail(ctx, CliCommands::tr("The card %1 holds no shared key").arg(c.id()), CliExitUsage);
        // The card path returns here with its own message for an empty key.
        return CliExitOk;
    } else {
        // Standard input may carry the message: the key comes from the terminal.
        FILE* tty = std::fopen("/dev/tty", "r");
        if (!tty)
            return fail(ctx,
                        QStringLiteral("kivo-cli %1: ").arg(command) +
                            CliCommands::tr("no terminal to ask the key on: give --key-file FILE or --card CARD"),
                        CliExitUsage);
        std::setvbuf(tty, nullptr, _IONBF, 0);
        // tty is a terminal, so this source is interactive: the key is read without echo and the
        // prompt goes to stderr.
        TerminalSecretSource terminal(tty, stderr);
        const bool read = terminal.read(CliCommands::tr("Key: "), key);
        std::fclose(tty);
        if (!read)
            key->clear();
    }
    // Reached by the file and terminal paths: an empty line gives the same usage error as no input
    // at all.
    if (key->isEmpty())
        return fail(ctx, CliCommands::tr("No key: unable to proceed"), CliExitUsage);
    return CliExitOk;
}
