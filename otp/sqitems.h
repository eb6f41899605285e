#pragma once
// The SQ item grammar shared by every SQ code: items separated by ";", each
// item "key:value" split at ":" with empty parts skipped.

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

// The non-empty ":"-parts of every non-empty item, in order; items that hold
// nothing but separators are left out.
QList<QStringList> splitSQItems(const QString& text);

// Key -> value of the items (second part; empty when the item has no value);
// a later item with the same key replaces the earlier one.
QMap<QString, QString> sqItemMap(const QList<QStringList>& items);

// true when every key is present and every value but those of mayBeEmpty is non-empty.
bool hasRequiredSQKeys(const QMap<QString, QString>& items, const QStringList& keys,
                       const QStringList& mayBeEmpty = QStringList{QStringLiteral("URL")});
