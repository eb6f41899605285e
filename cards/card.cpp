/*
 * Implements the card record: building a card from a catalogue type, icon lookup with a
 * blank-document fallback, tag splitting, and an ordered field list. Every inserted field takes a
 * sequence number from a per-card counter, and that number is never reused. The OTP parameters
 * have their own members, but each OTP getter and setter checks m_isOtp, and only setCategoryId
 * sets that flag. sameStoredContent compares cards through those getters. The free functions build
 * fresh ids and canonical tag strings.
 */
#include "cards/card.h"

#include <QAtomicInteger>
#include <QCryptographicHash>
#include <QFile>

#include "cards/cardtype.h"
#include "cards/fieldtemplate.h"
#include "crypto/randombytes.h"

Card::Card() = default;

// Only ids 1 to kCount-1 are looked up. For any other id the category stays 0 and no fields are
// added, but renewId still runs, so every card built here gets an id.
Card::Card(int typeId)
{
    const CardType* type = (typeId >= 1 && typeId < CardType::kCount) ? CardType::byId(typeId) : nullptr;
    if (type) {
        m_iconName = type->iconName();
        setCategoryId(typeId);
        m_typeCode = QString::fromLatin1(type->code);
        m_typeText = QString::fromLatin1(type->description);
        // Defaults go through appendField, so they take sequence numbers 0, 1, 2 and so on in
        // catalogue order.
        for (int templateId : type->defaultFields) {
            CardField f;
            f.setFromTemplate(templateId);
            appendField(f);
        }
    }
    renewId();
}

void Card::renewId()
{
    m_id = makeCardId(m_description);
}

QString Card::iconPath() const
{
    const QString path = QStringLiteral(":/Icons/") + m_iconName + QStringLiteral(".png");
    // The resource's existence is checked, so a name with no matching resource falls back to the
    // blank icon instead of giving a dead path.
    if (!m_iconName.isEmpty() && QFile::exists(path))
        return path;
    return QStringLiteral(":/Icons/") + QLatin1String(kBlankIconName) + QStringLiteral(".png");
}

QString Card::typeIconPath() const
{
    const CardType* type = CardType::byId(m_categoryId);
    return type ? type->iconPath()
                : QStringLiteral(":/Icons/") + QLatin1String(kBlankIconName) + QStringLiteral(".png");
}

void Card::setCategoryId(int id)
{
    m_categoryId = id;
    // This is the only place m_isOtp changes. Moving a card off the OTP type hides its stored OTP
    // values but keeps them.
    m_isOtp = id == CardType::kOtpTypeId;
}

QString Card::categoryName() const
{
    return CardCategory::displayName(m_categoryId);
}

bool Card::isCategoryListed() const
{
    return CardCategory::isListed(m_categoryId);
}

bool Card::setSyncStatus(QChar status)
{
    // For example, 'm' is stored as 'M', while '3' returns false and leaves the status unchanged.
    if (!status.isLetter())
        return false;
    m_syncStatus = status.toUpper();
    return true;
}

QStringList Card::tagList() const
{
    QStringList out;
    // For example, "a, b ,,  c d" gives a, b and "c d": empty pieces are dropped and inner
    // whitespace runs collapse.
    for (const QString& t : m_tags.split(QLatin1Char(','))) {
        const QString s = t.simplified();
        if (!s.isEmpty())
            out << s;
    }
    return out;
}

int Card::insertField(int pos, const CardField& field)
{
    // With 3 fields, pos 10 becomes 3 (an append) and pos -2 becomes 0. The counter advances even
    // after removals, so numbers stay unique within the card.
    pos = qBound(0, pos, m_fields.size());
    CardField f = field;
    f.setSequenceNumber(m_nextSequence++);
    m_fields.insert(pos, f);
    return f.sequenceNumber();
}

bool Card::removeField(int pos)
{
    if (pos < 0 || pos >= m_fields.size())
        return false;
    m_fields.remove(pos);
    return true;
}

CardField* Card::fieldAt(int pos)
{
    return pos >= 0 && pos < m_fields.size() ? &m_fields[pos] : nullptr;
}

const CardField* Card::fieldAt(int pos) const
{
    return pos >= 0 && pos < m_fields.size() ? &m_fields[pos] : nullptr;
}

int Card::fieldPosition(int sequenceNumber) const
{
    for (int i = 0; i < m_fields.size(); ++i) {
        if (m_fields[i].sequenceNumber() == sequenceNumber)
            return i;
    }
    return -1;
}

CardField* Card::fieldBySequenceNumber(int sequenceNumber)
{
    // Numbers never issued are refused without a scan. An issued but removed number makes
    // fieldPosition return -1, which fieldAt turns into nullptr.
    if (sequenceNumber < 0 || sequenceNumber >= m_nextSequence)
        return nullptr;
    return fieldAt(fieldPosition(sequenceNumber));
}

const CardField* Card::fieldBySequenceNumber(int sequenceNumber) const
{
    if (sequenceNumber < 0 || sequenceNumber >= m_nextSequence)
        return nullptr;
    return fieldAt(fieldPosition(sequenceNumber));
}

void Card::repairNotes()
{
    for (CardField& f : m_fields)
        f.repairNote();
}

QString Card::opr() const
{
    return m_isOtp ? m_opr : QString();
}
int Card::oln() const
{
    return m_isOtp ? m_oln : 0;
}
int Card::oic() const
{
    return m_isOtp ? m_oic : 0;
}
QString Card::eid() const
{
    return m_isOtp ? m_eid : QString();
}
QString Card::lid() const
{
    return m_isOtp ? m_lid : QString();
}
QString Card::ede() const
{
    return m_isOtp ? m_ede : QString();
}
QString Card::uid() const
{
    return m_isOtp ? m_uid : QString();
}
QString Card::exd() const
{
    return m_isOtp ? m_exd : QString();
}
QString Card::see() const
{
    return m_isOtp ? m_see : QString();
}
bool Card::bke() const
{
    return m_isOtp ? m_bke : true;
}

void Card::setOtpData(const QString& opr, int oln, int oic, const QString& eid, const QString& lid, const QString& ede,
                      const QString& uid, const QString& exd, const QString& see, bool bke)
{
    // Writes to a non-OTP card are dropped, so the category must be set before OTP data is loaded.
    if (!m_isOtp)
        return;
    m_opr = opr;
    m_oln = oln;
    m_oic = oic;
    m_eid = eid;
    m_lid = lid;
    m_ede = ede;
    m_uid = uid;
    m_exd = exd;
    m_see = see;
    m_bke = bke;
}

void Card::setOic(int oic)
{
    if (m_isOtp)
        m_oic = oic;
}

void Card::incrementOic()
{
    if (m_isOtp)
        ++m_oic;
}

void Card::setBke(bool bke)
{
    if (m_isOtp)
        m_bke = bke;
}

bool Card::sameStoredContent(const Card& other) const
{
    // Sync status is compared upper-cased because setSyncStatusRaw may have stored a lower-case
    // letter. The OTP part goes through the getters, so leftover OTP values on a non-OTP card
    // never make two cards differ.
    if (m_categoryId != other.m_categoryId || m_description != other.m_description || m_iconName != other.m_iconName ||
        m_tags != other.m_tags || m_syncStatus.toUpper() != other.m_syncStatus.toUpper() || m_fields != other.m_fields)
        return false;
    // The counter and flags count too: an advanced HOTP counter must reach the disk.
    return opr() == other.opr() && oln() == other.oln() && oic() == other.oic() && eid() == other.eid() &&
           lid() == other.lid() && ede() == other.ede() && uid() == other.uid() && exd() == other.exd() &&
           see() == other.see() && bke() == other.bke();
}

QString makeCardId(const QString& description)
{
    // Date and milliseconds alone repeat within one millisecond; a process counter and
    // random bytes keep ids made in a burst (imports, tests) apart.
    static QAtomicInteger<quint64> counter(0);
    const quint64 n = counter.fetchAndAddRelaxed(1);
    const QByteArray r = randomBytes(8);
    const QString text = description + QStringLiteral("_") + QDateTime::currentDateTime().toString() +
                         QString::number(QDateTime::currentMSecsSinceEpoch()) + QString::number(n) +
                         QString::fromLatin1(r.toHex());
    // An MD5 digest is 16 bytes, so every id is 32 upper-case hex characters.
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex().toUpper());
}

QString normalizeTags(const QString& tags)
{
    QString text = tags;
    // For example, "Work; home|work" becomes "Work, home,work", splits into work, home and work,
    // loses the repeat, and sorts to "home,work".
    text.replace(QLatin1Char(';'), QLatin1Char(',')).replace(QLatin1Char('|'), QLatin1Char(','));
    QStringList out;
    for (const QString& part : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString tag = part.simplified().toLower();
        if (!tag.isEmpty() && !out.contains(tag))
            out << tag;
    }
    out.sort(Qt::CaseSensitive);
    return out.join(QLatin1Char(','));
}
