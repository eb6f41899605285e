#pragma once
// What a locked window hands to the window of the next login in the same
// process: its size and splitter positions, and the card that was being created
// or edited. The card is held encrypted with the storage key, in memory only, so
// that nothing readable waits beside the login dialog and only the same vault
// can take it back. Also a message the locked window could not show.

#include "cards/card.h"

#include <QByteArray>
#include <QString>

class LockHandover
{
public:
    static LockHandover& instance();

    void keepLayout(const QByteArray& geometry, const QByteArray& splitterState);
    QByteArray geometry() const { return m_geometry; }
    QByteArray splitterState() const { return m_splitterState; }

    // Holds card (in the form's mode, new or edit) encrypted with key; false when it cannot.
    bool holdCard(const Card& card, int mode, const QByteArray& key);
    bool holdsCard() const { return !m_card.isEmpty(); }
    // Hands back the held card and its mode and forgets it; false when none is
    // held or it does not open with key (it is forgotten then too).
    bool takeCard(const QByteArray& key, Card* card, int* mode);
    void forgetCard();

    // A message the locked window could not show (the next window shows it).
    void setPendingMessage(const QString& text) { m_pendingMessage = text; }
    bool hasPendingMessage() const { return !m_pendingMessage.isEmpty(); }
    QString takePendingMessage()
    {
        const QString text = m_pendingMessage;
        m_pendingMessage.clear();
        return text;
    }

    // Everything, as after a wipe or a new first use.
    void clear();

private:
    LockHandover() = default;

    QByteArray m_geometry;
    QByteArray m_splitterState;
    QByteArray m_card;
    QString m_cardId;
    int m_mode = 0;
    QString m_pendingMessage;
};
