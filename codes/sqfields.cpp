/*
 * Turns the plain text of an authentication, challenge or enrollment code into its key/value
 * items, after adding the defaults a code of that kind may leave out, and reports whether the
 * required keys pass.
 */
#include "codes/sqfields.h"

#include <QStringList>

#include "otp/sqitems.h"

namespace {

bool anyItemContains(const QString& text, const QString& what)
{
    // The test is a case-insensitive substring of any item, not a key match. An item such as
    // "xots:1" also counts as present, and then no default is added.
    const QStringList items = text.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (const QString& item : items) {
        if (item.contains(what, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

} // namespace

bool parseSQFields(const QByteArray& plain, CodeKind kind, QMap<QString, QString>* fields)
{
    const int zero = plain.indexOf('\0');
    // Bytes after the first zero byte are ignored. With no zero byte, the whole array is read as
    // UTF-8.
    QString text = QString::fromUtf8(zero < 0 ? plain : plain.left(zero));
    QStringList required;
    QStringList mayBeEmpty{QStringLiteral("URL")};
    switch (kind) {
    case CodeKind::Authentication:
        required = QStringList{"EID", "LID", "EDE", "UID", "OTS"};
        if (!anyItemContains(text, QStringLiteral("OTS")))
            text += QStringLiteral(";OTS:");
        // A code without OTS gets the empty default, so an empty OTS has to pass.
        mayBeEmpty << QStringLiteral("OTS");
        break;
    case CodeKind::Challenge:
        required = QStringList{"EID", "LID", "UID"};
        break;
    case CodeKind::Enrollment:
        required = QStringList{"EID", "LID", "EDE", "UID", "EXD", "OPR", "OLN", "OIC", "SEE", "BKE", "URL"};
        if (!anyItemContains(text, QStringLiteral("BKE")))
            text += QStringLiteral(";BKE:0");
        if (!anyItemContains(text, QStringLiteral("URL")))
            text += QStringLiteral(";URL:");
        break;
    case CodeKind::None:
    case CodeKind::Other:
    case CodeKind::KeyUri:
    case CodeKind::Migration:
        return false;
    }
    const QMap<QString, QString> map = sqItemMap(splitSQItems(text));
    if (fields)
        *fields = map;
    return hasRequiredSQKeys(map, required, mayBeEmpty);
}
