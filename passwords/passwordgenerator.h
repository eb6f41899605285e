#pragma once
// Random passwords and keys over chosen character sets, with at least one
// character of every chosen set. Drawn from the OS CSPRNG without bias.

#include <QCoreApplication>
#include <QString>
#include <QVector>

#include <functional>

class PasswordGenerator
{
    Q_DECLARE_TR_FUNCTIONS(PasswordGenerator)

public:
    enum Set : int {
        Lower = 1,
        Upper = 2,
        Digits = 4,
        Symbols = 8,
        AllSets = Lower | Upper | Digits | Symbols,
    };
    enum Result : int {
        Ok = 0,
        NoSet = 1,        // "Please select at least a charset"
        TooShort = 2,     // "Password too short for selected charsets"
        BadLength = 3,    // not 1..64
        NoSymbols = 4,    // symbols chosen but the symbol text is empty
        RandomFailed = 5, // the CSPRNG failed
    };
    static constexpr int kMinLength = 1;
    static constexpr int kMaxLength = 64;
    static constexpr int kDefaultLength = 12;

    // A number in [0, bound), uniform; bound > 0. false when no randomness is available.
    using RandomBelow = std::function<bool(quint32 bound, quint32* value)>;

    static QString lowerSet();
    static QString upperSet();
    static QString digitSet();
    // Used when no symbols are stored.
    static QString defaultSymbols();
    // The characters of text, each once, in first-seen order.
    static QString uniqueCharacters(const QString& text);
    // A regular-expression character class matching any one of symbols, each escaped.
    static QString symbolClass(const QString& symbols);
    // Uniform draw from the OS CSPRNG by rejection sampling.
    static bool systemRandomBelow(quint32 bound, quint32* value);

    PasswordGenerator();

    // The sets to draw from (Set flags) and the symbol text (duplicates are dropped).
    void setSets(int sets);
    int sets() const { return m_sets; }
    void setSymbols(const QString& symbols);
    QString symbols() const { return m_symbols; }
    // Replaces the CSPRNG (tests).
    void setRandom(RandomBelow random);

    // Number of chosen sets.
    int setCount() const;
    // The characters drawn from: chosen sets in order, symbols not already present.
    QString pool() const;

    // Whether length can be served: Ok, BadLength, NoSet, NoSymbols or TooShort.
    int check(int length) const;
    // A fresh password of length characters into *password; a Result.
    [[nodiscard]] int generate(int length, QString* password) const;
    // Whether candidate holds a character of every chosen set.
    bool coversSets(const QString& candidate) const;

    // The user's words for a result; empty for Ok.
    static QString message(int result);

private:
    int m_sets = AllSets;
    QString m_symbols;
    RandomBelow m_random;
};
