#pragma once
// What every kivo-cli command shares: usage errors and failures, output (text or
// JSON), option parsing, opening the vault and finding a card, reading new passwords.

#include "cards/card.h"
#include "cli/cliargs.h"
#include "cli/clicommands.h"
#include "cli/cliexit.h"
#include "cli/cliio.h"
#include "cli/clivault.h"
#include "settings/settings.h"

#include <QDateTime>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QVector>

#include <initializer_list>

struct CryptoObjects;

namespace cli {

inline const char* const kDateTimeFormat = "yyyy-MM-dd hh:mm:ss";

// One line on stderr for anything the user typed wrong.
int usageError(CliContext& ctx, const QString& command, const QString& text);

int fail(CliContext& ctx, const QString& text, int code);

void printJson(CliContext& ctx, const QJsonObject& object);

// Stored text shown on a terminal: control characters (tabs and line ends included,
// unless keepNewlines) are written as escapes so a card cannot drive the terminal
// or break the columns.
QString printable(const QString& text, bool keepNewlines = false);

QString typeCode(int typeId);

QString typeText(int typeId);

QString dateText(const QDateTime& t);

QJsonObject cardHeaderJson(const Card& card);

// The card list order of the window: description ignoring case, then exact.
void sortByDescription(QVector<const Card*>& cards);

void printCardList(CliContext& ctx, QVector<const Card*> cards);

// A card type option (--type): 0 when absent, -1 when invalid.
int typeOption(const CliArgs& args);

QString badTypeText(const QString& text);

using OptionNames = std::initializer_list<const char*>;

QStringList optionNames(OptionNames names);

// A command's option spec: the positional count, then flags, single values and repeatable lists.
CliArgs::Spec optionSpec(int minPositional, int maxPositional, OptionNames flags = {}, OptionNames values = {},
                         OptionNames lists = {});

// Parses a command's options and, when typeId is given, its --type option; a CliExit
// code, with the usage line written on error.
int parseOptions(CliContext& ctx, const QString& command, const QStringList& args, const CliArgs::Spec& spec,
                 CliArgs* parsed, int* typeId = nullptr);

// Where the settings of this run's vault live: a --data-dir vault keeps them in its
// folder alone, the user's own vault also in the per-user store the window loads.
Settings::Store settingsStore(const CliContext& ctx);

// Unlocks the vault and loads its cards; a CliExit code.
int openVault(CliContext& ctx, CliVault& vault);

// Finds the card named by ref; a CliExit code, position on success.
int findCard(CliContext& ctx, const QString& command, CliVault& vault, const QString& ref, int typeId, int* position);

// Unlocks the vault and finds the card named by ref; a CliExit code, position on success.
int openCard(CliContext& ctx, const QString& command, CliVault& vault, const QString& ref, int typeId, int* position);

// Saves a card under the vault's storage key; saveCard's result.
[[nodiscard]] int saveInVault(CliVault& vault, Card& card, bool update, QString* error = nullptr);

// The end of add and edit: saves the card, then prints its id (its header in JSON). A CliExit code.
int saveAndPrintCard(CliContext& ctx, CliVault& vault, Card& card, bool update);

// Reads a new password: twice when a person types, else one line. A CliExit code.
int readNewPassword(CliContext& ctx, const QString& command, QString* password);

void warnIfWeak(CliContext& ctx, const QString& password);

} // namespace cli
