#include "cards/cardsummary.h"

#include "cards/card.h"
#include "crypto/cryptobytes.h"
#include "crypto/ucrypto.h"

#include <openssl/evp.h>

#include <memory>

namespace {

// One AES context for a whole search: the envelope is AES-256-CBC with a zero IV over
// 16 random bytes + data, so a reset per summary is all decryptBytes would redo.
class SearchDecryptor
{
public:
    explicit SearchDecryptor(const QByteArray& key)
    {
        if (key.size() != static_cast<int>(UC_KEY_LEN) || !m_ctx)
            return;
        m_ok = EVP_DecryptInit_ex(m_ctx.get(), EVP_aes_256_cbc(), nullptr,
                                  reinterpret_cast<const unsigned char*>(key.constData()), kZeroIv) == 1;
    }
    ~SearchDecryptor() { wipeBytes(m_buffer); }

    // The search text, or empty on any failure.
    QString decrypt(const QByteArray& data)
    {
        if (!m_ok || data.isEmpty() || data.size() % 16 != 0)
            return QString();
        if (EVP_DecryptInit_ex(m_ctx.get(), nullptr, nullptr, nullptr, kZeroIv) != 1)
            return QString();
        if (m_buffer.size() < data.size() + 16)
            m_buffer.resize(data.size() + 16);
        auto* out = reinterpret_cast<unsigned char*>(m_buffer.data());
        int n1 = 0, n2 = 0;
        if (EVP_DecryptUpdate(m_ctx.get(), out, &n1, reinterpret_cast<const unsigned char*>(data.constData()),
                              data.size()) != 1 ||
            EVP_DecryptFinal_ex(m_ctx.get(), out + n1, &n2) != 1) {
            uc_cleanse(out, m_buffer.size());
            return QString();
        }
        const int len = n1 + n2;
        if (len < 16)
            return QString();
        const char* plain = m_buffer.constData() + 16;
        const int size = qstrnlen(plain, len - 16);
        QString text = QString::fromUtf8(plain, size);
        uc_cleanse(out, len);
        return text;
    }

private:
    struct CtxFree
    {
        void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
    };
    static constexpr unsigned char kZeroIv[16] = {};
    std::unique_ptr<EVP_CIPHER_CTX, CtxFree> m_ctx{EVP_CIPHER_CTX_new()};
    QByteArray m_buffer;
    bool m_ok = false;
};

// Both sides case-folded once: a plain substring search is far quicker than the
// character-by-character case-insensitive one.
bool textMatches(QString& searchText, const QString& foldedText)
{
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
    text.fill(QLatin1Char(' '));
    m_searchText = encryptBytes(plain, storageKey);
    wipeBytes(plain);
}

QString CardSummary::iconPath() const
{
    Card c;
    c.setIconName(m_iconName);
    return c.iconPath();
}

bool CardSummary::matches(const QString& text, const QByteArray& storageKey) const
{
    if (text.isEmpty())
        return true;
    QByteArray plain = decryptBytes(m_searchText, storageKey);
    const int zero = plain.indexOf('\0');
    QString searchText = QString::fromUtf8(plain.constData(), zero < 0 ? plain.size() : zero);
    wipeBytes(plain);
    return textMatches(searchText, text.toCaseFolded());
}

QVector<int> searchSummaries(const QVector<CardSummary>& summaries, const QString& text, const QByteArray& storageKey)
{
    QVector<int> hits;
    if (text.isEmpty()) {
        for (int i = 0; i < summaries.size(); ++i)
            hits.append(i);
        return hits;
    }
    SearchDecryptor decryptor(storageKey);
    const QString folded = text.toCaseFolded();
    for (int i = 0; i < summaries.size(); ++i) {
        QString searchText = decryptor.decrypt(summaries.at(i).encryptedSearchText());
        if (textMatches(searchText, folded))
            hits.append(i);
    }
    return hits;
}
