#pragma once
// Challenge codes ("SQ:0500;"): the integrity tag, the challenge fields and
// the response string that the response password is computed over.

#include <QChar>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

// One "CHF:kind:label,value" item; label and value travel as Base64.
class ChallengeField
{
public:
    // Fills the record from the field text; true on success.
    bool parse(const QString& fieldText);

    bool failed = true;
    QChar kind;
    QString label;
    QString value;
    QString rawLabel;
    QString rawValue;

    // A: alphanumeric input, N: numeric input, S: shown, H: carried but not shown.
    bool needsInput() const { return kind == QLatin1Char('A') || kind == QLatin1Char('N'); }
    bool isShown() const { return kind != QLatin1Char('H'); }
};

// The items and challenge fields of a verified challenge code.
struct PreparedChallenge
{
    QMap<QString, QString> items;
    QList<ChallengeField> fields;
};

// The text before the last ";" when the tag after it is the Base64 SHA-256 of
// that text's UTF-8 bytes; empty otherwise (also when the text is shorter than
// 32 characters or the last ";" stands before index 8).
QString verifyChallenge(const QString& text);

// Base64 of a challenge field: empty when the text holds characters outside the
// Base64 alphabet; otherwise the decoded text up to its first zero byte.
QString decodeChallengeBase64(const QString& text);

// Verifies and parses a challenge code; true when EID, LID and UID are present
// and every challenge field parses. *out is filled only on success.
bool prepareChallenge(const QString& text, PreparedChallenge* out);

// The string the response password is computed over. inputs holds the user's
// text by field index (only A and N fields read it). Empty when an A or N field
// has no input; *missingField (if given) then receives that field's index.
QString challengeResponseString(const QList<ChallengeField>& fields, const QStringList& inputs,
                                int* missingField = nullptr);
