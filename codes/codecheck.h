#pragma once
// What the code dialog's OK does with the text: validation, decryption of
// enrollment codes, and the messages for every refusal.

#include <QMap>
#include <QString>
#include <QVector>

#include "codes/codekind.h"
#include "otp/challenge.h"

struct CodeCheck
{
    // true when the dialog closes (accepted, or refused with a final message).
    bool close = false;
    // false only when the code was fully validated.
    bool failed = true;
    // To show in a message box; empty when there is nothing to say.
    QString message;
    QMap<QString, QString> sqFields; // authentication, challenge, enrollment
    QMap<QString, QString> keyUri;   // key URI
    // Phone authenticator export: one Key URI map per account, each to be checked
    // with checkMigrationAccount and imported as a key URI.
    QVector<QMap<QString, QString>> accounts;
    PreparedChallenge challenge; // challenge
};

// Checks text (and, for enrollment codes, the unlocking password) as the kind
// requires. Nothing is changed outside the result.
CodeCheck checkCode(CodeKind kind, const QString& text, const QString& password = QString());

// The checks of a parsed Key URI: only SHA1 and, for "totp", a 30-second period.
CodeCheck checkKeyUriMap(const QMap<QString, QString>& map);
// checkKeyUriMap for one account of an export; a refusal names the account.
CodeCheck checkMigrationAccount(const QMap<QString, QString>& account);

// The sentence that follows the unsupported-algorithm and unsupported-period messages.
QString supportContactSentence();
