/*
 * Builds the XML replies of a scripted sync server. answer reads the form's oper field and hands
 * the form to a test's override when one is registered for that oper. Otherwise it replies with
 * the next step's oper and err 0. Uploaded cards may be kept in stored, and downloads are taken
 * from the front of cardsToSend, one card per STEP41 request.
 */
#include "fakesyncserver.h"

QByteArray FakeSyncServer::xml(const QList<QPair<QString, QString>>& elements)
{
    QByteArray out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<KVOsync>";
    // Only values are HTML-escaped and names go in as given, so {"err", "a<b"} becomes
    // <err>a&lt;b</err>.
    for (const auto& e : elements)
        out += "<" + e.first.toUtf8() + ">" + e.second.toHtmlEscaped().toUtf8() + "</" + e.first.toUtf8() + ">";
    out += "</KVOsync>";
    return out;
}

ResponderReply FakeSyncServer::answer(const Form& form)
{
    const QString oper = form.value("oper");
    // An override replaces the whole reply, so it also skips the recording into stored and the
    // taking from cardsToSend.
    if (overrides.contains(oper))
        return overrides.value(oper)(form);
    ResponderReply r;
    if (oper == "STEP11") {
        r.body = xml({{"oper", "STEP12"},
                      {"trid", form.value("trid")},
                      {"err", "0"},
                      {"challenge", "Q2hhbGxlbmdlIHRleHQ="},
                      {"currtmsrv", serverTime},
                      {"info-appid", "Y"}});
    } else if (oper == "STEP21") {
        r.body = xml({{"oper", "STEP22"},
                      {"err", "0"},
                      {"ackresponse", QString::number(ackResponse)},
                      {"ackresponsekk", QString::number(ackResponseKk)}});
    } else if (oper == "STEP31") {
        const QString id = form.value("cardid");
        if (id.isEmpty()) {
            r.body = xml({{"oper", "STEP32"}, {"err", "0"}});
        } else {
            // Any cardcommand other than D is acknowledged as a store, S.
            const QString cmd = form.value("cardcommand") == "D" ? "D" : "S";
            // Only stores are kept, with command C; deletes are acknowledged but leave stored
            // unchanged.
            if (keepUploads && cmd == "S")
                stored << ServerCard{id, form.value("cardval"), form.value("cardsize"), form.value("cardtm"), "C"};
            r.body = xml({{"oper", "STEP32"},
                          {"err", "0"},
                          {"ack-cardid", id},
                          {"ack-command", cmd},
                          {"ack-tm", form.value("cardtm")}});
        }
    } else if (oper == "STEP41") {
        if (cardsToSend.isEmpty()) {
            r.body = xml({{"oper", "STEP42"}, {"err", "0"}, {"remcards", "0"}});
        } else {
            // remcards counts the cards left after this one, so three queued cards give 2, 1 and
            // 0, and the next request gets a STEP42 with no card.
            const ServerCard c = cardsToSend.takeFirst();
            r.body = xml({{"oper", "STEP42"},
                          {"err", "0"},
                          {"cardid", c.id},
                          {"val", c.val},
                          {"size", c.size},
                          {"tm", c.tm},
                          {"command", c.command},
                          {"remcards", QString::number(cardsToSend.size())}});
        }
    } else if (oper == "STEP51") {
        r.body = xml({{"oper", "STEP52"}, {"err", "0"}});
    } else {
        // An unknown oper gets an empty root element.
        r.body = "<KVOsync/>";
    }
    return r;
}
