#pragma once
// One card file as the sync exchanges it: the main window builds the list from the
// card store, the protocol fills in what the server acknowledged or sent.

#include <QByteArray>
#include <QChar>
#include <QList>
#include <QMetaType>
#include <QString>

class CardRecord
{
public:
    QString cardId;
    int size = 0;
    QChar command = QLatin1Char(' '); // the card's sync status letter, upper-cased
    QChar status = QLatin1Char(' ');  // outcome of this sync
    bool toSend = true;               // false only for an OTP card kept off the server
    bool done = false;
    QString tm;     // last update, UTC "yyyyMMddHHmmss"
    QString syncTm; // last sync, same form

    QString val() const { return m_val; }
    // Base64 of the raw card file; the hash follows it.
    void setVal(const QString& base64);
    // Lower-case hex MD5 of val's UTF-8 bytes.
    QString hash() const { return m_hash; }

private:
    QString m_val;
    QString m_hash;
};

// The card file bytes as a record: val, size and hash set from the raw bytes.
CardRecord cardRecordFromFile(const QString& cardId, const QByteArray& fileBytes, QChar command, bool toSend,
                              const QString& tm, const QString& syncTm);

// A card id is 32 hexadecimal digits; anything else could name another path.
bool isValidCardId(const QString& id);

Q_DECLARE_METATYPE(CardRecord)
Q_DECLARE_METATYPE(QList<CardRecord>)
