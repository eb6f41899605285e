#pragma once
// What happens to the cards once a code has been validated: find, create or
// update OTP cards, and the data of the OTP page. The window asks the
// questions, shows the page and runs its save path; a command line can drive
// the same steps with a fixed answer.

#include <QString>
#include <QVector>
#include <functional>

#include "cards/card.h"
#include "codes/codecheck.h"
#include "codes/codekind.h"
#include "otp/cardotp.h"

enum class CardOperation { None, Add, Update };

// The answer to "OTP auth card already exists".
enum class ExistingCardChoice { Overwrite, CreateAnother, UseExisting, Abort };
// Asked with the index of the existing card (already the selected one).
using ExistingCardPrompt = std::function<ExistingCardChoice(int existingIndex)>;

enum CodeImportResult {
    ImportOk = 0,
    ImportNoCard = 1,        // no matching card (authentication, challenge)
    ImportBadKeyUri = 2,     // counter, digits or secret of a key URI unusable
    ImportNoUserField = 3,   // the card has no field to write the user id into
    ImportAborted = 4,       // Abort at the three-way question: nothing to do
    ImportNotAccepted = 5,   // the check did not validate the code
    ImportBadChallenge = 6,  // challenge without identifiers or without fields
    ImportBadEnrollment = 7, // an enrollment whose counter cannot work
};

struct OtpPage
{
    bool shown = false; // a password resulted; show the page
    QString title;      // the card's ede
    QString userId;
    QString password;
    QString otpMessage; // message of the password computation when none resulted
};

struct CodeImport
{
    int result = ImportNotAccepted;
    QString message; // to show when result is not ImportOk (empty for ImportAborted)
    CardOperation operation = CardOperation::None;
    int existingIndex = -1; // the matching card in the list, to select
    // The card to show and, for Add and Update, to hand to the save path. For
    // operation None the list's card itself has been advanced in memory too.
    Card card;
    OtpPage page;
};

// Longest secret a Key URI may carry, in bytes.
constexpr int kMaxOtpSecretBytes = 1024;

// Index of the OTP card with these enrollment identifiers, or -1.
int findEnrolledCard(const QVector<Card>& cards, const QString& eid, const QString& lid, const QString& uid);
// Index of the first OTP card with this user, hexadecimal secret and protocol, or -1.
int findKeyUriCard(const QVector<Card>& cards, const QString& uid, const QString& see, const QString& opr);
int countKeyUriCards(const QVector<Card>& cards, const QString& uid, const QString& see, const QString& opr);

// Description of a further copy when count cards already match.
QString copyDescription(const QString& name, int count);

// Acts on a validated code of the kind. prompt answers the three-way question
// (unset counts as Abort); otp is the context for the OTP page's password.
CodeImport importCode(CodeKind kind, const CodeCheck& check, QVector<Card>& cards, const ExistingCardPrompt& prompt,
                      const CardOtpContext& otp);

// The rich text of the OTP page; the values are escaped.
QString otpPageHtml(const QString& userId, const QString& password);
