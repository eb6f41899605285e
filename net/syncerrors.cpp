/*
 * Maps the err number of a sync reply to the client's response: a failure class and a translated
 * text to signal, plus the code and text reported back in STEP91. acknowledged gives report code 0
 * and generic gives report code 1, and every listed error uses one of the two. Err 92 alone sets
 * proceed and carries no failure. Any number not listed becomes class -400, with the number in the
 * text.
 */
#include "net/syncerrors.h"

#include <QCoreApplication>

namespace {

// Shown by the NetSync: translated in its context.
struct NetSyncText
{
    // tr() looks these texts up in the NetSync context, so they share the NetSync translations.
    Q_DECLARE_TR_FUNCTIONS(NetSync)
};

ServerErrorAction acknowledged(int errorClass, const QString& text)
{
    ServerErrorAction a;
    a.errorClass = errorClass;
    a.text = text;
    a.reportCode = 0;
    a.reportText = QStringLiteral("Aknowledged");
    return a;
}

ServerErrorAction generic(int errorClass, const QString& text)
{
    ServerErrorAction a = acknowledged(errorClass, text);
    a.reportCode = 1;
    a.reportText = QStringLiteral("Generic Error");
    return a;
}

} // namespace

ServerErrorAction serverErrorAction(int err, const QString& errmsg)
{
    // The range first: these carry the server's own message.
    if (err >= 120 && err <= 1120)
        return generic(-100, NetSyncText::tr("Sync error from server: ") + errmsg);
    switch (err) {
    case 18:
    case 69:
    case 1161:
        return acknowledged(-30, NetSyncText::tr("Protocol error"));
    case 19:
        return acknowledged(-100, NetSyncText::tr("Server busy"));
    case 65:
        return acknowledged(-2, NetSyncText::tr("User data have been deleted"));
    case 67:
        return generic(-100, NetSyncText::tr("Server error"));
    case 70:
        return acknowledged(-20, NetSyncText::tr("Sync error: device time is too different from server time"));
    case 71:
        return acknowledged(-21, NetSyncText::tr("Sync error: last sync date/time is wrong"));
    case 72:
        return acknowledged(-300, NetSyncText::tr("Sync error: bad card"));
    case 77:
        return acknowledged(-300, NetSyncText::tr("Sync error: wrong number of cards"));
    case 78:
        return acknowledged(-100, NetSyncText::tr("Sync error: wrong transaction ID"));
    case 79:
        return acknowledged(-30, NetSyncText::tr("Sync error: unsupported protocol. Please update the application"));
    case 80:
        return acknowledged(-5, NetSyncText::tr("Sync error: already connected. Please wait 30s before retrying"));
    case 81:
        return acknowledged(-30, NetSyncText::tr("Sync error: wrong operation"));
    case 90:
    case 91:
        return acknowledged(
            -3, NetSyncText::tr("Sync error: bad sync user/password. Please check the user name and password "
                                "of your sync account"));
    // A default-built action: proceed true, class and report code 0, and every text empty.
    case 92: {
        ServerErrorAction a;
        a.proceed = true;
        return a;
    }
    case 100:
        return acknowledged(-30, NetSyncText::tr("Sync error: missing parameter"));
    case 101:
        return acknowledged(-20, NetSyncText::tr("Sync error: wrong time"));
    case 1122:
        return acknowledged(-100, NetSyncText::tr("Sync error: server error"));
    case 1131:
        return acknowledged(-100, NetSyncText::tr("Sync error: transaction error"));
    case 1171:
        return acknowledged(-30, NetSyncText::tr("Bad application version"));
    default:
        break;
    }
    // An unlisted code such as 42 gives class -400, report code 1 and a text ending in 42.
    return generic(-400, NetSyncText::tr("Internal error: error code=") + QString::number(err));
}
