/*
 * Table-driven Qt tests for PwdStrength. evaluate is checked for the level it returns for each
 * password and for what it writes through its seconds pointer. strengthText is checked for the
 * exact HTML it builds from a level and a time in seconds. Each data function adds rows that the
 * test function of the same name reads with QFETCH, and QTEST_GUILESS_MAIN runs them all without a
 * GUI.
 */
#include "passwords/pwdstrength.h"

#include <QtTest>

#include <cmath>

class TestPwdStrength : public QObject
{
    Q_OBJECT

private slots:
    void evaluate_data();
    void evaluate();
    void strengthText_data();
    void strengthText();
    void unknownLevelHasNoText();
};

void TestPwdStrength::evaluate_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("level");
    // Pool size the classes present should give; 0 when no time is estimated.
    QTest::addColumn<int>("pool");

    QTest::newRow("empty") << QString() << int(PwdStrength::TooShort) << 0;
    // Length is checked before character classes, so seven characters that use all four classes
    // are still TooShort.
    QTest::newRow("7 characters, all four classes") << QStringLiteral("aB3$xY9") << int(PwdStrength::TooShort) << 0;
    QTest::newRow("7 lower") << QStringLiteral("abcdefg") << int(PwdStrength::TooShort) << 0;
    // Eight or more characters from one class give OneClass however long the password is, as the
    // 40-character row below shows.
    QTest::newRow("8 lower") << QStringLiteral("abcdefgh") << int(PwdStrength::OneClass) << 0;
    QTest::newRow("8 upper") << QStringLiteral("ABCDEFGH") << int(PwdStrength::OneClass) << 0;
    QTest::newRow("8 digits") << QStringLiteral("12345678") << int(PwdStrength::OneClass) << 0;
    QTest::newRow("8 symbols") << QStringLiteral("!@#$%^&*") << int(PwdStrength::OneClass) << 0;
    // Non-ASCII letters form a single class among themselves, so eight of them are still one
    // class.
    QTest::newRow("8 non-ASCII") << QStringLiteral("éèàùìòçñ") << int(PwdStrength::OneClass) << 0;
    QTest::newRow("long lower, still one class") << QString(40, QLatin1Char('z')) << int(PwdStrength::OneClass) << 0;
    // 8 * log2(36) = 41.4 bits
    QTest::newRow("7 lower + 1 digit") << QStringLiteral("abcdefg1") << int(PwdStrength::Ok) << 36;
    // Lower plus upper gives a pool of 26 + 26 = 52, and 8 * log2(52) is about 45.6 bits.
    QTest::newRow("lower + upper") << QStringLiteral("abcdEFGH") << int(PwdStrength::Ok) << 52;
    // Symbols add 7 to the pool, the same as a space or non-ASCII character: 26 + 26 + 10 + 7 =
    // 69.
    QTest::newRow("all four classes") << QStringLiteral("aB3$aB3$") << int(PwdStrength::Ok) << 69;
    // 8 * log2(33) = 40.4 bits: a space adds only 7
    QTest::newRow("space is other") << QStringLiteral("abcdefg ") << int(PwdStrength::Ok) << 33;
    // The é lands in the same class as the space above, so the pool is again 26 + 7 = 33.
    QTest::newRow("non-ASCII is other") << QStringLiteral("abcdefgé") << int(PwdStrength::Ok) << 33;
    // 8 * log2(17) = 32.7 bits
    QTest::newRow("digits + symbol") << QStringLiteral("1234567!") << int(PwdStrength::Average) << 17;
    // A space counts like a symbol next to digits, giving 10 + 7 = 17.
    QTest::newRow("digits + space") << QStringLiteral("1234 567") << int(PwdStrength::Average) << 17;
    // 9 * log2(17) = 36.8 bits
    QTest::newRow("digits + non-ASCII") << QStringLiteral("1234567ßß") << int(PwdStrength::Average) << 17;
    // 10 * log2(17) = 40.9 bits
    QTest::newRow("ten digits + symbol") << QStringLiteral("123456789!") << int(PwdStrength::Ok) << 17;
}

void TestPwdStrength::evaluate()
{
    QFETCH(QString, password);
    QFETCH(int, level);
    QFETCH(int, pool);

    // The sentinel lets the TooShort branch prove that evaluate left *seconds untouched.
    double seconds = 123.0;
    QCOMPARE(PwdStrength::evaluate(password, &seconds), level);
    // Calling again with a null pointer checks that it is accepted and gives the same level.
    QCOMPARE(PwdStrength::evaluate(password, nullptr), level);
    // OneClass writes -1 to mean no estimate. Higher levels write pool^length / 2000; for
    // "abcdefg1" that is 36^8 / 2000 = 1410554953.728 s, the value reused in the "ok, 45 years"
    // row.
    if (level == PwdStrength::TooShort)
        QCOMPARE(seconds, 123.0);
    else if (level == PwdStrength::OneClass)
        QCOMPARE(seconds, -1.0);
    else
        QCOMPARE(seconds, std::pow(double(pool), password.size()) / 2000.0);
}

// Builds the anchor that strengthText appends to every text except the too-short one. The label's
// capital letter differs by level, so callers pass it.
static QString link(const QString& label)
{
    return QStringLiteral("<a href=\"%1\"><font color=#8c1b1b>%2</font></a>")
        .arg(QLatin1String(kPasswordHelpUrl), label);
}

void TestPwdStrength::strengthText_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<double>("seconds");
    QTest::addColumn<QString>("expected");

    // The runs of 29 and 28 spaces are part of the expected output and must match character for
    // character.
    const QString weak = QStringLiteral("<p align=justify><b><font color=red>This password is too weak: insufficient "
                                        "data protection!") +
                         QString(29, QLatin1Char(' ')) +
                         QStringLiteral("Just using brute-force (not even a dictionary!), your password would be "
                                        "cracked in ");
    const QString average =
        QStringLiteral("<p align=justify><b><font color=orange>Password strength is only average;") +
        QString(28, QLatin1Char(' ')) +
        QStringLiteral("just using brute-force (not even a dictionary!), your password may be "
                       "cracked in ");
    const QString ok = QStringLiteral("<p align=justify><b><font color=green>Password strength is ok!<br/>") +
                       QString(28, QLatin1Char(' ')) + QStringLiteral("Your password would take ");
    const QString tech = QStringLiteral(", with commonly-available technology: ");
    const QString more = link(QStringLiteral("read more")) + QStringLiteral("</font></b></p>");
    const QString More = link(QStringLiteral("Read more")) + QStringLiteral("</font></b></p>");
    const QString years = QStringLiteral(" years to be cracked with commonly-available technology<br/> ");

    // Level 0 gives a short text with no link, and this one closes only the font and paragraph,
    // not the bold.
    QTest::newRow("too short") << 0 << 0.0
                               << QStringLiteral("<p align=justify><b><font color=red>Password too short</font></p>");
    QTest::newRow("one class") << -1 << -1.0
                               << QStringLiteral("<p align=justify><b><font color=red>This password is too weak!<br>"
                                                 "Please pick characters from different sets like") +
                                      QString(28, QLatin1Char(' ')) + QStringLiteral("a..z, A..Z, 0..9, symbols: ") +
                                      more;

    // Under one second the count and unit are replaced by a capitalised phrase, and the usual
    // separator is folded into it.
    QTest::newRow("weak, under a second")
        << 1 << 0.4 << weak + QStringLiteral(" LESS THAN ONE SECOND with commonly-available technology: ") + more;
    QTest::newRow("weak, 1 second") << 1 << 1.0 << weak + QStringLiteral("1 seconds") + tech + more;
    QTest::newRow("weak, 179 seconds") << 1 << 179.0 << weak + QStringLiteral("179 seconds") + tech + more;
    // 179 s still prints seconds, while 180 s switches to minutes: 180 / 60 = 3.
    QTest::newRow("weak, 180 seconds in minutes") << 1 << 180.0 << weak + QStringLiteral("3 minutes") + tech + more;
    // 7199 s prints "120 minutes" because 119.98 is rounded. The unit is picked from the raw
    // seconds, not from the rounded figure.
    QTest::newRow("weak, just under 2 hours") << 1 << 7199.0 << weak + QStringLiteral("120 minutes") + tech + more;
    QTest::newRow("weak, 2 hours") << 1 << 7200.0 << weak + QStringLiteral("2 hours") + tech + more;
    QTest::newRow("weak, just under a day") << 1 << 86399.0 << weak + QStringLiteral("24 hours") + tech + more;
    // At 86400 s the unit turns to days, and the plural is kept even for 1.
    QTest::newRow("weak, a day") << 1 << 86400.0 << weak + QStringLiteral("1 days") + tech + more;
    // 2^30 guesses at 2000 per second: the most level 1 can take.
    QTest::newRow("weak, 30 bits") << 1 << std::pow(2.0, 30) / 2000 << weak + QStringLiteral("6 days") + tech + more;

    // Average uses its own steps: hours run up to just under 2 days (172799 s prints "48 hours"),
    // then days up to 31536000 s, a 365-day year.
    QTest::newRow("average, hours") << 2 << 3600.0 << average + QStringLiteral("1 hours") + tech + more;
    QTest::newRow("average, just under 2 days") << 2 << 172799.0 << average + QStringLiteral("48 hours") + tech + more;
    QTest::newRow("average, 2 days") << 2 << 172800.0 << average + QStringLiteral("2 days") + tech + more;
    QTest::newRow("average, just under a year")
        << 2 << 31535999.0 << average + QStringLiteral("365 days") + tech + more;
    QTest::newRow("average, a year") << 2 << 31536000.0 << average + QStringLiteral("1 years") + tech + more;

    // 1410554953.728 s divided by 31536000 s per year is 44.73, printed as 45.
    QTest::newRow("ok, 45 years") << 3 << 1410554953.728 << ok + QStringLiteral("45") + years + More;
    QTest::newRow("ok, 999 years") << 3 << 999.4 * 31536000 << ok + QStringLiteral("999") + years + More;
    // Past 1000 years the count is replaced by "more than 1000"; 999.4 years above still rounds to
    // 999.
    QTest::newRow("ok, over 1000 years")
        << 3 << 1000.5 * 31536000
        << ok + QStringLiteral(" more than 1000 years to be cracked with commonly-available technology<br/> ") + More;
    // 69^400 is about 10^735, which overflows a double to infinity, and it still gives the "more
    // than 1000" text.
    QTest::newRow("ok, beyond double range")
        << 3 << std::pow(69.0, 400) << ok + QStringLiteral(" more than 1000") + years + More;
}

void TestPwdStrength::strengthText()
{
    QFETCH(int, level);
    QFETCH(double, seconds);
    QFETCH(QString, expected);
    QCOMPARE(PwdStrength::strengthText(level, seconds), expected);
}

void TestPwdStrength::unknownLevelHasNoText()
{
    // Levels outside the known range, both above and below, give an empty string instead of a
    // message.
    QVERIFY(PwdStrength::strengthText(4, 1.0).isEmpty());
    QVERIFY(PwdStrength::strengthText(-2, 1.0).isEmpty());
}

QTEST_GUILESS_MAIN(TestPwdStrength)
#include "tst_pwdstrength.moc"
