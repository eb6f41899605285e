#pragma once
// kivo-cli sync-account and sync: the sync account of the vault and a headless sync.

#include <QStringList>

struct CliContext;

// sync-account URL USER [--ca FILE]: master password, then sync password.
int runSyncAccount(CliContext& ctx, const QStringList& args);
// sync [--json]: exit 0 complete, 5 partial, 4 failed, 2 master password refused or different.
int runSync(CliContext& ctx, const QStringList& args);
