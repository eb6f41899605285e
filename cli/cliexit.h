#pragma once
// Process exit codes of kivo-cli; scripts rely on them.

enum CliExit : int {
    CliExitOk = 0,
    CliExitUsage = 1,         // bad arguments, refused input, ambiguous card reference
    CliExitWrongPassword = 2, // wrong master password (also after the wipe)
    CliExitNotFound = 3,      // no vault in the folder, or no card matches
    CliExitFileError = 4,     // damaged key files, unrecorded attempt, vault busy, unreadable or malformed file,
                              // failed write
};
