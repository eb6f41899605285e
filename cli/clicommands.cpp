/*
 * Holds the command table and the top-level entry point: run separates the global --json and
 * --data-dir options from the command name and the command's own words, looks the name up in the
 * table and hands those words, with a shared CliContext, to that row's function. The same static
 * table drives both dispatch and the help text, so a row's synopsis and summary are exactly what
 * users see. Every path returns a CliExit code; mistakes in the command line go through usageError
 * to the error stream, while help and version print to the output stream.
 */
#include "cli/clicommands.h"
#include "cli/cmd_sync.h"

#include "cli/clicommon.h"

#include "cards/cardcsv.h"
#include "cli/cliexit.h"
#include "cli/cliio.h"
#include "cli/clitime.h"
#include "cli/clivault.h"
#include "programversion.h"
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

using namespace cli;

const QVector<CliCommand>& CliCommands::table()
{
    // Built on the first call and kept for the life of the process, so find can hand out pointers
    // into it. Summaries are only marked with QT_TR_NOOP here; printUsage translates them with tr
    // when it prints. The row order is the order of the help listing.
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
        {"export", "FILE [--encrypt] [--ask-key|--key-file FILE|--card ID|DESCRIPTION] [--force]",
         QT_TR_NOOP("write the cards to a CSV file"), &CliCommands::exportCards},
        {"import", "FILE [--duplicates skip|rename|overwrite] [--overwrite] [--ask-key|--key-file FILE|--card CARD]",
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
        {"encrypt", "[--key-file FILE|--card ID|DESCRIPTION]",
         QT_TR_NOOP("encrypt standard input into an armored message; the key is the first line of FILE, a card's "
                    "shared key or asked on the terminal"),
         &CliCommands::encryptMessage},
        {"decrypt", "[--key-file FILE|--card ID|DESCRIPTION]",
         QT_TR_NOOP("decrypt an armored message (or text holding its body) from standard input"),
         &CliCommands::decryptMessage},
        {"generate", "[--length N] [--sets SETS] [--count N]",
         QT_TR_NOOP("print random passwords; SETS of a (lower case), A (upper case), 0 (digits), s (symbols); "
                    "length 12 and all four sets unless given"),
         &CliCommands::generatePasswords},
        {"strength", "", QT_TR_NOOP("rate the password on the first input line (--json: level, bits, seconds)"),
         &CliCommands::rateStrength},
        {"sync-account", "URL USER [--ca FILE]",
         QT_TR_NOOP("set the sync server (https://HOST[:PORT]) and account (master password, then sync password)"),
         &runSyncAccount},
        {"sync", "[--json]", QT_TR_NOOP("sync the cards with the server (exit 5: partial, 4: failed)"), &runSync},
        {"help", "", QT_TR_NOOP("show this help"), &CliCommands::help},
    };
    return commands;
}

// Exact, case-sensitive match against the row names; a null result for an unknown name, which run
// reports as a usage error. The returned pointer stays valid because the table is static.
const CliCommand* CliCommands::find(const QString& name)
{
    for (const CliCommand& c : table()) {
        if (name == QLatin1String(c.name))
            return &c;
    }
    return nullptr;
}

// The general text comes first, then one entry per table row: two spaces and the name, the
// synopsis after a space, then the translated summary on an indented line below.
void CliCommands::printUsage(QTextStream& s)
{
    s << tr("Usage: kivo-cli [--data-dir DIR] [--json] COMMAND [ARGS...] (the two options may also follow the command)")
      << '\n'
      << tr("Passwords are read from the terminal without echo, or line by line from standard input.") << '\n'
      << tr("TYPE is 1-17 or a type code (WEB, MAIL, CC, BANK, ...). Exit codes: 0 done, 1 usage, "
            "2 wrong password, 3 no vault or no such card, 4 damaged vault, unrecorded attempt, file or format "
            "error.")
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
        // Rows with an empty synopsis, such as init or passwd, get no trailing space.
        if (*c.synopsis)
            s << ' ' << c.synopsis;
        s << "\n      " << tr(c.summary) << '\n';
    }
    // The loop writes plain line ends rather than Qt::endl, so the stream is flushed once here.
    s.flush();
}

int CliCommands::run(const QStringList& arguments, QTextStream& out, QTextStream& err, SecretSource& secrets)
{
    // json and dataDirGiven stay false until the loop below sees --json or --data-dir.
    CliContext ctx{out, err, secrets, false};
    // --json and --data-dir go before or after the command, as people type them;
    // after "--" every word belongs to the command.
    QString name;
    QStringList commandArgs;
    bool optionsEnded = false;
    // One pass over the words. Global options are taken anywhere before "--", even after the
    // command name, so "ls --json" and "--json ls" behave alike; any other word after the name,
    // including --help, goes to the command.
    for (int i = 0; i < arguments.size(); ++i) {
        const QString& a = arguments.at(i);
        if (optionsEnded) {
            commandArgs << a;
        } else if (a == QLatin1String("--")) {
            optionsEnded = true;
            if (!name.isEmpty())
                commandArgs << a;
        } else if (a == QLatin1String("--json")) {
            ctx.json = true;
        } else if (a == QLatin1String("--data-dir") || a.startsWith(QLatin1String("--data-dir="))) {
            QString dir;
            if (a.contains(QLatin1Char('=')))
                dir = a.mid(a.indexOf(QLatin1Char('=')) + 1);
            else if (i + 1 < arguments.size())
                dir = arguments.at(++i);
            if (dir.isEmpty())
                return usageError(ctx, QString(), tr("--data-dir needs a folder"));
            // The override takes effect before the command runs; dataDirGiven makes settingsStore
            // keep the settings in that folder alone.
            setDataFolderOverride(dir);
            ctx.dataDirGiven = true;
        } else if (!name.isEmpty()) {
            commandArgs << a;
        } else if (a == QLatin1String("--help") || a == QLatin1String("-h")) {
            printUsage(out);
            return CliExitOk;
        } else if (a == QLatin1String("--version")) {
            out << "kivo-cli " << KIVO_PROGRAM_VERSION << Qt::endl;
            return CliExitOk;
        } else if (a.startsWith(QLatin1Char('-'))) {
            return usageError(ctx, QString(), tr("unknown option %1 (try kivo-cli --help)").arg(a));
        } else {
            name = a;
        }
    }
    if (name.isEmpty())
        return usageError(ctx, QString(), tr("missing command (try kivo-cli --help)"));
    const CliCommand* command = find(name);
    if (!command)
        return usageError(ctx, QString(), tr("unknown command '%1' (try kivo-cli --help)").arg(printable(name)));
    // The command parses commandArgs with its own option spec.
    return command->run(ctx, commandArgs);
}

int CliCommands::help(CliContext& ctx, const QStringList& args)
{
    // help ignores any words given to it.
    Q_UNUSED(args);
    printUsage(ctx.out);
    return CliExitOk;
}
