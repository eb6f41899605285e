#pragma once
// Where kivo-cli takes the key of a message or an encrypted CSV file from: the first
// line of --key-file FILE, the shared-key field of the card --card names, or the
// terminal without echo.

#include <QString>

class CliArgs;
class CliVault;
struct CliContext;

// Whether args name a key source (--key-file or --card).
bool hasKeySource(const CliArgs& args);

// The key into *key; a CliExit code with one line on stderr. vault must be unlocked
// with its cards loaded when --card is given; without a source the key is asked on
// the controlling terminal (standard input may carry the data).
[[nodiscard]] int readCliKey(CliContext& ctx, const QString& command, const CliArgs& args, CliVault* vault,
                             QString* key);

// The first line of a key file without its line end; false when it cannot be read.
bool readKeyFileLine(const QString& fileName, QString* key);
