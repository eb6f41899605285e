/*
 * Maps each (category id, description) pair to the position of the first card inserted with it; a
 * later card with the same pair never replaces that position.
 */
#include "cards/cardnameindex.h"

#include "cards/card.h"

CardNameIndex::CardNameIndex(const QVector<Card>& cards)
{
    m_first.reserve(cards.size());
    for (int i = 0; i < cards.size(); ++i)
        insert(cards.at(i), i);
}

void CardNameIndex::insert(const Card& card, int position)
{
    const QPair<int, QString> key(card.categoryId(), card.description());
    if (!m_first.contains(key))
        m_first.insert(key, position);
}

bool CardNameIndex::contains(int typeId, const QString& description) const
{
    return m_first.contains(qMakePair(typeId, description));
}

bool CardNameIndex::contains(const Card& card) const
{
    return contains(card.categoryId(), card.description());
}

int CardNameIndex::firstPosition(int typeId, const QString& description) const
{
    // -1 stands for a pair no inserted card has.
    return m_first.value(qMakePair(typeId, description), -1);
}
