#pragma once
// Rules of the card form that need no widgets: limits, validators and links.

#include <QString>

namespace FieldRules {

inline constexpr int kDescriptionMax = 64;
inline constexpr int kLabelEditMax = 40;
inline constexpr int kListDescriptionMax = 25;

// The description cut to 64 characters; true in *cut when something was removed.
QString cutDescription(const QString& text, bool* cut = nullptr);

// Whether every character is a letter, a digit, white space, "," or ";".
bool tagsTextAllowed(const QString& text);

// Exact-match checks; an empty value is never flagged, so they return true for it.
bool isValidEmail(const QString& value);
bool isValidIban(const QString& value);
bool isValidUrl(const QString& value);

// Where a URL (template 3) or e-mail (template 14) field links to.
QString urlLinkTarget(const QString& content);
QString emailLinkTarget(const QString& content);
// The anchor shown for a link field; target and text are HTML-escaped.
QString linkHtml(const QString& target, const QString& text);

// A description as the card list shows it: over 25 characters becomes 25 + "...".
QString listDescription(const QString& description);

// An input mask of maxLength zeros for numeric fields.
QString numericInputMask(int maxLength);

} // namespace FieldRules
