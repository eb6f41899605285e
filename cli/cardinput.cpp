/*
 * Turns command-line values into card edits under the card form's rules. It parses the card type
 * and LABEL=VALUE assignments and checks descriptions and tags. setField finds the field by label,
 * or builds a new one from the template that templateForLabel picks. It checks the value against
 * that field's type and maximum length and touches the card only when every check passes.
 */
#include "cli/cardinput.h"

#include "cards/card.h"
#include "cards/cardfield.h"
#include "cards/cardtype.h"
#include "cards/fieldtemplate.h"

#include <QCoreApplication>
#include <QDate>

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("CardInput", text);
}

// The format the card form's date edit stores.
const char* const kStoredDateFormat = "yyyy/MM/dd";

// The exact pass runs first, so a label matching in case wins over an earlier field that differs
// only in case: with fields "pin" then "PIN", "PIN" finds the second.
int findFieldPosition(const Card& card, const QString& label)
{
    for (int i = 0; i < card.fieldCount(); ++i) {
        if (card.fieldAt(i)->label() == label)
            return i;
    }
    for (int i = 0; i < card.fieldCount(); ++i) {
        if (card.fieldAt(i)->label().compare(label, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

// Only ASCII 0 to 9 pass. An empty text passes too, so an empty value clears a numeric field.
bool allDigits(const QString& text)
{
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

} // namespace

namespace CardInput {

int parseCardType(const QString& text)
{
    const QString t = text.trimmed();
    bool isNumber = false;
    const int id = t.toInt(&isNumber);
    // Numeric text never falls through to the codes: "0" or a number out of range gives -1. The
    // code loop also starts at 1, so id 0 is never returned.
    if (isNumber)
        return id >= 1 && id < CardType::kCount ? id : -1;
    for (int i = 1; i < CardType::kCount; ++i) {
        if (t.compare(QLatin1String(CardType::byId(i)->code), Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

bool parseFieldAssignment(const QString& text, QString* label, QString* value)
{
    const int eq = text.indexOf(QLatin1Char('='));
    // eq is -1 when there is no "=" and 0 when the text starts with one, and both are refused. The
    // value keeps its spaces: "URL = a=b" gives label "URL" and value " a=b".
    if (eq <= 0)
        return false;
    *label = text.left(eq).trimmed();
    *value = text.mid(eq + 1);
    return !label->isEmpty();
}

QString cutDescription(const QString& text)
{
    return text.left(Card::kMaxDescriptionLength);
}

QString descriptionTooLong(const QString& text)
{
    if (text.size() <= Card::kMaxDescriptionLength)
        return QString();
    return tr("the description takes at most %1 characters (%2 given)")
        .arg(Card::kMaxDescriptionLength)
        .arg(text.size());
}

bool tagsAllowed(const QString& text)
{
    for (const QChar c : text) {
        if (!c.isLetterOrNumber() && !c.isSpace() && c != QLatin1Char(',') && c != QLatin1Char(';'))
            return false;
    }
    return true;
}

int templateForLabel(const QString& label)
{
    const QString l = label.simplified();
    // Rows go in id order and the first match wins; "card num" gives 11 through its short name.
    for (int id = 0; id < FieldTemplate::kCount; ++id) {
        const FieldTemplate* t = FieldTemplate::byId(id);
        if (l.compare(QLatin1String(t->label), Qt::CaseInsensitive) == 0 ||
            l.compare(QLatin1String(t->shortName), Qt::CaseInsensitive) == 0)
            return id;
    }
    return CardField::kNoteTemplateId;
}

int setField(Card& card, const QString& label, const QString& value, QString* error)
{
    int pos = findFieldPosition(card, label);
    CardField candidate;
    // The existing field is copied, so a refused value leaves the card as it was.
    if (pos >= 0)
        candidate = *card.fieldAt(pos);
    else
        candidate = CardField::fromTemplate(templateForLabel(label), label, true);

    QString content = value;
    if (candidate.fieldType() == Numeric && !allDigits(content)) {
        *error = tr("field '%1' takes digits only").arg(candidate.label());
        return 1;
    }
    // An empty value skips the date check and clears the field; "2021-07-04" is stored as
    // "2021/07/04".
    if (candidate.fieldType() == Date && !content.isEmpty()) {
        QDate d = QDate::fromString(content, QStringLiteral("yyyy-MM-dd"));
        if (!d.isValid())
            d = QDate::fromString(content, QLatin1String(kStoredDateFormat));
        if (!d.isValid()) {
            *error = tr("field '%1' takes a date as yyyy-MM-dd").arg(candidate.label());
            return 1;
        }
        content = d.toString(QLatin1String(kStoredDateFormat));
    }
    // Refused rather than cut: a value cut short is a value lost without a word.
    if (content.size() > candidate.maxLength()) {
        *error = tr("field '%1' takes at most %2 characters (%3 given)")
                     .arg(candidate.label())
                     .arg(candidate.maxLength())
                     .arg(content.size());
        return 1;
    }
    // The length was checked on the normalised text, counted in UTF-16 units by QString::size(); a
    // too-long value returns 1 with the content untouched.
    candidate.setContent(content);

    // The card is written in place, or the field appended, only after every check has passed.
    if (pos >= 0)
        *card.fieldAt(pos) = candidate;
    else
        card.appendField(candidate);
    return 0;
}

} // namespace CardInput
