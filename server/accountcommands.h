#pragma once
// adduser, passwd and deluser: the sync accounts, managed on the server's machine.

#include "server/storage.h"

#include <string>

// The password from the terminal (asked twice, not echoed) or the first line of
// standard input. Empty with error set on failure.
std::string readNewPassword(const std::string& user, std::string* error);

// Each returns the process exit code (0 done, 1 failed) after saying what happened.
int addUser(Storage& storage, const std::string& name, const std::string& password);
int changePassword(Storage& storage, const std::string& name, const std::string& password);
int deleteUser(Storage& storage, const std::string& name);

// 1 to 256 bytes without control characters.
bool isValidUserName(const std::string& name);
