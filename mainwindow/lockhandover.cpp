/*
 * A single process-wide instance carries state from a locked window to the next one: layout bytes,
 * one encrypted card with its id and mode, and a pending message. holdCard replaces any card
 * already held. takeCard forgets the card whether or not it opens.
 */
#include "mainwindow/lockhandover.h"

#include "cards/cardxml.h"
#include "crypto/cryptobytes.h"

LockHandover& LockHandover::instance()
{
    static LockHandover handover;
    return handover;
}

void LockHandover::keepLayout(const QByteArray& geometry, const QByteArray& splitterState)
{
    m_geometry = geometry;
    m_splitterState = splitterState;
}

bool LockHandover::holdCard(const Card& card, int mode, const QByteArray& key)
{
    forgetCard();
    QString xml;
    // An empty key or a failed XML conversion leaves nothing held, because forgetCard has already
    // run.
    if (key.isEmpty() || cardToXml(card, &xml) != 0)
        return false;
    QByteArray plain = xml.toUtf8();
    xml.fill(QLatin1Char('\0'));
    m_card = encryptBytes(plain, key);
    wipeBytes(plain);
    if (m_card.isEmpty())
        return false;
    m_cardId = card.id();
    m_mode = mode;
    return true;
}

bool LockHandover::takeCard(const QByteArray& key, Card* card, int* mode)
{
    if (m_card.isEmpty() || key.isEmpty() || !card)
        return false;
    QByteArray plain = decryptBytes(m_card, key);
    const QString id = m_cardId;
    const int heldMode = m_mode;
    // The id and mode are copied first because forgetCard resets them before the decryption result
    // is checked.
    forgetCard();
    if (plain.isEmpty())
        return false;
    Card held;
    const int rc = cardFromXmlUtf8(held, plain, id);
    wipeBytes(plain);
    if (rc != CardXmlOk)
        return false;
    *card = held;
    if (mode)
        *mode = heldMode;
    return true;
}

void LockHandover::forgetCard()
{
    wipeBytes(m_card);
    m_card.clear();
    m_cardId.clear();
    m_mode = 0;
}

void LockHandover::clear()
{
    forgetCard();
    m_geometry.clear();
    m_splitterState.clear();
    m_pendingMessage.clear();
}
