/*
 * Widget-free checks and text shaping for the card form: length cuts, character and format checks,
 * link targets and the HTML of link fields.
 */
#include "mainwindow/fieldrules.h"

#include <QRegularExpression>
#include <QUrl>

namespace FieldRules {

QString cutDescription(const QString& text, bool* cut)
{
    const bool tooLong = text.size() > kDescriptionMax;
    if (cut)
        *cut = tooLong;
    // Example: a 70-character text gives its first 64 characters and sets *cut to true; exactly 64
    // characters come back unchanged.
    return tooLong ? text.left(kDescriptionMax) : text;
}

bool tagsTextAllowed(const QString& text)
{
    // An empty text has no character to reject, so it passes.
    for (const QChar c : text) {
        if (c.isLetterOrNumber() || c.isSpace() || c == QLatin1Char(',') || c == QLatin1Char(';'))
            continue;
        return false;
    }
    return true;
}

bool isValidEmail(const QString& value)
{
    if (value.isEmpty())
        return true;
    static const QRegularExpression re(
        QRegularExpression::anchoredPattern(QStringLiteral("\\b[A-Za-z0-9._%+-]+@[A-Za-z0-9.-]+\\.[A-Za-z]{2,4}\\b")));
    return re.match(value).hasMatch();
}

bool isValidIban(const QString& value)
{
    if (value.isEmpty())
        return true;
    // Two letters, two digits, four alphanumerics and seven digits, then up to 16 more
    // alphanumerics, so valid lengths run from 15 to 31.
    static const QRegularExpression re(QRegularExpression::anchoredPattern(
        QStringLiteral("[a-zA-Z]{2}[0-9]{2}[a-zA-Z0-9]{4}[0-9]{7}([a-zA-Z0-9]?){0,16}")));
    return re.match(value).hasMatch();
}

bool isValidUrl(const QString& value)
{
    if (value.isEmpty())
        return true;
    // fromUserInput adds a scheme to bare text such as "example.org" before the check.
    return QUrl::fromUserInput(value).isValid();
}

QString urlLinkTarget(const QString& content)
{
    if (content.startsWith(QLatin1String("http://")) || content.startsWith(QLatin1String("https://")) ||
        content.startsWith(QLatin1String("ftp://")))
        return content;
    return QStringLiteral("http://") + content;
}

QString emailLinkTarget(const QString& content)
{
    if (content.startsWith(QLatin1String("mailto:")))
        return content;
    return QStringLiteral("mailto:") + content;
}

QString linkHtml(const QString& target, const QString& text)
{
    // Card contents may come from imports or the server: escape them so that they
    // cannot add markup or move the link somewhere else.
    return QStringLiteral("<a href=\"") + target.toHtmlEscaped() + QStringLiteral("\">") + text.toHtmlEscaped() +
           QStringLiteral("</a>");
}

QString listDescription(const QString& description)
{
    if (description.size() <= kListDescriptionMax)
        return description;
    // Example: 30 characters give the first 25 plus "...", 28 characters in all.
    return description.left(kListDescriptionMax) + QStringLiteral("...");
}

QString numericInputMask(int maxLength)
{
    // A length below 1 still gives one "0"; 4 gives "0000". In a Qt mask, each "0" stands for a
    // digit that may be left blank.
    return QString(qMax(1, maxLength), QLatin1Char('0'));
}

} // namespace FieldRules
