#pragma once
// The fixed table of the 35 field templates.

#include <QString>

struct FieldTemplate
{
    int id;
    const char* label;
    const char* shortName;
    const char* internalLabel;
    int fieldType;
    int minLength;
    int maxLength;
    int displayMode;

    static constexpr int kCount = 35;

    // nullptr outside 0..34.
    static const FieldTemplate* byId(int id);

    // First row whose internal label equals the text, both lower-cased and
    // whitespace-simplified; -1 when none does ("serial" gives 19).
    static int idFromInternalLabel(const QString& internalLabel);

    // Empty outside 0..34.
    static QString internalLabelFromId(int id);

    // The label to show for a stored one. Cards store the template's English label, so a
    // template field that still carries it is shown translated; a label the user typed, or
    // changed, is shown as stored.
    static QString displayLabel(const QString& storedLabel, bool userDefined);
};
