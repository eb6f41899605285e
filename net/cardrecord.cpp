/*
 * Builds the card records that a sync exchanges. val holds the Base64 text of the card file and
 * setVal keeps its MD5 hash in step, and card ids are checked before they are used.
 */
#include "net/cardrecord.h"

#include <QCryptographicHash>

void CardRecord::setVal(const QString& base64)
{
    m_val = base64;
    // The hash covers the Base64 text, not the raw file bytes.
    m_hash = QString::fromLatin1(QCryptographicHash::hash(m_val.toUtf8(), QCryptographicHash::Md5).toHex());
}

CardRecord cardRecordFromFile(const QString& cardId, const QByteArray& fileBytes, QChar command, bool toSend,
                              const QString& tm, const QString& syncTm)
{
    CardRecord r;
    r.cardId = cardId;
    r.size = fileBytes.size();
    r.command = command.toUpper();
    r.toSend = toSend;
    r.tm = tm;
    r.syncTm = syncTm;
    r.setVal(QString::fromLatin1(fileBytes.toBase64()));
    return r;
}

bool isValidCardId(const QString& id)
{
    if (id.size() != 32)
        return false;
    for (const QChar c : id) {
        const char l = c.toLatin1();
        // Only ASCII hex digits of either case pass; a character outside Latin-1 converts to 0 and
        // fails.
        if (!((l >= '0' && l <= '9') || (l >= 'A' && l <= 'F') || (l >= 'a' && l <= 'f')))
            return false;
    }
    return true;
}
