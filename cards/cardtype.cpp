/*
 * Holds the fixed catalogues of card types and categories as static arrays in which each entry's
 * id equals its array position, so byId is a bounds check followed by an index. Names are only
 * marked with QT_TRANSLATE_NOOP and stay untranslated in the tables. displayName translates a
 * category name when called, under the "CardCategory" context. The icon helpers all derive from
 * each type's icon file name: the path adds the ":/Icons/" prefix and the name drops the
 * extension.
 */
#include "cards/cardtype.h"

#include <QCoreApplication>

namespace {

// The description is the type text each card stores; the card form shows it translated.
// One row per line, as the table reads best.
// clang-format off
const CardType kTypes[CardType::kCount] = {
    {0, "Reserved", "RESERVED", QT_TRANSLATE_NOOP("CardForm", "Reserved Card"), "icn_card_blankdoc.png", {6}},
    {1, "Web login", "WEB", QT_TRANSLATE_NOOP("CardForm", "Web Login Card"), "icn_card_weblogin.png", {3, 0, 2, 6}},
    {2, "eMail login", "MAIL", QT_TRANSLATE_NOOP("CardForm", "eMail Login Card"), "icn_card_mail.png", {0, 2, 14, 6}},
    {3, "Credit Card", "CC", QT_TRANSLATE_NOOP("CardForm", "Credit Card Data"), "icn_card_creditcard.png", {11, 1, 8, 9, 10, 5, 6}},
    {4, "Bank Account", "BANK", QT_TRANSLATE_NOOP("CardForm", "Bank Account Data"), "icn_card_bank.png", {0, 12, 13, 2, 9, 5, 6}},
    {5, "Smart Login (OTP)", "OTP", QT_TRANSLATE_NOOP("CardForm", "Smart Login (OTP)"), "icn_card_otp.png", {0, 2, 9, 6}},
    {6, "Note", "NOTE", QT_TRANSLATE_NOOP("CardForm", "Annotation Card"), "icn_card_notes.png", {6}},
    {7, "Device", "DEVICE", QT_TRANSLATE_NOOP("CardForm", "Device Data"), "icn_card_screen.png", {25, 19, 17, 18, 15, 16, 6}},
    {8, "License", "LICENSE", QT_TRANSLATE_NOOP("CardForm", "License"), "icn_card_license.png", {20, 21, 8, 22, 24, 6}},
    {9, "Passport", "PASSPORT", QT_TRANSLATE_NOOP("CardForm", "Passport"), "icn_card_passport.png", {20, 29, 23, 26, 27, 8, 6}},
    {10, "Vehicle", "VEHICLE", QT_TRANSLATE_NOOP("CardForm", "Vehicle Data"), "icn_card_vehicle.png", {30, 31, 25, 17, 15, 6}},
    {11, "Frequent Flyer", "FLYER", QT_TRANSLATE_NOOP("CardForm", "Frequent Flyer Card"), "icn_card_plane.png", {20, 29, 24, 6}},
    {12, "Blank", "BLANK", QT_TRANSLATE_NOOP("CardForm", "Blank Card"), "icn_card_blankdoc.png", {}},
    {13, "Membership", "MEMBERSHIP", QT_TRANSLATE_NOOP("CardForm", "Membership Card"), "icn_card_membership.png", {33, 2, 11, 8, 29, 6}},
    {14, "Portal", "PORTAL", QT_TRANSLATE_NOOP("CardForm", "Portal"), "icn_card_portal.png", {33, 2, 9, 14, 3, 6}},
    {15, "SmartCard", "SMARTCARD", QT_TRANSLATE_NOOP("CardForm", "Smart Card"), "icn_card_smartcard.png", {11, 8, 1, 9, 32, 6}},
    {16, "Bitcoin", "BITCOIN", QT_TRANSLATE_NOOP("CardForm", "Bitcoin card"), "icn_card_portal.png", {33, 2, 9, 14, 3, 6}},
    {17, "AdES", "ADES", QT_TRANSLATE_NOOP("CardForm", "AdES card"), "icn_card_key.png", {0, 3, 6}},
};
// clang-format on

const CardCategory kCategories[CardCategory::kCount] = {
    {0, QT_TRANSLATE_NOOP("CardCategory", "Generic"), false},
    {1, QT_TRANSLATE_NOOP("CardCategory", "Web login"), true},
    {2, QT_TRANSLATE_NOOP("CardCategory", "eMail login"), true},
    {3, QT_TRANSLATE_NOOP("CardCategory", "Credit Card"), true},
    {4, QT_TRANSLATE_NOOP("CardCategory", "Bank Account"), true},
    {5, QT_TRANSLATE_NOOP("CardCategory", "Smart Login (OTP)"), true},
    {6, QT_TRANSLATE_NOOP("CardCategory", "Annotation"), true},
    {7, QT_TRANSLATE_NOOP("CardCategory", "Device"), true},
    {8, QT_TRANSLATE_NOOP("CardCategory", "License"), true},
    {9, QT_TRANSLATE_NOOP("CardCategory", "Passport"), true},
    {10, QT_TRANSLATE_NOOP("CardCategory", "Vehicle"), true},
    {11, QT_TRANSLATE_NOOP("CardCategory", "Frequent Flyer"), true},
    {12, QT_TRANSLATE_NOOP("CardCategory", "Blank"), true},
    {13, QT_TRANSLATE_NOOP("CardCategory", "Membership"), true},
    {14, QT_TRANSLATE_NOOP("CardCategory", "Portal"), true},
    {15, QT_TRANSLATE_NOOP("CardCategory", "SmartCard"), true},
    {16, QT_TRANSLATE_NOOP("CardCategory", "Bitcoin"), false},
    {17, QT_TRANSLATE_NOOP("CardCategory", "AdES"), false},
};

// Cuts at the last dot, so "icn_card_weblogin.png" gives "icn_card_weblogin"; a name without a dot
// is returned whole.
QString baseName(const char* file)
{
    QString name = QString::fromLatin1(file);
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? name : name.left(dot);
}

} // namespace

const CardType* CardType::byId(int id)
{
    // A negative id or one of 18 or more gives nullptr, which callers must check before
    // dereferencing.
    return id >= 0 && id < kCount ? &kTypes[id] : nullptr;
}

QString CardType::iconName() const
{
    return baseName(icon);
}

QString CardType::iconPath() const
{
    // Unlike iconName, the path keeps the ".png" extension.
    return QStringLiteral(":/Icons/") + QString::fromLatin1(icon);
}

bool CardType::isKnownIcon(const QString& name)
{
    // The comparison is exact and case-sensitive. Because ".png" is appended here, a name that
    // already ends in ".png" never matches.
    const QString file = name + QStringLiteral(".png");
    for (const CardType& t : kTypes) {
        if (file == QLatin1String(t.icon))
            return true;
    }
    return false;
}

QStringList CardType::knownIconNames()
{
    QStringList names;
    for (const CardType& t : kTypes) {
        const QString n = t.iconName();
        // Types 0 and 12 share the blankdoc icon and types 14 and 16 share the portal icon. Only
        // the first occurrence is kept, so the 18 types yield 16 names.
        if (!names.contains(n))
            names << n;
    }
    return names;
}

const CardCategory* CardCategory::byId(int id)
{
    return id >= 0 && id < kCount ? &kCategories[id] : nullptr;
}

QString CardCategory::displayName(int id)
{
    const CardCategory* c = byId(id);
    // An unknown id gives an empty string instead of a translation lookup.
    return c ? QCoreApplication::translate("CardCategory", c->name) : QString();
}

bool CardCategory::isListed(int id)
{
    const CardCategory* c = byId(id);
    // Categories 0, 16 and 17 are marked unlisted, and an id outside 0..17 also counts as
    // unlisted.
    return c && c->listed;
}
