#pragma once
// The card form's input rules for values given on the command line.

#include <QString>

class Card;

namespace CardInput {

// A catalogue type from "1".."17" or its code ("WEB", "mail", ...); -1 otherwise.
int parseCardType(const QString& text);

// "LABEL=VALUE" split at the first "="; false when there is no "=" or the label is empty.
[[nodiscard]] bool parseFieldAssignment(const QString& text, QString* label, QString* value);

// The description as the form keeps it: cut to 64 characters.
QString cutDescription(const QString& text);
// Why a description given on the command line is refused (longer than a card
// keeps); empty when it fits.
QString descriptionTooLong(const QString& text);

// Tags as the form accepts them: letters, digits, white space, "," and ";".
bool tagsAllowed(const QString& text);

// The template a new user-defined field with this label is made from: the template
// whose label or short name equals it (ignoring case), else Note.
int templateForLabel(const QString& label);

// Sets the content of the field labelled label (exact match first, then ignoring
// case), or appends a user-defined field. The value is cut to the field's maximum
// length; numeric fields take digits only; date fields take yyyy-MM-dd or yyyy/MM/dd
// and store yyyy/MM/dd. 0, or 1 with a one-line reason.
[[nodiscard]] int setField(Card& card, const QString& label, const QString& value, QString* error);

} // namespace CardInput
