#pragma once
// Where kivo-cli writes, and where it reads secrets from: the terminal without
// echo, or the lines of standard input when that is not a terminal.

#include <QString>
#include <QTextStream>

#include <cstdio>

class SecretSource
{
public:
    virtual ~SecretSource() = default;
    // One secret; false when the input ended before anything was entered.
    [[nodiscard]] virtual bool read(const QString& prompt, QString* secret) = 0;
    // Whether a person types (then new passwords are asked twice).
    virtual bool interactive() const = 0;
};

// The process's terminal or standard input. Prompts go to stderr.
class TerminalSecretSource : public SecretSource
{
public:
    // Interactive when in is a terminal.
    explicit TerminalSecretSource(FILE* in = stdin, FILE* prompts = stderr);
    [[nodiscard]] bool read(const QString& prompt, QString* secret) override;
    bool interactive() const override { return m_interactive; }

private:
    FILE* m_in;
    FILE* m_prompts;
    bool m_interactive;
};

struct CliContext
{
    QTextStream& out;
    QTextStream& err;
    SecretSource& secrets;
    bool json = false;
    // --data-dir named the vault: nothing outside that folder is read or written.
    bool dataDirGiven = false;
};

// Overwrites the characters of a string and empties it.
void wipeText(QString& text);

// Reads one line without its line end into a buffer that is wiped afterwards;
// false at end of input with nothing read. Exposed for the tests.
[[nodiscard]] bool readSecretLine(FILE* in, QString* line);
