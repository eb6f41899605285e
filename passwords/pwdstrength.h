#pragma once
// Rates a candidate master password by character classes and length only.

#include <QCoreApplication>
#include <QString>

// Where the "read more" links of the verdict point.
inline const char* const kPasswordHelpUrl = "https://kivo.invalid/help/passwords";

class PwdStrength
{
    Q_DECLARE_TR_FUNCTIONS(PwdStrength)

public:
    enum Level : int {
        TooShort = 0,  // fewer than 8 characters
        OneClass = -1, // fewer than two character classes
        Weak = 1,      // 1..30 bits
        Average = 2,   // 31..39 bits
        Ok = 3,        // 40 bits or more
    };

    // The level of password; *seconds (if given) receives the brute-force time at
    // 2000 guesses per second, -1.0 for OneClass, and is left alone for TooShort.
    // *bits (if given) receives the entropy bits when they are computed (8 characters
    // and two classes or more), and is left alone otherwise.
    static int evaluate(const QString& password, double* seconds, int* bits = nullptr);

    // The HTML verdict shown under the password field.
    static QString strengthText(int level, double seconds);
};
