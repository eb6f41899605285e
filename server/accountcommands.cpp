/*
 * Implements the command-line account tools. readNewPassword reads a password from a terminal,
 * twice with echo off, or from piped input. addUser, changePassword and deleteUser hash it where
 * needed, call the storage, print one line per outcome and return 0 or 1. storeText turns storage
 * results into short reasons for the error lines.
 */
#include "server/accountcommands.h"

#include "server/passwordhash.h"

#include <openssl/crypto.h>

#include <cstdio>
#include <iostream>
#include <termios.h>
#include <unistd.h>

namespace {

std::string readLine(bool echoOff)
{
    termios old{};
    // Echo is turned off only when asked and standard input is a terminal. TCSAFLUSH also drops
    // input typed before the prompt.
    const bool tty = echoOff && tcgetattr(STDIN_FILENO, &old) == 0;
    if (tty) {
        termios quiet = old;
        quiet.c_lflag &= ~tcflag_t(ECHO);
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet);
    }
    std::string line;
    std::getline(std::cin, line);
    if (tty) {
        // Restores the saved settings, then prints a newline because the user's Return was not
        // echoed.
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &old);
        fputs("\n", stderr);
    }
    // Strips a trailing carriage return, e.g. from a line ending in CR LF.
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return line;
}

const char* storeText(int r)
{
    switch (r) {
    case STORE_BUSY:
        return "the database is locked";
    case STORE_FULL:
        return "the database is full";
    default:
        return "the database failed";
    }
}

} // namespace

bool isValidUserName(const std::string& name)
{
    if (name.empty() || name.size() > 256)
        return false;
    for (const char c : name) {
        // Refuses bytes below 0x20 and DEL. Bytes from 0x80 up pass, so UTF-8 names are allowed.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            return false;
    }
    return true;
}

std::string readNewPassword(const std::string& user, std::string* error)
{
    std::string password;
    if (isatty(STDIN_FILENO)) {
        fprintf(stderr, "Sync password for %s: ", user.c_str());
        password = readLine(true);
        fprintf(stderr, "Again: ");
        std::string again = readLine(true);
        const bool same = again == password;
        // The repeat is wiped whether or not it matched, and the first entry is wiped too when
        // they differ.
        OPENSSL_cleanse(&again[0], again.size());
        if (!same) {
            OPENSSL_cleanse(&password[0], password.size());
            *error = "the passwords differ";
            return std::string();
        }
    } else {
        password = readLine(false);
    }
    // error must point to an empty string, because the check below returns empty whenever it holds
    // any text.
    if (password.empty())
        *error = "no password given";
    else if (password.size() > 1024)
        *error = "the password is longer than 1024 bytes";
    if (!error->empty())
        return std::string();
    return password;
}

int addUser(Storage& storage, const std::string& name, const std::string& password)
{
    // An empty hash counts as a hashing failure, and nothing is stored.
    const std::string hash = hashPassword(password);
    if (hash.empty()) {
        fprintf(stderr, "kivo-syncd: cannot hash the password\n");
        return 1;
    }
    const int r = storage.addAccount(name, hash);
    // A duplicate name gets its own message, separate from other storage failures.
    if (r == STORE_EXISTS) {
        fprintf(stderr, "kivo-syncd: user %s already exists\n", name.c_str());
        return 1;
    }
    if (r != STORE_OK) {
        fprintf(stderr, "kivo-syncd: user %s not added: %s\n", name.c_str(), storeText(r));
        return 1;
    }
    printf("User %s added.\n", name.c_str());
    return 0;
}

int changePassword(Storage& storage, const std::string& name, const std::string& password)
{
    const std::string hash = hashPassword(password);
    if (hash.empty()) {
        fprintf(stderr, "kivo-syncd: cannot hash the password\n");
        return 1;
    }
    const int r = storage.setPassword(name, hash);
    if (r == STORE_NOT_FOUND) {
        fprintf(stderr, "kivo-syncd: no user %s\n", name.c_str());
        return 1;
    }
    if (r != STORE_OK) {
        fprintf(stderr, "kivo-syncd: password of %s not changed: %s\n", name.c_str(), storeText(r));
        return 1;
    }
    printf("Password of %s changed.\n", name.c_str());
    return 0;
}

int deleteUser(Storage& storage, const std::string& name)
{
    const int r = storage.deleteAccount(name);
    if (r == STORE_NOT_FOUND) {
        fprintf(stderr, "kivo-syncd: no user %s\n", name.c_str());
        return 1;
    }
    if (r != STORE_OK) {
        fprintf(stderr, "kivo-syncd: user %s not deleted: %s\n", name.c_str(), storeText(r));
        return 1;
    }
    printf("User %s and all its cards deleted.\n", name.c_str());
    return 0;
}
