/*
 * Reads secrets line by line, with echo off when the input is a terminal, and scrubs the buffers
 * that held them. TerminalSecretSource::read prefers the controlling terminal and, while echo is
 * off, keeps the saved terminal state in two globals so a signal handler can restore it before the
 * process exits.
 */
#include "cli/cliio.h"

#include "crypto/ucrypto.h"

#include <QByteArray>

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

namespace {

// The terminal state to restore when a signal arrives while echo is off.
int g_ttyFd = -1;
// Valid only while g_ttyFd is not -1; read sets both before turning echo off and resets g_ttyFd
// after restoring.
struct termios g_savedTty;

void restoreTerminalAndExit(int sig)
{
    if (g_ttyFd >= 0)
        tcsetattr(g_ttyFd, TCSAFLUSH, &g_savedTty);
    // _exit rather than exit because only async-signal-safe calls belong in a handler; the status
    // follows the shell convention, e.g. SIGINT (2) gives 130.
    _exit(128 + sig);
}

} // namespace

void wipeText(QString& text)
{
    text.fill(QLatin1Char('\0'));
    text.clear();
}

bool readSecretLine(FILE* in, QString* line)
{
    line->clear();
    QByteArray buffer;
    buffer.reserve(512);
    // Tells an empty line (true, empty text) from input that ended at once (false).
    bool any = false;
    int c;
    while ((c = std::fgetc(in)) != EOF) {
        any = true;
        if (c == '\n')
            break;
        if (buffer.size() == buffer.capacity()) {
            // Grow by hand so no copy of the secret is left in freed memory.
            QByteArray bigger;
            bigger.reserve(buffer.capacity() * 2);
            bigger.append(buffer);
            uc_cleanse(buffer.data(), static_cast<size_t>(buffer.size()));
            buffer.swap(bigger);
        }
        buffer.append(static_cast<char>(c));
    }
    // Drops the carriage return of a CRLF line end.
    if (buffer.endsWith('\r'))
        buffer.chop(1);
    *line = QString::fromUtf8(buffer);
    uc_cleanse(buffer.data(), static_cast<size_t>(buffer.size()));
    return any;
}

TerminalSecretSource::TerminalSecretSource(FILE* in, FILE* prompts)
    : m_in(in), m_prompts(prompts), m_interactive(isatty(fileno(in)) != 0)
{
}

bool TerminalSecretSource::read(const QString& prompt, QString* secret)
{
    if (!m_interactive)
        return readSecretLine(m_in, secret);

    // Prefer the controlling terminal; fall back to the input itself.
    const int ttyFd = open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
    FILE* tty = ttyFd >= 0 ? fdopen(ttyFd, "r+") : nullptr;
    if (tty)
        setvbuf(tty, nullptr, _IONBF, 0); // no stdio copy of the secret
    FILE* in = tty ? tty : m_in;
    const int fd = fileno(in);

    std::fputs(prompt.toLocal8Bit().constData(), m_prompts);
    std::fflush(m_prompts);

    struct termios old;
    const bool haveTermios = tcgetattr(fd, &old) == 0;
    struct sigaction act = {};
    struct sigaction oldInt = {}, oldTerm = {}, oldHup = {};
    if (haveTermios) {
        g_ttyFd = fd;
        g_savedTty = old;
        act.sa_handler = restoreTerminalAndExit;
        sigaction(SIGINT, &act, &oldInt);
        sigaction(SIGTERM, &act, &oldTerm);
        sigaction(SIGHUP, &act, &oldHup);
        struct termios quiet = old;
        quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        // ECHONL still echoes the final newline, so later output starts on a fresh line.
        quiet.c_lflag |= ECHONL;
        tcsetattr(fd, TCSAFLUSH, &quiet);
    }
    const bool ok = readSecretLine(in, secret);
    if (haveTermios) {
        tcsetattr(fd, TCSAFLUSH, &old);
        sigaction(SIGINT, &oldInt, nullptr);
        sigaction(SIGTERM, &oldTerm, nullptr);
        sigaction(SIGHUP, &oldHup, nullptr);
        g_ttyFd = -1;
    }
    // At end of input no newline was echoed, so one is written after the prompt.
    if (!ok) {
        std::fputc('\n', m_prompts);
        std::fflush(m_prompts);
    }
    if (tty)
        std::fclose(tty);
    return ok;
}
