#pragma once
// Opens the storage a --db URL names: "sqlite:PATH" (the default, one file in the data
// folder) or "postgresql://USER@HOST:PORT/DB" (also "postgres://", with the usual libpq
// URI options; the password comes from ~/.pgpass or PGPASSWORD, never from the URL in logs).

#include "server/storage.h"

#include <memory>
#include <string>

// Creates the data folder when needed, opens and migrates the database.
std::unique_ptr<Storage> openStorage(const std::string& url, const std::string& dataDir, int busyMs,
                                     std::string* error);
