/*
 * Parses the XML body of a sync reply into the named fields of a SyncReply and decides whether the
 * reply is well formed. The kind selects both the document name and the list of element names read
 * under the KVOsync root; other elements are ignored. err is parsed as an integer. For STEP12 and
 * STEP52 replies err must be present, and when it is 0, oper must name the step.
 */
#include "net/syncreply.h"

#include <QDomDocument>
#include <QStringList>

namespace {

const QStringList& namesFor(SyncReplyKind kind)
{
    static const QStringList step12 = {"oper",      "trid",       "err",         "errmsg",     "currtmsrv",
                                       "challenge", "lastsynctr", "flag-status", "info-appid", "info-appid-descr"};
    static const QStringList step22 = {"oper",    "trid",     "err", "errmsg",      "ack-encDBRRK",
                                       "ack-RS1", "encDBRRK", "RS1", "ackresponse", "ackresponsekk"};
    static const QStringList step32 = {
        "oper",        "trid",       "err",        "errmsg",     "cardid",     "tm",          "command",
        "size",        "hash",       "val",        "ack-cardid", "ack-tm",     "ack-command", "app-card-warning",
        "ack-err",     "ack-errmsg", "abk-cardid", "abk-tm",     "abk-errmsg", "abk-warning", "remcards",
        "ackresponse", "ackback"};
    static const QStringList step52 = {"oper", "trid", "err", "errmsg"};
    switch (kind) {
    case SyncReplyKind::Step12:
        return step12;
    case SyncReplyKind::Step22:
        return step22;
    case SyncReplyKind::Step32:
        return step32;
    case SyncReplyKind::Step52:
        // Step52 shares the fallback list, so any kind outside the switch also gets the STEP52
        // names.
        break;
    }
    return step52;
}

const char* documentName(SyncReplyKind kind)
{
    switch (kind) {
    case SyncReplyKind::Step12:
        return "SyncStep12";
    case SyncReplyKind::Step22:
        return "SyncStep22";
    case SyncReplyKind::Step32:
        return "SyncStep32";
    case SyncReplyKind::Step52:
        break;
    }
    return "SyncStep52";
}

} // namespace

QString replyText(const QByteArray& body)
{
    // The text ends at the first NUL byte; "ab\0cd" gives "ab".
    const int nul = body.indexOf('\0');
    return QString::fromUtf8(nul < 0 ? body : body.left(nul));
}

SyncReply parseSyncReply(SyncReplyKind kind, const QByteArray& body)
{
    SyncReply reply;
    const QString text = replyText(body);
    // No reply of ours declares a document type; refusing one keeps entity tricks out.
    if (text.contains(QLatin1String("<!DOCTYPE"), Qt::CaseInsensitive) ||
        text.contains(QLatin1String("<!ENTITY"), Qt::CaseInsensitive))
        return reply;
    QDomDocument doc(QLatin1String(documentName(kind)));
    // Any XML parse error returns the still-empty reply before wellFormed is set.
    if (!doc.setContent(text))
        return reply;
    const QDomElement root = doc.documentElement();
    if (root.tagName() != QLatin1String("KVOsync"))
        return reply;
    for (const QString& name : namesFor(kind)) {
        // Only the first element of each name is read, so a repeated element keeps its first
        // value.
        const QDomElement e = root.firstChildElement(name);
        if (!e.isNull())
            reply.m_values.insert(name, e.text());
    }
    const QString errText = reply.value(QStringLiteral("err")).trimmed();
    if (!errText.isEmpty()) {
        bool ok = false;
        reply.m_err = errText.toInt(&ok);
        // A non-numeric err returns without setting wellFormed.
        if (!ok)
            return reply;
    }
    if (kind == SyncReplyKind::Step12 || kind == SyncReplyKind::Step52) {
        if (!reply.has(QStringLiteral("err")))
            return reply;
        const QString expected = kind == SyncReplyKind::Step12 ? QStringLiteral("STEP12") : QStringLiteral("STEP52");
        // A reply with err 0 and the wrong oper is refused; with a non-zero err, oper is not
        // checked.
        if (reply.m_err == 0 && reply.value(QStringLiteral("oper")).trimmed().toUpper() != expected)
            return reply;
    }
    // STEP22 and STEP32 replies are well formed even without an err element.
    reply.wellFormed = true;
    return reply;
}
