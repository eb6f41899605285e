#pragma once
// The kivo-cli command table and its commands. A new command is one more row in
// table() and one more static function, defined in the cmd_*.cpp of its family.

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QVector>

class QTextStream;
class SecretSource;
struct CliContext;

struct CliCommand
{
    const char* name;
    const char* synopsis; // what follows the name
    const char* summary;
    int (*run)(CliContext& ctx, const QStringList& args);
};

class CliCommands
{
    Q_DECLARE_TR_FUNCTIONS(CliCommands)

public:
    static const QVector<CliCommand>& table();
    static const CliCommand* find(const QString& name);

    // kivo-cli [--data-dir DIR] [--json] COMMAND [ARGS...] without the program name.
    // Returns the process exit code (CliExit).
    static int run(const QStringList& arguments, QTextStream& out, QTextStream& err, SecretSource& secrets);

    static void printUsage(QTextStream& s);

private:
    static int init(CliContext& ctx, const QStringList& args);
    static int list(CliContext& ctx, const QStringList& args);
    static int show(CliContext& ctx, const QStringList& args);
    static int search(CliContext& ctx, const QStringList& args);
    static int add(CliContext& ctx, const QStringList& args);
    static int edit(CliContext& ctx, const QStringList& args);
    static int remove(CliContext& ctx, const QStringList& args);
    static int exportCards(CliContext& ctx, const QStringList& args);
    static int importCards(CliContext& ctx, const QStringList& args);
    static int passwd(CliContext& ctx, const QStringList& args);
    static int otp(CliContext& ctx, const QStringList& args);
    static int importOtpCode(CliContext& ctx, const QStringList& args);
    static int help(CliContext& ctx, const QStringList& args);
    // cmd_tools.cpp
    static int encryptMessage(CliContext& ctx, const QStringList& args);
    static int decryptMessage(CliContext& ctx, const QStringList& args);
    static int generatePasswords(CliContext& ctx, const QStringList& args);
    static int rateStrength(CliContext& ctx, const QStringList& args);
};
