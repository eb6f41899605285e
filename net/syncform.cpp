/*
 * Builds the ordered field list for each sync step request and turns a list into a form body.
 * Every form starts with protover and oper from head. STEP31, 41 and 51 then add the identity and
 * proof through withProof, while STEP11, 21 and 91 list their own fields in their own order.
 * encodeForm percent-encodes each key and value and joins them. makeTransactionId builds the trid
 * that SyncIdentity carries into every form.
 */
#include "net/syncform.h"

#include <QUrl>

#include "net/cardrecord.h"

namespace {

FormFields head(const char* oper)
{
    // Every form sends protocol version 2.3.
    return FormFields{{QStringLiteral("protover"), QStringLiteral("2.3")},
                      {QStringLiteral("oper"), QLatin1String(oper)}};
}

// user, pwd, appid, trid, response: the common opening of STEP31, 41 and 51.
FormFields withProof(const char* oper, const SyncIdentity& id)
{
    FormFields f = head(oper);
    f.append({QStringLiteral("user"), id.user});
    f.append({QStringLiteral("pwd"), id.password});
    f.append({QStringLiteral("appid"), id.appId});
    f.append({QStringLiteral("trid"), id.trid});
    f.append({QStringLiteral("response"), id.response});
    return f;
}

} // namespace

QByteArray encodeForm(const FormFields& fields)
{
    QByteArray body;
    for (const auto& field : fields) {
        // The separator goes before every pair except the first; an empty list gives an empty
        // body, and an empty value still yields "key=".
        if (!body.isEmpty())
            body += '&';
        // With no exception sets, only unreserved characters stay literal; "a b" becomes "a%20b".
        body += QUrl::toPercentEncoding(field.first);
        body += '=';
        body += QUrl::toPercentEncoding(field.second);
    }
    return body;
}

QString makeTransactionId(qint64 msecsSinceEpoch, const QByteArray& random)
{
    // Fewer than 8 random bytes give an empty id; only the first 8 are ever read.
    if (random.size() < 8)
        return QString();
    QString trid = QString::number(msecsSinceEpoch);
    for (int i = 0; i < 4; ++i) {
        const unsigned hi = static_cast<unsigned char>(random.at(2 * i));
        const unsigned lo = static_cast<unsigned char>(random.at(2 * i + 1));
        // Each byte pair is read as a big-endian 16-bit number reduced modulo 255, so bytes 0x01
        // 0x02 give 258, which becomes 3. The four parts are appended without separators, so the
        // id's length varies.
        trid += QString::number(((hi << 8) | lo) % 255);
    }
    return trid;
}

FormFields step11Form(const SyncIdentity& id, const QString& lastSync, const QString& nowUtc)
{
    // STEP11 carries no response yet, and here appid and trid come before user and pwd.
    FormFields f = head("STEP11");
    f.append({QStringLiteral("appid"), id.appId});
    f.append({QStringLiteral("trid"), id.trid});
    f.append({QStringLiteral("user"), id.user});
    f.append({QStringLiteral("pwd"), id.password});
    f.append({QStringLiteral("synctmapp"), lastSync});
    f.append({QStringLiteral("currtmapp"), nowUtc});
    return f;
}

FormFields step21Form(const SyncIdentity& id, const QString& responseKk, const QByteArray& encDbrrk,
                      const QByteArray& rs1)
{
    FormFields f = head("STEP21");
    f.append({QStringLiteral("user"), id.user});
    f.append({QStringLiteral("pwd"), id.password});
    f.append({QStringLiteral("appid"), id.appId});
    f.append({QStringLiteral("trid"), id.trid});
    f.append({QStringLiteral("response"), id.response});
    f.append({QStringLiteral("responsekk"), responseKk});
    // The binary values travel as base64 text, which encodeForm then percent-encodes.
    f.append({QStringLiteral("encDBRRK"), QString::fromLatin1(encDbrrk.toBase64())});
    f.append({QStringLiteral("RS1"), QString::fromLatin1(rs1.toBase64())});
    return f;
}

FormFields step31Form(const SyncIdentity& id, const CardRecord* record, int remcards)
{
    FormFields f = withProof("STEP31", id);
    // With no record, only remcards=0 and the three empty ack fields follow the proof.
    if (!record) {
        f.append({QStringLiteral("remcards"), QStringLiteral("0")});
        f.append({QStringLiteral("acktm"), QString()});
        f.append({QStringLiteral("ackbackcmd"), QString()});
        f.append({QStringLiteral("ackbacksynctm"), QString()});
        return f;
    }
    const QChar command = record->command.toUpper();
    f.append({QStringLiteral("remcards"), QString::number(remcards)});
    f.append({QStringLiteral("acktm"), QString()});
    f.append({QStringLiteral("ackbackcmd"), QString()});
    // ackbacksynctm repeats the card's sync stamp, while acktm and ackbackcmd stay empty.
    f.append({QStringLiteral("ackbacksynctm"), record->syncTm});
    f.append({QStringLiteral("cardid"), record->cardId});
    f.append({QStringLiteral("cardtm"), record->tm});
    f.append({QStringLiteral("cardsynctm"), record->syncTm});
    f.append({QStringLiteral("cardcommand"), QString(command)});
    // A deletion or an unchanged card carries no content.
    if (command != QLatin1Char('D') && command != QLatin1Char('S')) {
        // Commands other than D and S, such as C, N or blank, send size, val and hash.
        f.append({QStringLiteral("cardsize"), QString::number(record->size)});
        f.append({QStringLiteral("cardval"), record->val()});
        f.append({QStringLiteral("cardhash"), record->hash()});
    }
    return f;
}

FormFields step41FirstForm(const SyncIdentity& id)
{
    FormFields f = withProof("STEP41", id);
    f.append({QStringLiteral("remcards"), QStringLiteral("0")});
    return f;
}

FormFields step41AckForm(const SyncIdentity& id, QChar ackCommand, const QString& cardId)
{
    FormFields f = withProof("STEP41", id);
    // The acknowledgement command travels as a single character, for example S or E for a
    // downloaded card.
    f.append({QStringLiteral("ack-command"), QString(ackCommand)});
    f.append({QStringLiteral("ack-cardid"), cardId});
    return f;
}

FormFields step51Form(const SyncIdentity& id)
{
    return withProof("STEP51", id);
}

FormFields step91Form(const SyncIdentity& id, int code, const QString& text)
{
    // STEP91 repeats the account and trid but, unlike STEP31 to 51, sends no response.
    FormFields f = head("STEP91");
    f.append({QStringLiteral("user"), id.user});
    f.append({QStringLiteral("pwd"), id.password});
    f.append({QStringLiteral("appid"), id.appId});
    f.append({QStringLiteral("trid"), id.trid});
    f.append({QStringLiteral("err_code"), QString::number(code)});
    f.append({QStringLiteral("err_descr"), text});
    return f;
}
