/*
 * Holds the fixed table of field templates and answers lookups on it: by id, by internal label,
 * and from a stored label to the label to show. The table keeps the English texts, marked with
 * QT_TRANSLATE_NOOP so translation tools collect them under the FieldTemplate context. Only
 * displayLabel translates, and it does so at call time. Every lookup reads the same constant
 * array, and the internal-label lookup also keeps a normalised copy of that column, built on first
 * use.
 */
#include "cards/fieldtemplate.h"

#include <QCoreApplication>
#include <QVector>

namespace {

// id, label, short name, internal label, type, min, max, display.
// One row per line, as the table reads best.
// clang-format off
const FieldTemplate kTemplates[FieldTemplate::kCount] = {
    {0, QT_TRANSLATE_NOOP("FieldTemplate", "UserName"), QT_TRANSLATE_NOOP("FieldTemplate", "UserName"), "USERID", 1, 4, 40, 4},
    {1, QT_TRANSLATE_NOOP("FieldTemplate", "Owner Name"), QT_TRANSLATE_NOOP("FieldTemplate", "Owner Name"), "USERID", 1, 4, 40, 4},
    {2, QT_TRANSLATE_NOOP("FieldTemplate", "Password"), QT_TRANSLATE_NOOP("FieldTemplate", "Password"), "PASSWORD", 1, 4, 64, 2},
    {3, QT_TRANSLATE_NOOP("FieldTemplate", "URL"), QT_TRANSLATE_NOOP("FieldTemplate", "URL"), "URL", 1, 4, 255, 4},
    {4, QT_TRANSLATE_NOOP("FieldTemplate", "Phone"), QT_TRANSLATE_NOOP("FieldTemplate", "Phone"), "PHONE", 1, 3, 30, 4},
    {5, QT_TRANSLATE_NOOP("FieldTemplate", "Call Center"), QT_TRANSLATE_NOOP("FieldTemplate", "Call Center"), "PHONE", 1, 3, 30, 4},
    {6, QT_TRANSLATE_NOOP("FieldTemplate", "Note"), QT_TRANSLATE_NOOP("FieldTemplate", "Notes"), "NOTE", 1, 0, 8192, 4},
    {7, QT_TRANSLATE_NOOP("FieldTemplate", "Date"), QT_TRANSLATE_NOOP("FieldTemplate", "Date"), "DATE", 2, 2, 10, 4},
    {8, QT_TRANSLATE_NOOP("FieldTemplate", "Expiry Date"), QT_TRANSLATE_NOOP("FieldTemplate", "Expiry Date"), "EXPDATE", 2, 2, 10, 4},
    {9, QT_TRANSLATE_NOOP("FieldTemplate", "PIN"), QT_TRANSLATE_NOOP("FieldTemplate", "PIN"), "PIN", 0, 4, 16, 1},
    {10, QT_TRANSLATE_NOOP("FieldTemplate", "CVV"), QT_TRANSLATE_NOOP("FieldTemplate", "CVV"), "CVV", 0, 4, 16, 1},
    {11, QT_TRANSLATE_NOOP("FieldTemplate", "Card Number"), QT_TRANSLATE_NOOP("FieldTemplate", "Card Num"), "CC", 0, 16, 16, 3},
    {12, QT_TRANSLATE_NOOP("FieldTemplate", "Full IBAN"), QT_TRANSLATE_NOOP("FieldTemplate", "Full IBAN"), "IBAN", 1, 15, 31, 4},
    {13, QT_TRANSLATE_NOOP("FieldTemplate", "BIC/SWIFT"), QT_TRANSLATE_NOOP("FieldTemplate", "BIC/SWIFT"), "SWIFT", 1, 8, 11, 4},
    {14, QT_TRANSLATE_NOOP("FieldTemplate", "Email"), QT_TRANSLATE_NOOP("FieldTemplate", "Email"), "EMAIL", 4, 4, 60, 4},
    {15, QT_TRANSLATE_NOOP("FieldTemplate", "Phone Support"), QT_TRANSLATE_NOOP("FieldTemplate", "Phone Support"), "PHONE", 1, 3, 30, 4},
    {16, QT_TRANSLATE_NOOP("FieldTemplate", "Web Support"), QT_TRANSLATE_NOOP("FieldTemplate", "Web Support"), "URL", 1, 4, 255, 4},
    {17, QT_TRANSLATE_NOOP("FieldTemplate", "Purchase Date"), QT_TRANSLATE_NOOP("FieldTemplate", "Purchase Date"), "PURCHDATE", 2, 2, 10, 4},
    {18, QT_TRANSLATE_NOOP("FieldTemplate", "Seller"), QT_TRANSLATE_NOOP("FieldTemplate", "Seller"), "SELLER", 1, 4, 255, 4},
    {19, QT_TRANSLATE_NOOP("FieldTemplate", "Serial Number"), QT_TRANSLATE_NOOP("FieldTemplate", "Serial Number"), "SERIAL", 1, 4, 255, 4},
    {20, QT_TRANSLATE_NOOP("FieldTemplate", "Number"), QT_TRANSLATE_NOOP("FieldTemplate", "Number"), "CODENUMBER", 1, 4, 40, 4},
    {21, QT_TRANSLATE_NOOP("FieldTemplate", "State"), QT_TRANSLATE_NOOP("FieldTemplate", "State"), "STATE", 1, 2, 40, 4},
    {22, QT_TRANSLATE_NOOP("FieldTemplate", "Category"), QT_TRANSLATE_NOOP("FieldTemplate", "Category"), "CAT", 1, 1, 16, 4},
    {23, QT_TRANSLATE_NOOP("FieldTemplate", "Birth Date"), QT_TRANSLATE_NOOP("FieldTemplate", "Birth Date"), "PURCHDATE", 2, 2, 10, 4},
    {24, QT_TRANSLATE_NOOP("FieldTemplate", "Issue Date"), QT_TRANSLATE_NOOP("FieldTemplate", "Issue Date"), "ISSUEDATE", 2, 2, 10, 4},
    {25, QT_TRANSLATE_NOOP("FieldTemplate", "Model"), QT_TRANSLATE_NOOP("FieldTemplate", "Model"), "MODEL", 1, 4, 255, 4},
    {26, QT_TRANSLATE_NOOP("FieldTemplate", "Birth Place"), QT_TRANSLATE_NOOP("FieldTemplate", "Birth Place"), "PLACE", 1, 4, 255, 4},
    {27, QT_TRANSLATE_NOOP("FieldTemplate", "Citizenship"), QT_TRANSLATE_NOOP("FieldTemplate", "Citizenship"), "NATIONALITY", 1, 2, 60, 4},
    {28, QT_TRANSLATE_NOOP("FieldTemplate", "Address"), QT_TRANSLATE_NOOP("FieldTemplate", "Address"), "ADDRESS", 1, 0, 255, 4},
    {29, QT_TRANSLATE_NOOP("FieldTemplate", "Name"), QT_TRANSLATE_NOOP("FieldTemplate", "Name"), "USERID", 1, 4, 40, 4},
    {30, QT_TRANSLATE_NOOP("FieldTemplate", "Plate Number"), QT_TRANSLATE_NOOP("FieldTemplate", "Plate"), "SERIAL", 1, 4, 40, 4},
    {31, QT_TRANSLATE_NOOP("FieldTemplate", "VIN"), QT_TRANSLATE_NOOP("FieldTemplate", "VIN"), "SERIAL", 1, 4, 40, 4},
    {32, QT_TRANSLATE_NOOP("FieldTemplate", "PUK"), QT_TRANSLATE_NOOP("FieldTemplate", "PUK"), "PUK", 0, 4, 16, 1},
    {33, QT_TRANSLATE_NOOP("FieldTemplate", "UserID"), QT_TRANSLATE_NOOP("FieldTemplate", "UserID"), "USERID", 1, 4, 40, 4},
    {34, QT_TRANSLATE_NOOP("FieldTemplate", "Shared Key"), QT_TRANSLATE_NOOP("FieldTemplate", "Shared Key"), "SHAREDKEY", 1, 4, 512, 2},
};
// clang-format on

} // namespace

// Indexes the array directly, so the row at index i must carry id i, as every row of the table
// does; a row moved out of order would make byId hand back a row whose id differs from the one
// asked for. byId(-1) and byId(35) both give nullptr.
const FieldTemplate* FieldTemplate::byId(int id)
{
    return id >= 0 && id < kCount ? &kTemplates[id] : nullptr;
}

int FieldTemplate::idFromInternalLabel(const QString& internalLabel)
{
    // Rows normalised once: this runs for every field of every card loaded.
    static const auto normalised = [] {
        // C++ runs the initialiser of a function-local static exactly once, even across threads,
        // and every later call reuses the vector.
        QVector<QString> rows;
        // Row order is kept, so normalised[i] pairs with kTemplates[i] in the loop below.
        for (const FieldTemplate& t : kTemplates)
            rows.append(QString::fromLatin1(t.internalLabel).toLower().simplified());
        return rows;
    }();
    // The argument gets the same treatment: simplified() trims both ends and turns each inner run
    // of white space into one space, so " Serial " and "SERIAL" both become "serial".
    const QString wanted = internalLabel.toLower().simplified();
    // Several rows share an internal label (USERID on 0, 1, 29 and 33; SERIAL on 19, 30 and 31),
    // so the first row in id order wins: "userid" gives 0, never 29.
    for (int i = 0; i < kCount; ++i) {
        if (normalised[i] == wanted)
            return kTemplates[i].id;
    }
    // An empty or unknown label ends here; byId(-1) answers nullptr.
    return -1;
}

QString FieldTemplate::internalLabelFromId(int id)
{
    // Goes through byId, so the same range check applies; 9 gives "PIN".
    const FieldTemplate* t = byId(id);
    return t ? QString::fromLatin1(t->internalLabel) : QString();
}

QString FieldTemplate::displayLabel(const QString& storedLabel, bool userDefined)
{
    // A user-defined field keeps its text even when it matches a template label, so a field the
    // user named "Password" is not translated.
    if (userDefined)
        return storedLabel;
    // Rows share internal labels ("Name" and "UserName" are both USERID), so a field's
    // template id names its kind, not its label: any row's label or short name counts.
    for (const FieldTemplate& t : kTemplates) {
        // Compared exactly, case included, against the English text. Within a row the label is
        // tried before the short name, and rows go in id order. "Notes" matches no label but is
        // row 6's short name.
        if (storedLabel == QLatin1String(t.label))
            return QCoreApplication::translate("FieldTemplate", t.label);
        // The same context and source text the table marked let the translation be found; "Card
        // Num" gives row 11's translated short name.
        if (storedLabel == QLatin1String(t.shortName))
            return QCoreApplication::translate("FieldTemplate", t.shortName);
    }
    // A label that matches no row, such as "notes" in lower case, comes back unchanged and
    // untranslated.
    return storedLabel;
}
