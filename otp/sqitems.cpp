/*
 * Parses SQ code text into key/value items in three steps: splitSQItems cuts it into parts,
 * sqItemMap keys them by their first part, and hasRequiredSQKeys checks the result. A value that
 * itself holds ":" is split too, and only its second part is kept.
 */
#include "otp/sqitems.h"

QList<QStringList> splitSQItems(const QString& text)
{
    QList<QStringList> items;
    const QStringList raw = text.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (const QString& item : raw) {
        const QStringList parts = item.split(QLatin1Char(':'), Qt::SkipEmptyParts);
        if (!parts.isEmpty())
            items.append(parts);
    }
    return items;
}

QMap<QString, QString> sqItemMap(const QList<QStringList>& items)
{
    QMap<QString, QString> map;
    for (const QStringList& parts : items)
        map.insert(parts.at(0), parts.size() > 1 ? parts.at(1) : QString());
    return map;
}

// Example: for "A:1;;B:;URL", A maps to "1" and B and URL to empty text; keys {A, B} fail because
// B is empty and not in mayBeEmpty.
bool hasRequiredSQKeys(const QMap<QString, QString>& items, const QStringList& keys, const QStringList& mayBeEmpty)
{
    for (const QString& key : keys) {
        const auto it = items.constFind(key);
        if (it == items.constEnd())
            return false;
        if (it.value().isEmpty() && !mayBeEmpty.contains(key))
            return false;
    }
    return true;
}
