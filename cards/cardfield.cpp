/*
 * Builds fields from template rows, copies and compares them, and masks their text for display.
 * fromTemplate takes the label and user-defined flag from the caller and falls back to the Note
 * row for an unknown id, while setFromTemplate takes the row's own label and refuses an unknown
 * id. Lengths go through the setters, so no field built here stores a negative minimum or a
 * maximum under 1.
 */
#include "cards/cardfield.h"

#include "cards/fieldtemplate.h"

CardField CardField::fromTemplate(int templateId, const QString& label, bool userDefined)
{
    const FieldTemplate* t = FieldTemplate::byId(templateId);
    // An unknown id still yields a field, built from the Note row.
    if (!t)
        t = FieldTemplate::byId(kNoteTemplateId);
    CardField f;
    f.m_templateId = t->id;
    f.m_internalLabel = QString::fromLatin1(t->internalLabel);
    f.m_fieldType = t->fieldType;
    f.setMinLength(t->minLength);
    f.setMaxLength(t->maxLength);
    f.m_displayMode = t->displayMode;
    f.m_userDefined = userDefined;
    f.setLabel(label);
    return f;
}

bool CardField::setFromTemplate(int templateId)
{
    const FieldTemplate* t = FieldTemplate::byId(templateId);
    if (!t)
        return false;
    m_templateId = t->id;
    setLabel(QString::fromLatin1(t->label));
    m_internalLabel = QString::fromLatin1(t->internalLabel);
    m_fieldType = t->fieldType;
    setMinLength(t->minLength);
    setMaxLength(t->maxLength);
    m_displayMode = t->displayMode;
    m_userDefined = false;
    return true;
}

bool CardField::copyFrom(const CardField& other)
{
    // Fields of different templates are not merged; on false this field stays exactly as it was.
    if (other.m_templateId != m_templateId)
        return false;
    *this = other;
    return true;
}

bool CardField::operator==(const CardField& other) const
{
    // Template id, sequence number, minimum length and the user-defined flag are left out, so
    // fields differing only in those compare equal.
    return m_label == other.m_label && m_internalLabel == other.m_internalLabel &&
           m_displayMode == other.m_displayMode && m_fieldType == other.m_fieldType &&
           m_maxLength == other.m_maxLength && m_content == other.m_content;
}

void CardField::repairNote()
{
    if (m_templateId != kNoteTemplateId)
        return;
    // Only a wrong maximum starts the repair; a negative minimum alongside the right maximum is
    // left as it is.
    if (m_maxLength != kNoteMaxLength) {
        m_maxLength = kNoteMaxLength;
        if (m_minLength < 0)
            m_minLength = 0;
    }
}

void CardField::setLabel(const QString& label)
{
    m_label = label.left(kMaxLabelLength);
}

void CardField::setTemplateId(int id)
{
    if (FieldTemplate::byId(id))
        m_templateId = id;
}

// Example for TailVisible: "123456" becomes "***456", and a text of three characters or fewer
// stays unchanged but still counts as masked. Hidden clears the text yet returns false, like Plain
// and any unknown mode.
bool CardField::maskTextForMode(QString& text, int displayMode)
{
    switch (displayMode) {
    case Hidden:
        text.clear();
        return false;
    case Masked:
    case Secret:
        text = QStringLiteral("****");
        return true;
    case TailVisible:
        if (text.size() > 3)
            text = QString(text.size() - 3, QLatin1Char('*')) + text.right(3);
        return true;
    default:
        return false;
    }
}
