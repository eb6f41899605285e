#pragma once
// The card record: a typed, ordered list of fields plus description, tags,
// dates, sync status and, for OTP cards (type 5), the OTP parameters.

#include <QChar>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVector>

#include "cards/cardfield.h"

class Card
{
public:
    static constexpr int kMaxDescriptionLength = 64;
    static constexpr const char* kBlankIconName = "icn_card_blankdoc";

    // An empty card: no type, no fields, status "N", no id.
    Card();
    // A card of catalogue type typeId (1..17) with its default fields and a fresh id;
    // any other id gives a card with no type data and no fields (but an id).
    explicit Card(int typeId);

    QString description() const { return m_description; }
    void setDescription(const QString& description) { m_description = description; }

    QString id() const { return m_id; }
    void setId(const QString& id) { m_id = id; }
    // Gives the card a fresh id from its description and the clock.
    void renewId();

    QString iconName() const { return m_iconName; }
    void setIconName(const QString& name) { m_iconName = name; }
    // ":/Icons/" + icon name + ".png", or the blank-document icon when that resource does not exist.
    QString iconPath() const;
    // The icon of the card's own type (blank document when it has none).
    QString typeIconPath() const;

    int categoryId() const { return m_categoryId; }
    void setCategoryId(int id);   // also sets isOtp
    QString categoryName() const; // translated
    bool isCategoryListed() const;

    QString typeCode() const { return m_typeCode; }
    void setTypeCode(const QString& code) { m_typeCode = code; }
    QString typeText() const { return m_typeText; }
    void setTypeText(const QString& text) { m_typeText = text; }

    QDateTime lastUpdate() const { return m_lastUpdate; }
    void setLastUpdate(const QDateTime& t) { m_lastUpdate = t; }
    QDateTime lastSynced() const { return m_lastSynced; }
    void setLastSynced(const QDateTime& t) { m_lastSynced = t; }

    QChar syncStatus() const { return m_syncStatus; }
    // Accepts a letter only and stores it upper-cased; false (and no change) otherwise.
    bool setSyncStatus(QChar status);
    // Raw setter used by the XML reader: the letter is kept as read.
    void setSyncStatusRaw(QChar status) { m_syncStatus = status; }

    QString tags() const { return m_tags; }
    void setTags(const QString& tags) { m_tags = tags; }
    // The tags split at "," and simplified, empties dropped.
    QStringList tagList() const;

    bool isOtp() const { return m_isOtp; }

    // Fields. Every added field takes the next sequence number, which is never reused.
    int nextFieldSequenceNumber() const { return m_nextSequence; }
    int fieldCount() const { return m_fields.size(); }
    const QVector<CardField>& fields() const { return m_fields; }
    // Inserts at pos (clamped to 0..count) and returns the sequence number given.
    int insertField(int pos, const CardField& field);
    int appendField(const CardField& field) { return insertField(m_fields.size(), field); }
    bool removeField(int pos);
    void removeAllFields() { m_fields.clear(); }
    CardField* fieldAt(int pos);
    const CardField* fieldAt(int pos) const;
    int fieldPosition(int sequenceNumber) const; // -1 when absent
    CardField* fieldBySequenceNumber(int sequenceNumber);
    const CardField* fieldBySequenceNumber(int sequenceNumber) const;
    // The note repair of every Note field.
    void repairNotes();

    // OTP data: only kept for OTP cards; setters are no-ops and getters empty/0 otherwise.
    QString opr() const;
    int oln() const;
    int oic() const;
    QString eid() const;
    QString lid() const;
    QString ede() const;
    QString uid() const;
    QString exd() const;
    QString see() const;
    bool bke() const; // true for a card that is not an OTP card
    void setOtpData(const QString& opr, int oln, int oic, const QString& eid, const QString& lid, const QString& ede,
                    const QString& uid, const QString& exd, const QString& see, bool bke);
    void setOic(int oic);
    void incrementOic();
    void setBke(bool bke);

    // What the store compares before an update: category, description, icon name, tags,
    // sync status (ignoring case), the fields in order, and the OTP text values.
    bool sameStoredContent(const Card& other) const;

private:
    QString m_description;
    QString m_id;
    QString m_iconName;
    int m_categoryId = 0;
    QString m_typeCode;
    QString m_typeText;
    QDateTime m_lastUpdate;
    QDateTime m_lastSynced;
    QChar m_syncStatus = QLatin1Char('N');
    QString m_tags;
    bool m_isOtp = false;
    int m_nextSequence = 0;
    QVector<CardField> m_fields;

    QString m_opr;
    int m_oln = 0;
    int m_oic = 0;
    QString m_eid, m_lid, m_ede, m_uid, m_exd, m_see;
    bool m_bke = true;
};

// Upper-case hex MD5 of description + "_" + local date-time text + milliseconds since the epoch.
QString makeCardId(const QString& description);

// Lower-case, simplified, de-duplicated and sorted tags joined by ","; ";" and "|" separate too.
QString normalizeTags(const QString& tags);
