/*
 * Classifies a text by the markers it contains and names each importable kind for the dialog's
 * title.
 */
#include "codes/codekind.h"

#include <QCoreApplication>

CodeKind detectCodeKind(const QString& text)
{
    struct Marker
    {
        const char* text;
        CodeKind kind;
    };
    static const Marker markers[] = {
        {"SQ:0201;", CodeKind::Authentication},
        {"SQ:0500;", CodeKind::Challenge},
        {"SQ:0200;", CodeKind::Enrollment},
        {"SQ:0700;", CodeKind::Other},
        {"SQ:0701;", CodeKind::Other},
        {"SQ:0600;", CodeKind::Other},
        {"SQ:0601;", CodeKind::Other},
        {"otpauth://", CodeKind::KeyUri},
        {"otpauth-migration://", CodeKind::Migration},
    };
    for (const Marker& m : markers) {
        if (text.contains(QLatin1String(m.text), Qt::CaseInsensitive))
            return m.kind;
    }
    return CodeKind::None;
}

QString codeKindTitle(CodeKind kind)
{
    // None and Other fall through to an empty title.
    switch (kind) {
    case CodeKind::Authentication:
        return QCoreApplication::translate("SQCodeDialog", "SQ Authentication Code");
    case CodeKind::Challenge:
        return QCoreApplication::translate("SQCodeDialog", "SQ Challenge Code");
    case CodeKind::Enrollment:
        return QCoreApplication::translate("SQCodeDialog", "SQ Enrollment Code");
    case CodeKind::KeyUri:
        return QCoreApplication::translate("SQCodeDialog", "QR Authenticator Code");
    case CodeKind::Migration:
        return QCoreApplication::translate("SQCodeDialog", "Authenticator Export");
    case CodeKind::None:
    case CodeKind::Other:
        break;
    }
    return QString();
}
