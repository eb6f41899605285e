// Every Linguist source is finished, and each translation keeps what the code builds on:
// the %1 placeholders, the menu accelerator, the white space and line ends at the edges
// that joined texts rely on, and the closing question mark, colon or full stop.

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

// One translation unit from a .ts file. context comes from the latest <name> element, and finished
// is true only when <translation> has no type attribute.
struct Message
{
    QString context;
    QString source;
    QString translation;
    bool finished = false;
};

// Streams the XML once and relies on element order: <name> before its messages, and <source>
// before <translation>. A message is appended when its <translation> is read, so a message without
// one is dropped. Open and XML errors both set *error. After an XML error, the messages read so
// far are still returned.
QVector<Message> readTs(const QString& path, QString* error)
{
    QVector<Message> out;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot open ") + path;
        return out;
    }
    QXmlStreamReader xml(&f);
    QString context;
    Message m;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            // Resets every field, so a message missing a <source> cannot inherit the previous
            // one's text.
            m = Message();
            m.context = context;
        } else if (xml.name() == QLatin1String("source")) {
            m.source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            // Any type value, such as "unfinished", "vanished" or "obsolete", counts as not
            // finished.
            m.finished = type.isEmpty();
            m.translation = xml.readElementText();
            out.append(m);
        }
    }
    if (xml.hasError())
        *error = xml.errorString();
    return out;
}

// Collects each % followed by one digit, so "%10" yields "%1". Sorting lets a translation reorder
// them, while duplicates still count: "%2 of %1" gives ["%1", "%2"].
QStringList placeholders(const QString& text)
{
    QStringList found;
    auto it = QRegularExpression(QStringLiteral("%\\d")).globalMatch(text);
    while (it.hasNext())
        found << it.next().captured();
    found.sort();
    return found;
}

// "&File" marks F; "&&" is a plain ampersand and "&amp;" an HTML entity.
int accelerators(const QString& text)
{
    QString t = text;
    // Escaped ampersands are removed first: "Save && &Quit" becomes "Save  &Quit" and counts 1.
    t.remove(QStringLiteral("&&"));
    // The lookahead skips entities such as "&amp;" and "&#38;", and a following space is not
    // counted, so "a & b" counts 0.
    return t.count(QRegularExpression(QStringLiteral("&(?![a-zA-Z]+;|#\\d+;)\\S")));
}

QString trailingSpace(const QString& text)
{
    // The trailing run of white space, newlines included, e.g. " " for "Name: "; empty when there
    // is none.
    return QRegularExpression(QStringLiteral("\\s*$")).match(text).captured();
}

QString leadingNewlines(const QString& text)
{
    // Only leading newlines count; leading spaces are not compared.
    return QRegularExpression(QStringLiteral("^\\n*")).match(text).captured();
}

QChar closingMark(const QString& text)
{
    // Trimming first keeps trailing white space from hiding the mark. Empty text and any other
    // last character give a null QChar.
    const QString t = text.trimmed();
    const QChar c = t.isEmpty() ? QChar() : t.back();
    return QStringLiteral(":?!.").contains(c) ? c : QChar();
}

} // namespace

class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    void sourcesAreFinishedAndFaithful_data();
    void sourcesAreFinishedAndFaithful();
    // Reuses the same four language rows.
    void lreleaseReportsNoUnfinished_data() { sourcesAreFinishedAndFaithful_data(); }
    void lreleaseReportsNoUnfinished();
};

void TestTranslations::sourcesAreFinishedAndFaithful_data()
{
    QTest::addColumn<QString>("language");
    // Each language listed needs a kivo_<language>.ts file in KIVO_TS_DIR.
    for (const char* language : {"it", "fr", "es", "de"})
        QTest::newRow(language) << QString::fromLatin1(language);
}

void TestTranslations::sourcesAreFinishedAndFaithful()
{
    QFETCH(QString, language);
    QString error;
    // KIVO_TS_DIR is a string literal joined to the file name at compile time.
    const QVector<Message> messages = readTs(QStringLiteral(KIVO_TS_DIR "/kivo_%1.ts").arg(language), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    // With no messages, every check below would pass without testing anything.
    QVERIFY(!messages.isEmpty());

    // All faults are collected first and reported in one failure, so a single run lists every bad
    // message.
    QStringList faults;
    for (const Message& m : messages) {
        const QString where = m.context + QStringLiteral(": \"") + m.source + QStringLiteral("\" -> \"") +
                              m.translation + QLatin1Char('"');
        // An unfinished or empty translation skips the other checks, since there is nothing to
        // compare.
        if (!m.finished || m.translation.isEmpty()) {
            faults << QStringLiteral("unfinished ") + where;
            continue;
        }
        if (placeholders(m.source) != placeholders(m.translation))
            faults << QStringLiteral("placeholders ") + where;
        // Only labels and menu entries carry accelerators; a sentence's "drag&drop" is text.
        if (m.source.split(QLatin1Char(' '), Qt::SkipEmptyParts).size() <= 4 &&
            accelerators(m.source) != accelerators(m.translation))
            faults << QStringLiteral("accelerator ") + where;
        // Both edges must match exactly: a source ending in ":\n" needs a translation that also
        // ends in a single newline.
        if (trailingSpace(m.source) != trailingSpace(m.translation) ||
            leadingNewlines(m.source) != leadingNewlines(m.translation))
            faults << QStringLiteral("white space at the edges ") + where;
        if (closingMark(m.source) != closingMark(m.translation))
            faults << QStringLiteral("closing mark ") + where;
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void TestTranslations::lreleaseReportsNoUnfinished()
{
    QFETCH(QString, language);
    QProcess lrelease;
    // The process id in the name keeps parallel runs from writing the same .qm file.
    const QString qm = QDir::temp()
                           .filePath(QStringLiteral("kivo_test_%1_%2.qm"))
                           .arg(language)
                           .arg(QCoreApplication::applicationPid());
    lrelease.start(QStringLiteral(KIVO_LRELEASE),
                   {QStringLiteral(KIVO_TS_DIR "/kivo_%1.ts").arg(language), QStringLiteral("-qm"), qm});
    // Fails after 60 seconds, or at once if lrelease cannot start.
    QVERIFY(lrelease.waitForFinished(60000));
    // Both streams are joined, so the summary and any messages are searched wherever lrelease
    // printed them.
    const QString output = QString::fromUtf8(lrelease.readAllStandardOutput() + lrelease.readAllStandardError());
    // Removed before the checks, so a failing check does not leave the file behind.
    QFile::remove(qm);
    QCOMPARE(lrelease.exitCode(), 0);
    QVERIFY2(output.contains(QStringLiteral(" finished and 0 unfinished)")), qPrintable(output));
    // The truncated words match both "Error" and "error", and both "Warning" and "warning".
    QVERIFY2(!output.contains(QStringLiteral("rror")) && !output.contains(QStringLiteral("arning")),
             qPrintable(output));
}

QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"
