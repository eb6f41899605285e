#pragma once
// One labelled field of a card.

#include <QString>

enum FieldType { Numeric = 0, Text = 1, Date = 2, Email = 4 };

enum DisplayMode { Hidden = 0, Masked = 1, Secret = 2, TailVisible = 3, Plain = 4 };

class CardField
{
public:
    static constexpr int kMaxLabelLength = 39;
    static constexpr int kNoteTemplateId = 6;
    static constexpr int kNoteMaxLength = 8192;

    CardField() = default;

    // The add-field path: internal label and numeric columns from the template row
    // (an id outside 0..34 counts as Note), label and user-defined flag from the caller.
    static CardField fromTemplate(int templateId, const QString& label, bool userDefined);

    // Copies label, internal label, type, lengths and display mode from the row, userDefined false.
    // An id outside 0..34 leaves the field unchanged and returns false.
    bool setFromTemplate(int templateId);

    // Copies everything (sequence number included) when both have the same template id.
    bool copyFrom(const CardField& other);

    // Label, internal label, display mode, field type, maximum length and content.
    bool operator==(const CardField& other) const;
    bool operator!=(const CardField& other) const { return !(*this == other); }

    // Notes read from storage get maximum length 8192 and a non-negative minimum.
    void repairNote();

    int sequenceNumber() const { return m_sequenceNumber; }
    void setSequenceNumber(int n) { m_sequenceNumber = n; }

    QString label() const { return m_label; }
    void setLabel(const QString& label); // cut to 39 characters

    QString internalLabel() const { return m_internalLabel; }
    void setInternalLabel(const QString& internalLabel) { m_internalLabel = internalLabel; }

    int templateId() const { return m_templateId; }
    void setTemplateId(int id); // ignored outside 0..34

    int fieldType() const { return m_fieldType; }
    void setFieldType(int type) { m_fieldType = type; }

    int minLength() const { return m_minLength; }
    void setMinLength(int n) { m_minLength = n < 0 ? 0 : n; }

    int maxLength() const { return m_maxLength; }
    void setMaxLength(int n) { m_maxLength = n < 1 ? 1 : n; }

    int displayMode() const { return m_displayMode; }
    void setDisplayMode(int mode) { m_displayMode = mode; }

    bool userDefined() const { return m_userDefined; }
    void setUserDefined(bool on) { m_userDefined = on; }

    QString content() const { return m_content; }
    void setContent(const QString& content) { m_content = content; }

    // Applies this field's display mode to a shown text; true when the text was masked.
    bool maskText(QString& text) const { return maskTextForMode(text, m_displayMode); }
    static bool maskTextForMode(QString& text, int displayMode);

private:
    int m_sequenceNumber = 0;
    QString m_label;
    QString m_internalLabel;
    int m_templateId = 0;
    int m_fieldType = Text;
    int m_minLength = 0;
    int m_maxLength = 1;
    int m_displayMode = Plain;
    bool m_userDefined = false;
    QString m_content;
};
