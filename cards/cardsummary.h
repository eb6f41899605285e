#pragma once
// The per-card summary behind the card list, the trees and the full-text search.

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVector>

class Card;

class CardSummary
{
public:
    CardSummary() = default;
    // The search text (description, every field content, tags, joined by single spaces) is kept
    // only encrypted with the storage key; an empty key gives an empty one.
    CardSummary(const Card& card, const QByteArray& storageKey);

    QString iconName() const { return m_iconName; }
    QString iconPath() const;
    QString description() const { return m_description; }
    QString id() const { return m_id; }
    int categoryId() const { return m_categoryId; }
    QString tags() const { return m_tags; }
    QStringList tagList() const { return m_tagList; }
    QDateTime lastUpdate() const { return m_lastUpdate; }
    QByteArray encryptedSearchText() const { return m_searchText; }

    // Whether text occurs in the search text, ignoring case; empty text matches every card.
    bool matches(const QString& text, const QByteArray& storageKey) const;

private:
    QString m_iconName;
    QString m_description;
    QString m_id;
    int m_categoryId = 0;
    QString m_tags;
    QStringList m_tagList;
    QDateTime m_lastUpdate;
    QByteArray m_searchText;
};

// The plain search text of a card.
QString cardSearchText(const Card& card);

// Positions of the summaries that match text (all for an empty text), in list order.
QVector<int> searchSummaries(const QVector<CardSummary>& summaries, const QString& text, const QByteArray& storageKey);
