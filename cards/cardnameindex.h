#pragma once
// Where each (type, description) pair stands in a list of cards: the duplicate rule of
// imports in constant time per card instead of a scan of the whole vault.

#include <QHash>
#include <QPair>
#include <QString>
#include <QVector>

class Card;

class CardNameIndex
{
public:
    CardNameIndex() = default;
    // Every card of cards, by its position.
    explicit CardNameIndex(const QVector<Card>& cards);

    void insert(const Card& card, int position);
    bool contains(int typeId, const QString& description) const;
    bool contains(const Card& card) const;
    // The position of the first card inserted with this pair; -1 when there is none.
    int firstPosition(int typeId, const QString& description) const;

private:
    QHash<QPair<int, QString>, int> m_first;
};
