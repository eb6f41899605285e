#pragma once
// What the code dialog's OK does with the text: validation, decryption of
// enrollment codes, and the messages for every refusal.

#include <QMap>
#include <QString>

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
    PreparedChallenge challenge;     // challenge
};

// Checks text (and, for enrollment codes, the unlocking password) as the kind
// requires. Nothing is changed outside the result.
CodeCheck checkCode(CodeKind kind, const QString& text, const QString& password = QString());

// The sentence that follows the unsupported-algorithm and unsupported-period messages.
QString supportContactSentence();
