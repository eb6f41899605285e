// kivo-cli: the command-line companion; see CliCommands for the commands.

#include "cli/clicommands.h"
#include "cli/cliio.h"
#include "vault/vaultlocation.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QTextStream>

#include <cstdio>

int main(int argc, char* argv[])
{
    // Unbuffered so no stdio buffer keeps a copy of a password read from a pipe.
    std::setvbuf(stdin, nullptr, _IONBF, 0);
    QCoreApplication app(argc, argv);
    setApplicationIdentity();
    // The libraries' debug lines are the window's log; kivo-cli says what matters in its own words.
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false"));

    QTextStream out(stdout);
    QTextStream err(stderr);
    out.setCodec("UTF-8");
    err.setCodec("UTF-8");
    TerminalSecretSource secrets;
    const int code = CliCommands::run(app.arguments().mid(1), out, err, secrets);
    out.flush();
    err.flush();
    return code;
}
