#include "cards/cardsummary.h"

#include "cards/card.h"
#include "crypto/cryptobytes.h"

QString cardSearchText(const Card& card)
{
    QStringList parts;
    parts.reserve(card.fieldCount() + 2);
    parts << card.description();
    for (const CardField& f : card.fields())
        parts << f.content();
    parts << card.tags();
    return parts.join(QLatin1Char(' '));
}

CardSummary::CardSummary(const Card& card, const QByteArray& storageKey)
    : m_iconName(card.iconName())
    , m_description(card.description())
    , m_id(card.id())
    , m_categoryId(card.categoryId())
    , m_tags(card.tags())
    , m_tagList(card.tagList())
    , m_lastUpdate(card.lastUpdate())
{
    if (storageKey.isEmpty())
        return;
    QString text = cardSearchText(card);
    QByteArray plain = text.toUtf8();
    text.fill(QLatin1Char(' '));
    m_searchText = encryptBytes(plain, storageKey);
    wipeBytes(plain);
}

QString CardSummary::iconPath() const
{
    Card c;
    c.setIconName(m_iconName);
    return c.iconPath();
}

bool CardSummary::matches(const QString& text, const QByteArray& storageKey) const
{
    if (text.isEmpty())
        return true;
    QByteArray plain = decryptBytes(m_searchText, storageKey);
    const int zero = plain.indexOf('\0');
    QString searchText = QString::fromUtf8(plain.constData(), zero < 0 ? plain.size() : zero);
    wipeBytes(plain);
    const bool found = searchText.contains(text, Qt::CaseInsensitive);
    searchText.fill(QLatin1Char(' '));
    return found;
}

QVector<int> searchSummaries(const QVector<CardSummary>& summaries, const QString& text, const QByteArray& storageKey)
{
    QVector<int> hits;
    for (int i = 0; i < summaries.size(); ++i) {
        if (summaries.at(i).matches(text, storageKey))
            hits.append(i);
    }
    return hits;
}
