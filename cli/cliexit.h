#pragma once
// Process exit codes of kivo-cli; scripts rely on them.

enum CliExit : int {
    CliExitOk = 0,
    CliExitUsage = 1,         // bad arguments, refused input, ambiguous card reference
    CliExitWrongPassword = 2, // wrong master password (also after the wipe)
    CliExitNotFound = 3,      // no card matches
    CliExitFileError = 4,     // missing vault, unreadable or malformed file, failed write
};
