/*
 * Builds the per-card summary the list shows and searches it. The constructor joins the
 * description, each field content and the tags into one text and keeps only its encryption under
 * the storage key. matches and searchSummaries decrypt that text, compare it case-folded with the
 * query, and blank the plain copies once compared; searchSummaries keeps one decryptor for the
 * whole list.
 */
#include "cards/cardsummary.h"

#include "cards/card.h"
#include "crypto/cryptobytes.h"
#include "crypto/envelopedecryptor.h"

namespace {

// Both sides case-folded once: a plain substring search is far quicker than the
// character-by-character case-insensitive one.
bool textMatches(QString& searchText, const QString& foldedText)
{
    // Both the folded copy and the caller's decrypted text are overwritten with spaces after the
    // search, which is why searchText is taken by non-const reference.
    QString folded = searchText.toCaseFolded();
    const bool found = folded.contains(foldedText);
    folded.fill(QLatin1Char(' '));
    searchText.fill(QLatin1Char(' '));
    return found;
}

} // namespace

QString cardSearchText(const Card& card)
{
    QStringList parts;
    parts.reserve(card.fieldCount() + 2);
    parts << card.description();
    for (const CardField& f : card.fields())
        parts << f.content();
    parts << card.tags();
    return parts.join(QLatin1Char(' '));
}

CardSummary::CardSummary(const Card& card, const QByteArray& storageKey)
    : m_iconName(card.iconName()), m_description(card.description()), m_id(card.id()), m_categoryId(card.categoryId()),
      m_tags(card.tags()), m_tagList(card.tagList()), m_lastUpdate(card.lastUpdate())
{
    if (storageKey.isEmpty())
        return;
    QString text = cardSearchText(card);
    QByteArray plain = text.toUtf8();
    // The plain QString and its UTF-8 copy are both blanked once the encrypted form exists.
    text.fill(QLatin1Char(' '));
    m_searchText = encryptBytes(plain, storageKey);
    wipeBytes(plain);
}

QString CardSummary::iconPath() const
{
    // A temporary Card holding only the icon name gives the path, so summaries follow Card's own
    // path rule.
    Card c;
    c.setIconName(m_iconName);
    return c.iconPath();
}

bool CardSummary::matches(const QString& text, const QByteArray& storageKey) const
{
    if (text.isEmpty())
        return true;
    QByteArray plain = decryptBytes(m_searchText, storageKey);
    // The decrypted bytes are cut at the first zero byte, if any, before UTF-8 decoding.
    const int zero = plain.indexOf('\0');
    QString searchText = QString::fromUtf8(plain.constData(), zero < 0 ? plain.size() : zero);
    wipeBytes(plain);
    return textMatches(searchText, text.toCaseFolded());
}

QVector<int> searchSummaries(const QVector<CardSummary>& summaries, const QString& text, const QByteArray& storageKey)
{
    QVector<int> hits;
    // An empty query never touches the key: every index from 0 to size - 1 is returned.
    if (text.isEmpty()) {
        for (int i = 0; i < summaries.size(); ++i)
            hits.append(i);
        return hits;
    }
    EnvelopeDecryptor decryptor(storageKey);
    const QString folded = text.toCaseFolded();
    for (int i = 0; i < summaries.size(); ++i) {
        QString searchText = decryptor.decryptText(summaries.at(i).encryptedSearchText());
        if (textMatches(searchText, folded))
            hits.append(i);
    }
    return hits;
}
