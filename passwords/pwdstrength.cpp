/*
 * Rates a password by its length and by how many of four character classes it uses, and estimates
 * a brute-force time from the pool size and the length. It then turns the level into red, orange
 * or green HTML. evaluate supplies the level, the seconds and the bits; strengthText needs the
 * same seconds to phrase the time, and ends most messages with a help link and closing tags.
 */
#include "passwords/pwdstrength.h"

#include <QRegExp>

#include <cmath>

namespace {

// An attacker testing 2000 candidates per second.
constexpr double kSecondsPerGuess = 0.0005;
constexpr double kLog2E = 1.4426950408889634;
// Reciprocal of 31536000, the year length that the Average branch also uses.
constexpr double kYearsPerSecond = 3.1709791983764586e-08;

QString num(double v)
{
    // Fixed notation with no decimals, so 40.37 prints as 40.
    return QString::number(v, 'f', 0);
}

QString link(const QString& label)
{
    return QLatin1String("<a href=\"") + QLatin1String(kPasswordHelpUrl) + QLatin1String("\"><font color=#8c1b1b>") +
           label + QLatin1String("</font></a>");
}

const QString& closing()
{
    static const QString s = QStringLiteral("</font></b></p>");
    return s;
}

QString spaces(int n)
{
    return QString(n, QLatin1Char(' '));
}

} // namespace

int PwdStrength::evaluate(const QString& password, double* seconds, int* bitsOut)
{
    const int n = password.size();
    // Passwords of up to seven characters stop here; neither seconds nor bitsOut is written.
    if (n <= 7)
        return TooShort;

    struct Class
    {
        const char* pattern;
        int pool;
    };
    static const Class classes[] = {
        {".*[A-Z].*", 26},
        {".*[a-z].*", 26},
        {".*[0-9].*", 10},
        {".*[^A-Za-z0-9].*", 7},
    };
    int pool = 0;
    int present = 0;
    for (const Class& c : classes) {
        // The patterns are wrapped in .* because exactMatch must match the whole text, which turns
        // each one into a test for a single character of its class; any non-alphanumeric
        // character, a space included, counts as a symbol.
        if (QRegExp(QLatin1String(c.pattern)).exactMatch(password)) {
            pool += c.pool;
            ++present;
        }
    }
    // Fewer than two classes gives OneClass with seconds set to -1, and bitsOut is left unwritten.
    if (present < 2) {
        if (seconds)
            *seconds = -1.0;
        return OneClass;
    }

    // Bits are the length times log2 of the pool, truncated: eight lower-case letters and digits
    // give 8 times log2(36), about 41.4, so 41 and Ok.
    const int bits = static_cast<int>(n * kLog2E * std::log(static_cast<double>(pool)));
    if (bitsOut)
        *bitsOut = bits;
    if (seconds)
        *seconds = std::pow(static_cast<double>(pool), n) * kSecondsPerGuess;
    if (bits == 0)
        return TooShort;
    if (bits <= 30)
        return Weak;
    if (bits <= 39)
        return Average;
    return Ok;
}

QString PwdStrength::strengthText(int level, double seconds)
{
    switch (level) {
    case TooShort:
        return tr("<p align=justify><b><font color=red>Password too short</font></p>");
    case OneClass:
        return tr("<p align=justify><b><font color=red>This password is too weak!<br>Please pick characters from "
                  "different sets like") +
               spaces(28) + tr("a..z, A..Z, 0..9, symbols: ") + link(tr("read more")) + closing();
    case Weak: {
        QString s = tr("<p align=justify><b><font color=red>This password is too weak: insufficient data protection!") +
                    spaces(29) +
                    tr("Just using brute-force (not even a dictionary!), your password would be cracked in ");
        if (seconds < 1)
            s += tr(" LESS THAN ONE SECOND with commonly-available technology: ");
        else if (seconds < 180)
            s += num(seconds) + tr(" seconds, with commonly-available technology: ");
        else if (seconds < 7200)
            s += num(seconds / 60) + tr(" minutes, with commonly-available technology: ");
        else if (seconds < 86400)
            s += num(seconds / 3600) + tr(" hours, with commonly-available technology: ");
        else
            s += num(seconds / 86400) + tr(" days, with commonly-available technology: ");
        return s + link(tr("read more")) + closing();
    }
    case Average: {
        QString s = tr("<p align=justify><b><font color=orange>Password strength is only average;") + spaces(28) +
                    tr("just using brute-force (not even a dictionary!), your password may be cracked in ");
        // Eight characters of digits and symbols give a pool of 17 and 17^8 times 0.0005, about
        // 3.49e6 seconds, which is shown as 40 days.
        if (seconds < 172800)
            s += num(seconds / 3600) + tr(" hours, with commonly-available technology: ");
        else if (seconds < 31536000)
            s += num(seconds / 86400) + tr(" days, with commonly-available technology: ");
        else
            s += num(seconds / 31536000) + tr(" years, with commonly-available technology: ");
        return s + link(tr("read more")) + closing();
    }
    case Ok: {
        QString s = tr("<p align=justify><b><font color=green>Password strength is ok!<br/>") + spaces(28) +
                    tr("Your password would take ");
        // For the 36-character, eight-long example, 36^8 times 0.0005 is about 1.41e9 seconds,
        // roughly 44.7 years, printed as 45.
        const double years = seconds * kYearsPerSecond;
        if (years > 1000)
            s += tr(" more than 1000 years to be cracked with commonly-available technology<br/> ");
        else
            s += num(years) + tr(" years to be cracked with commonly-available technology<br/> ");
        return s + link(tr("Read more")) + closing();
    }
    default:
        return QString();
    }
}
