#pragma once
// The card-type catalogue (ids 0..17) and the categories the card tree shows.

#include <QString>
#include <QStringList>
#include <QVector>

struct CardType
{
    int id;
    const char* name;
    const char* code;
    const char* description;
    const char* icon;           // file name under ":/Icons/"
    QVector<int> defaultFields; // template ids, in order

    static constexpr int kCount = 18;
    static constexpr int kOtpTypeId = 5;
    static constexpr int kBlankTypeId = 12;

    // nullptr outside 0..17.
    static const CardType* byId(int id);

    // The icon's base name, e.g. "icn_card_weblogin".
    QString iconName() const;
    QString iconPath() const; // ":/Icons/" + icon

    // Whether name + ".png" is one of the catalogue's icons.
    static bool isKnownIcon(const QString& iconName);
    // Every distinct catalogue icon name, in catalogue order.
    static QStringList knownIconNames();
};

struct CardCategory
{
    int id;
    const char* name;
    bool listed;

    static constexpr int kCount = 18;

    // nullptr outside 0..17.
    static const CardCategory* byId(int id);
    // Translated category name; empty outside 0..17.
    static QString displayName(int id);
    static bool isListed(int id);
};
