#pragma once
// Sync-account passwords, stored only as bcrypt hashes (libxcrypt). The password is
// first reduced to the Base64 of its SHA-256, so that bcrypt's 72-byte limit cuts
// nothing off a long password and a NUL byte cannot end it early.

#include <string>

constexpr int kPasswordHashCost = 11;

// A "$2b$" hash of the password at that cost; empty on failure.
std::string hashPassword(const std::string& password, int cost = kPasswordHashCost);
// Whether password matches hash (one bcrypt computation).
bool verifyPassword(const std::string& password, const std::string& hash);
// Costs one bcrypt computation like verifyPassword, for unknown names.
void burnPasswordCheck(const std::string& password);
