#pragma once
// The main window's in-memory cards with their summaries, category counters and
// tag set, and the lists the trees and the search show. No widgets.

#include "cards/card.h"
#include "cards/cardsummary.h"

#include <QByteArray>
#include <QDateTime>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>

class CardIndex
{
public:
    static constexpr int kAllCards = -1;

    void clear();
    // Replaces everything with cards; summaries are made with storageKey.
    void reset(const QVector<Card>& cards, const QByteArray& storageKey);

    int count() const { return m_cards.size(); }
    const QVector<Card>& cards() const { return m_cards; }
    const QVector<CardSummary>& summaries() const { return m_summaries; }
    const Card* card(int position) const;
    // -1 when no card has that id.
    int positionOf(const QString& id) const;
    const Card* cardById(const QString& id) const;

    // Adds a card and its summary; returns its position.
    int add(const Card& card, const QByteArray& storageKey);
    // Replaces the card with the same id; false when there is none.
    bool replace(const Card& card, const QByteArray& storageKey);
    bool remove(const QString& id);

    // Number of cards per category id, and all of them.
    int categoryCount(int categoryId) const { return m_counters.value(categoryId, 0); }
    int totalCount() const { return m_cards.size(); }
    // Every distinct tag of every card, sorted.
    QStringList tags() const { return m_tags; }

    // Positions for the card list, sorted by description: a category (kAllCards for
    // every card), a tag (empty for every card), or the cards whose search text holds text.
    QVector<int> positionsForCategory(int categoryId) const;
    QVector<int> positionsForTag(const QString& tag) const;
    QVector<int> positionsForSearch(const QString& text, const QByteArray& storageKey) const;
    // The newest last update among the positions; invalid when there is none.
    QDateTime newestUpdate(const QVector<int>& positions) const;

    // Whether another card (different id) of the category has exactly this description.
    bool descriptionTaken(const QString& description, int categoryId, const QString& exceptId) const;

private:
    void rebuildCounters();
    void rebuildTags();
    void sortByDescription(QVector<int>& positions) const;

    QVector<Card> m_cards;
    QVector<CardSummary> m_summaries;
    QMap<int, int> m_counters;
    QStringList m_tags;
};
