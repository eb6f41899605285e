#include "cards/fieldtemplate.h"

#include <QVector>

namespace {

// id, label, short name, internal label, type, min, max, display.
const FieldTemplate kTemplates[FieldTemplate::kCount] = {
    {0, "UserName", "UserName", "USERID", 1, 4, 40, 4},
    {1, "Owner Name", "Owner Name", "USERID", 1, 4, 40, 4},
    {2, "Password", "Password", "PASSWORD", 1, 4, 64, 2},
    {3, "URL", "URL", "URL", 1, 4, 255, 4},
    {4, "Phone", "Phone", "PHONE", 1, 3, 30, 4},
    {5, "Call Center", "Call Center", "PHONE", 1, 3, 30, 4},
    {6, "Note", "Notes", "NOTE", 1, 0, 8192, 4},
    {7, "Date", "Date", "DATE", 2, 2, 10, 4},
    {8, "Expiry Date", "Expiry Date", "EXPDATE", 2, 2, 10, 4},
    {9, "PIN", "PIN", "PIN", 0, 4, 16, 1},
    {10, "CVV", "CVV", "CVV", 0, 4, 16, 1},
    {11, "Card Number", "Card Num", "CC", 0, 16, 16, 3},
    {12, "Full IBAN", "Full IBAN", "IBAN", 1, 15, 31, 4},
    {13, "BIC/SWIFT", "BIC/SWIFT", "SWIFT", 1, 8, 11, 4},
    {14, "Email", "Email", "EMAIL", 4, 4, 60, 4},
    {15, "Phone Support", "Phone Support", "PHONE", 1, 3, 30, 4},
    {16, "Web Support", "Web Support", "URL", 1, 4, 255, 4},
    {17, "Purchase Date", "Purchase Date", "PURCHDATE", 2, 2, 10, 4},
    {18, "Seller", "Seller", "SELLER", 1, 4, 255, 4},
    {19, "Serial Number", "Serial Number", "SERIAL", 1, 4, 255, 4},
    {20, "Number", "Number", "CODENUMBER", 1, 4, 40, 4},
    {21, "State", "State", "STATE", 1, 2, 40, 4},
    {22, "Category", "Category", "CAT", 1, 1, 16, 4},
    {23, "Birth Date", "Birth Date", "PURCHDATE", 2, 2, 10, 4},
    {24, "Issue Date", "Issue Date", "ISSUEDATE", 2, 2, 10, 4},
    {25, "Model", "Model", "MODEL", 1, 4, 255, 4},
    {26, "Birth Place", "Birth Place", "PLACE", 1, 4, 255, 4},
    {27, "Citizenship", "Citizenship", "NATIONALITY", 1, 2, 60, 4},
    {28, "Address", "Address", "ADDRESS", 1, 0, 255, 4},
    {29, "Name", "Name", "USERID", 1, 4, 40, 4},
    {30, "Plate Number", "Plate", "SERIAL", 1, 4, 40, 4},
    {31, "VIN", "VIN", "SERIAL", 1, 4, 40, 4},
    {32, "PUK", "PUK", "PUK", 0, 4, 16, 1},
    {33, "UserID", "UserID", "USERID", 1, 4, 40, 4},
    {34, "Shared Key", "Shared Key", "SHAREDKEY", 1, 4, 512, 2},
};

} // namespace

const FieldTemplate* FieldTemplate::byId(int id)
{
    return id >= 0 && id < kCount ? &kTemplates[id] : nullptr;
}

int FieldTemplate::idFromInternalLabel(const QString& internalLabel)
{
    // Rows normalised once: this runs for every field of every card loaded.
    static const auto normalised = [] {
        QVector<QString> rows;
        for (const FieldTemplate& t : kTemplates)
            rows.append(QString::fromLatin1(t.internalLabel).toLower().simplified());
        return rows;
    }();
    const QString wanted = internalLabel.toLower().simplified();
    for (int i = 0; i < kCount; ++i) {
        if (normalised[i] == wanted)
            return kTemplates[i].id;
    }
    return -1;
}

QString FieldTemplate::internalLabelFromId(int id)
{
    const FieldTemplate* t = byId(id);
    return t ? QString::fromLatin1(t->internalLabel) : QString();
}
