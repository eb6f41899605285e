/*
 * Builds random passwords by drawing each character uniformly from a pool of the chosen sets, and
 * redraws the whole candidate until every chosen set appears in it. The setters fill m_sets,
 * m_symbols and m_random. generate calls check first, then pool and symbolClass, and accepts a
 * candidate through covers. The drawn buffer is wiped with uc_cleanse on every exit, and rejected
 * candidates are overwritten with zeros.
 */
#include "passwords/passwordgenerator.h"

#include "crypto/randombytes.h"
#include "crypto/ucrypto.h"

#include <QRegularExpression>

namespace {

// A candidate without every chosen set is drawn again; with at least as many
// characters as sets this ends after a handful of draws, so running out means the
// random source is broken.
constexpr int kMaxDraws = 100000;

} // namespace

QString PasswordGenerator::lowerSet()
{
    return QStringLiteral("abcdefghijklmnopqrstuvwxyz");
}

QString PasswordGenerator::upperSet()
{
    return QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
}

QString PasswordGenerator::digitSet()
{
    return QStringLiteral("0123456789");
}

QString PasswordGenerator::defaultSymbols()
{
    return QStringLiteral("$.,!%^*");
}

QString PasswordGenerator::uniqueCharacters(const QString& text)
{
    // By code point, so a character outside the BMP is never split.
    QVector<uint> seen;
    for (const uint c : text.toUcs4()) {
        if (!seen.contains(c))
            seen.append(c);
    }
    return QString::fromUcs4(seen.constData(), seen.size());
}

QString PasswordGenerator::symbolClass(const QString& symbols)
{
    // Each distinct symbol is added once, and the class-special characters get a backslash, so a
    // symbol text of "a-b" gives the class [a\-b].
    QString cls = QStringLiteral("[");
    for (const uint c : uniqueCharacters(symbols).toUcs4()) {
        const QString s = QString::fromUcs4(&c, 1);
        // Inside a class only these four change the meaning.
        if (s == QLatin1String("\\") || s == QLatin1String("]") || s == QLatin1String("^") || s == QLatin1String("-") ||
            s == QLatin1String("["))
            cls += QLatin1Char('\\');
        cls += s;
    }
    return cls + QLatin1Char(']');
}

bool PasswordGenerator::systemRandomBelow(quint32 bound, quint32* value)
{
    // A zero bound is refused before randomBelow is reached; on any failure *value is left
    // untouched.
    if (bound == 0)
        return false;
    bool ok = false;
    const quint32 r = randomBelow(bound, &ok);
    if (ok)
        *value = r;
    return ok;
}

PasswordGenerator::PasswordGenerator() : m_symbols(defaultSymbols()), m_random(&PasswordGenerator::systemRandomBelow) {}

void PasswordGenerator::setSets(int sets)
{
    // Unknown bits are dropped: 0x13 keeps only Lower and Upper, giving 3.
    m_sets = sets & AllSets;
}

void PasswordGenerator::setSymbols(const QString& symbols)
{
    m_symbols = uniqueCharacters(symbols);
}

void PasswordGenerator::setRandom(RandomBelow random)
{
    // An empty function falls back to the system source, so generate always has a source to call.
    m_random = random ? std::move(random) : RandomBelow(&PasswordGenerator::systemRandomBelow);
}

int PasswordGenerator::setCount() const
{
    int n = 0;
    for (const int s : {Lower, Upper, Digits, Symbols}) {
        if (m_sets & s)
            ++n;
    }
    return n;
}

QString PasswordGenerator::pool() const
{
    QString p;
    if (m_sets & Lower)
        p += lowerSet();
    if (m_sets & Upper)
        p += upperSet();
    if (m_sets & Digits)
        p += digitSet();
    if (m_sets & Symbols) {
        // Symbols that already occur in the pool are skipped, so no character gets a second,
        // heavier chance; with all sets and the default symbols the pool holds 69 characters.
        const QVector<uint> have = p.toUcs4();
        for (const uint c : m_symbols.toUcs4()) {
            if (!have.contains(c))
                p += QString::fromUcs4(&c, 1);
        }
    }
    return p;
}

int PasswordGenerator::check(int length) const
{
    // Checks run in this order, so a bad length is reported even when no set is chosen; length 3
    // with all four sets gives TooShort.
    if (length < kMinLength || length > kMaxLength)
        return BadLength;
    const int n = setCount();
    if (n <= 0)
        return NoSet;
    if ((m_sets & Symbols) && m_symbols.isEmpty())
        return NoSymbols;
    if (n > length)
        return TooShort;
    return Ok;
}

namespace {

bool covers(const QString& candidate, int sets, const QRegularExpression& symbolRe)
{
    // Letters and digits are tested with fixed ASCII classes; only symbols use the class built
    // from the configured symbol text.
    static const QRegularExpression upper(QStringLiteral("[A-Z]"));
    static const QRegularExpression lower(QStringLiteral("[a-z]"));
    static const QRegularExpression digit(QStringLiteral("[0-9]"));
    if ((sets & PasswordGenerator::Upper) && !candidate.contains(upper))
        return false;
    if ((sets & PasswordGenerator::Lower) && !candidate.contains(lower))
        return false;
    if ((sets & PasswordGenerator::Digits) && !candidate.contains(digit))
        return false;
    if ((sets & PasswordGenerator::Symbols) && !candidate.contains(symbolRe))
        return false;
    return true;
}

} // namespace

bool PasswordGenerator::coversSets(const QString& candidate) const
{
    return covers(candidate, m_sets, QRegularExpression(symbolClass(m_symbols)));
}

int PasswordGenerator::generate(int length, QString* password) const
{
    password->clear();
    const int checked = check(length);
    if (checked != Ok)
        return checked;
    const QVector<uint> chars = pool().toUcs4();
    // The symbol expression is compiled once for all draws, whereas coversSets builds it anew on
    // every call.
    const QRegularExpression symbolRe(symbolClass(m_symbols));
    QVector<uint> drawn(length);
    for (int attempt = 0; attempt < kMaxDraws; ++attempt) {
        for (int i = 0; i < length; ++i) {
            quint32 r = 0;
            // A value outside the pool also counts as a failed source, so a replaced random
            // function cannot index past chars.
            if (!m_random(quint32(chars.size()), &r) || r >= quint32(chars.size())) {
                uc_cleanse(drawn.data(), size_t(drawn.size()) * sizeof(uint));
                return RandomFailed;
            }
            drawn[i] = chars.at(int(r));
        }
        QString candidate = QString::fromUcs4(drawn.constData(), drawn.size());
        if (covers(candidate, m_sets, symbolRe)) {
            uc_cleanse(drawn.data(), size_t(drawn.size()) * sizeof(uint));
            *password = candidate;
            return Ok;
        }
        // A rejected candidate is zeroed before the next round overwrites drawn.
        candidate.fill(QChar(0));
    }
    uc_cleanse(drawn.data(), size_t(drawn.size()) * sizeof(uint));
    return RandomFailed;
}

QString PasswordGenerator::message(int result)
{
    switch (result) {
    case Ok:
        return QString();
    case NoSet:
        return tr("Please select at least a charset");
    case TooShort:
        return tr("Password too short for selected charsets");
    case BadLength:
        return tr("Please enter a valid password length (1-") + QString::number(kMaxLength) + QLatin1Char(')');
    case NoSymbols:
        return tr("Please enter at least one symbol");
    // RandomFailed and any unknown code share this text.
    default:
        return tr("Internal error: no random numbers available");
    }
}
