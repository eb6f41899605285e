/*
 * Keeps the loaded cards and their summaries in two vectors that share positions: add, replace and
 * remove change both at the same index. Per-category counts and the sorted tag list are derived
 * from them and rebuilt after each change. The query methods return positions into both vectors,
 * sorted by description; after a remove, positions taken earlier are out of date.
 */
#include "mainwindow/cardindex.h"

#include <QSet>

#include <algorithm>

void CardIndex::clear()
{
    m_cards.clear();
    m_summaries.clear();
    m_counters.clear();
    m_tags.clear();
}

void CardIndex::reset(const QVector<Card>& cards, const QByteArray& storageKey)
{
    m_cards = cards;
    m_summaries.clear();
    m_summaries.reserve(cards.size());
    // Summaries are built in the same order as m_cards, so position i in one vector matches
    // position i in the other.
    for (const Card& c : m_cards)
        m_summaries.append(CardSummary(c, storageKey));
    rebuildCounters();
    rebuildTags();
}

const Card* CardIndex::card(int position) const
{
    return position >= 0 && position < m_cards.size() ? &m_cards.at(position) : nullptr;
}

int CardIndex::positionOf(const QString& id) const
{
    if (id.isEmpty())
        return -1;
    for (int i = 0; i < m_cards.size(); ++i) {
        if (m_cards.at(i).id() == id)
            return i;
    }
    return -1;
}

const Card* CardIndex::cardById(const QString& id) const
{
    return card(positionOf(id));
}

int CardIndex::add(const Card& card, const QByteArray& storageKey)
{
    m_cards.append(card);
    m_summaries.append(CardSummary(card, storageKey));
    // Adding only raises one category count, so no full rebuild is needed; the new card's position
    // is the last index.
    m_counters[card.categoryId()] += 1;
    rebuildTags();
    return m_cards.size() - 1;
}

bool CardIndex::replace(const Card& card, const QByteArray& storageKey)
{
    const int pos = positionOf(card.id());
    if (pos < 0)
        return false;
    m_cards[pos] = card;
    m_summaries[pos] = CardSummary(card, storageKey);
    // Counts are rebuilt because the replacement may have changed its category.
    rebuildCounters();
    rebuildTags();
    return true;
}

bool CardIndex::remove(const QString& id)
{
    const int pos = positionOf(id);
    if (pos < 0)
        return false;
    // Removing shifts every later card and summary down by one position.
    m_cards.remove(pos);
    m_summaries.remove(pos);
    rebuildCounters();
    rebuildTags();
    return true;
}

void CardIndex::rebuildCounters()
{
    m_counters.clear();
    for (const Card& c : m_cards)
        m_counters[c.categoryId()] += 1;
}

void CardIndex::rebuildTags()
{
    QSet<QString> seen;
    for (const CardSummary& s : m_summaries) {
        // Tags are split at commas and trimmed, empty pieces are dropped and duplicates are
        // merged: "a, b,,b" gives a and b.
        for (const QString& t : s.tags().split(QLatin1Char(','))) {
            const QString tag = t.simplified();
            if (!tag.isEmpty())
                seen.insert(tag);
        }
    }
    m_tags = QStringList(seen.begin(), seen.end());
    m_tags.sort();
}

void CardIndex::sortByDescription(QVector<int>& positions) const
{
    std::stable_sort(positions.begin(), positions.end(), [this](int a, int b) {
        const QString& da = m_summaries.at(a).description();
        const QString& db = m_summaries.at(b).description();
        const int c = da.compare(db, Qt::CaseInsensitive);
        // Order is case-insensitive first, with ties broken case-sensitively: "Apple" comes before
        // "apple". Exactly equal descriptions keep their input order.
        return c != 0 ? c < 0 : da < db;
    });
}

QVector<int> CardIndex::positionsForCategory(int categoryId) const
{
    QVector<int> out;
    out.reserve(m_summaries.size());
    for (int i = 0; i < m_summaries.size(); ++i) {
        if (categoryId == kAllCards || m_summaries.at(i).categoryId() == categoryId)
            out.append(i);
    }
    sortByDescription(out);
    return out;
}

QVector<int> CardIndex::positionsForTag(const QString& tag) const
{
    if (tag.isEmpty())
        return positionsForCategory(kAllCards);
    QVector<int> out;
    for (int i = 0; i < m_summaries.size(); ++i) {
        for (const QString& t : m_summaries.at(i).tags().split(QLatin1Char(','))) {
            // Each stored tag is trimmed, but the tag asked for is compared exactly as given.
            if (t.simplified() == tag) {
                out.append(i);
                break;
            }
        }
    }
    sortByDescription(out);
    return out;
}

QVector<int> CardIndex::positionsForSearch(const QString& text, const QByteArray& storageKey) const
{
    QVector<int> out = searchSummaries(m_summaries, text, storageKey);
    sortByDescription(out);
    return out;
}

QDateTime CardIndex::newestUpdate(const QVector<int>& positions) const
{
    QDateTime newest;
    for (int p : positions) {
        const QDateTime t = m_summaries.at(p).lastUpdate();
        // Invalid times are skipped, so a list with no valid time returns an invalid QDateTime.
        if (t.isValid() && (!newest.isValid() || t > newest))
            newest = t;
    }
    return newest;
}

bool CardIndex::descriptionTaken(const QString& description, int categoryId, const QString& exceptId) const
{
    for (const Card& c : m_cards) {
        // The comparison is exact and case-sensitive; exceptId excludes the card being edited.
        if (c.categoryId() == categoryId && c.id() != exceptId && c.description() == description)
            return true;
    }
    return false;
}
