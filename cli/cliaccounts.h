#pragma once
// import-code of a phone authenticator's export: every account imported as its
// own Key URI would be, the refused ones named on stderr.

#include "codes/codecheck.h"
#include "codes/codeimport.h"

class CliVault;
struct CliContext;

// Imports check.accounts into the unlocked vault; prompt answers an existing card.
// A CliExit code: 0 when every account was imported, 1 when any was refused.
[[nodiscard]] int importExportedAccounts(CliContext& ctx, CliVault& vault, const CodeCheck& check,
                                         const ExistingCardPrompt& prompt, const CardOtpContext& otp);
