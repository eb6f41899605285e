/*
 * Drives PasswordGenerator through its result codes, character sets, lengths, symbol handling and
 * randomness. Generation is random, so most tests call generate hundreds of times and check a
 * property of every password. Where exact control is needed, setRandom swaps in a callback that
 * takes a bound, writes a value and returns whether it succeeded. The statistical test compares
 * real output with a biased callback to show that the check can tell the two apart.
 */
#include "passwords/passwordgenerator.h"

#include <QRegularExpression>
#include <QtTest>

// Each *_data slot feeds rows to the slot of the same name.
class TestPasswordGenerator : public QObject
{
    Q_OBJECT

private slots:
    void setsAndLengths_data();
    void setsAndLengths();
    void everySetPresent_data();
    void everySetPresent();
    void duplicateSymbolsCollapse_data();
    void duplicateSymbolsCollapse();
    void symbolClassEscapes_data();
    void symbolClassEscapes();
    void lettersUniform();
    void brokenRandomSourceFails();
};

// Valid lengths are 1 to 64; with all four sets the minimum is 4, since each set needs a
// character, and choosing Symbols with no symbols gives NoSymbols.
void TestPasswordGenerator::setsAndLengths_data()
{
    QTest::addColumn<int>("sets");
    QTest::addColumn<QString>("symbols");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("pattern"); // every proposal matches it
    using G = PasswordGenerator;
    QTest::newRow("only digits") << int(G::Digits) << "$" << 8 << int(G::Ok) << "^[0-9]{8}$";
    QTest::newRow("only lower, length 1") << int(G::Lower) << "$" << 1 << int(G::Ok) << "^[a-z]$";
    QTest::newRow("upper and digits") << (G::Upper | G::Digits) << "$" << 12 << int(G::Ok) << "^[A-Z0-9]{12}$";
    QTest::newRow("only symbols") << int(G::Symbols) << "#@" << 64 << int(G::Ok) << "^[#@]{64}$";
    QTest::newRow("all four, length 4") << int(G::AllSets) << "$.,!%^*" << 4 << int(G::Ok) << "^[a-zA-Z0-9$.,!%^*]{4}$";
    // Three characters cannot hold one from each of four sets.
    QTest::newRow("all four, length 3") << int(G::AllSets) << "$" << 3 << int(G::TooShort) << "";
    QTest::newRow("no set") << 0 << "$" << 8 << int(G::NoSet) << "";
    QTest::newRow("length 0") << int(G::Lower) << "$" << 0 << int(G::BadLength) << "";
    QTest::newRow("length 65") << int(G::Lower) << "$" << 65 << int(G::BadLength) << "";
    QTest::newRow("symbols chosen, none given") << (G::Lower | G::Symbols) << "" << 8 << int(G::NoSymbols) << "";
}

void TestPasswordGenerator::setsAndLengths()
{
    QFETCH(int, sets);
    QFETCH(QString, symbols);
    QFETCH(int, length);
    QFETCH(int, result);
    QFETCH(QString, pattern);
    PasswordGenerator g;
    g.setSets(sets);
    g.setSymbols(symbols);
    // check reports the same code that generate returns for this length.
    QCOMPARE(g.check(length), result);
    for (int i = 0; i < 200; ++i) {
        // Prefilled so that a failing generate is seen to clear the output.
        QString password = QStringLiteral("left over");
        QCOMPARE(g.generate(length, &password), result);
        if (result != PasswordGenerator::Ok) {
            QVERIFY(password.isEmpty());
            QVERIFY(!PasswordGenerator::message(result).isEmpty());
            // Failure depends only on the settings, so one failed call is enough.
            break;
        }
        QVERIFY2(QRegularExpression(pattern).match(password).hasMatch(), qPrintable(password));
    }
}

void TestPasswordGenerator::everySetPresent_data()
{
    QTest::addColumn<QString>("symbols");
    QTest::newRow("default symbols") << PasswordGenerator::defaultSymbols();
    QTest::newRow("class-special symbols") << QStringLiteral("]\\^-");
    QTest::newRow("one symbol") << QStringLiteral("~");
}

void TestPasswordGenerator::everySetPresent()
{
    QFETCH(QString, symbols);
    PasswordGenerator g;
    g.setSymbols(symbols);
    // At the shortest length every proposal needs one of each: the rejection loop at work.
    for (int i = 0; i < 300; ++i) {
        QString p;
        QCOMPARE(g.generate(4, &p), int(PasswordGenerator::Ok));
        QVERIFY(p.contains(QRegularExpression(QStringLiteral("[a-z]"))));
        QVERIFY(p.contains(QRegularExpression(QStringLiteral("[A-Z]"))));
        QVERIFY(p.contains(QRegularExpression(QStringLiteral("[0-9]"))));
        bool symbol = false;
        // Symbol presence is tested by membership rather than by a regex, since ]\^- would need
        // escaping inside a class.
        for (const QChar c : p)
            symbol = symbol || symbols.contains(c);
        QVERIFY2(symbol, qPrintable(p));
    }
}

void TestPasswordGenerator::duplicateSymbolsCollapse_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    QTest::newRow("every character twice") << "$$..,,!!%%^^**"
                                           << "$.,!%^*";
    QTest::newRow("first seen order") << "*$*$.*"
                                      << "*$.";
    QTest::newRow("outside the BMP kept whole")
        << QStringLiteral("\U0001F600€\U0001F600€") << QStringLiteral("\U0001F600€");
    QTest::newRow("empty") << ""
                           << "";
}

// uniqueCharacters keeps each character's first occurrence in order, treating a surrogate pair
// outside the BMP as one character; setSymbols stores that result, and with Symbols as the only
// set the pool is exactly that string.
void TestPasswordGenerator::duplicateSymbolsCollapse()
{
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    QCOMPARE(PasswordGenerator::uniqueCharacters(typed), kept);
    PasswordGenerator g;
    g.setSymbols(typed);
    QCOMPARE(g.symbols(), kept);
    g.setSets(PasswordGenerator::Symbols);
    QCOMPARE(g.pool(), kept);
}

void TestPasswordGenerator::symbolClassEscapes_data()
{
    QTest::addColumn<QString>("symbols");
    QTest::addColumn<QString>("inside");
    QTest::addColumn<QString>("outside");
    QTest::newRow("closing bracket") << "]"
                                     << "]"
                                     << "a";
    QTest::newRow("backslash") << "\\"
                               << "\\"
                               << "a";
    QTest::newRow("caret first") << "^$"
                                 << "^"
                                 << "a";
    QTest::newRow("dash between") << "a-z"
                                  << "-"
                                  << "m";
    QTest::newRow("opening bracket and colon") << "[:"
                                               << ":"
                                               << "a";
}

void TestPasswordGenerator::symbolClassEscapes()
{
    QFETCH(QString, symbols);
    QFETCH(QString, inside);
    QFETCH(QString, outside);
    const QRegularExpression re(PasswordGenerator::symbolClass(symbols));
    QVERIFY2(re.isValid(), qPrintable(re.errorString()));
    QVERIFY(re.match(inside).hasMatch());
    QVERIFY(!re.match(outside).hasMatch());
}

void TestPasswordGenerator::lettersUniform()
{
    // 26 letters, 52,000 draws of one character: the chi-square statistic has 25
    // degrees of freedom; 60 is beyond its 99.99th percentile (about 56), so a fair
    // generator fails this about once in ten thousand runs, a biased one (modulo
    // bias of a small source, a fixed seed) nearly always.
    PasswordGenerator g;
    // With Lower only, each character maps to a count index by c - 'a'.
    g.setSets(PasswordGenerator::Lower);
    QVector<int> counts(26);
    const int draws = 52000;
    QString p;
    // 6500 passwords of 8 letters give exactly 52000 draws, 2000 expected per letter.
    for (int i = 0; i < draws / 8; ++i) {
        QCOMPARE(g.generate(8, &p), int(PasswordGenerator::Ok));
        for (const QChar c : p)
            ++counts[c.unicode() - 'a'];
    }
    const double expected = draws / 26.0;
    double chi2 = 0;
    for (const int n : counts)
        chi2 += (n - expected) * (n - expected) / expected;
    QVERIFY2(chi2 < 60.0, qPrintable(QStringLiteral("chi-square %1").arg(chi2)));

    // The same statistic catches a biased source: r % 26 over bytes favours a..v.
    PasswordGenerator biased;
    biased.setSets(PasswordGenerator::Lower);
    quint32 seq = 0;
    biased.setRandom([&seq](quint32 bound, quint32* v) {
        *v = (seq++ * 37u % 256u) % bound;
        return true;
    });
    QVector<int> skewed(26);
    for (int i = 0; i < draws / 8; ++i) {
        QCOMPARE(biased.generate(8, &p), int(PasswordGenerator::Ok));
        for (const QChar c : p)
            ++skewed[c.unicode() - 'a'];
    }
    double chi2b = 0;
    for (const int n : skewed)
        chi2b += (n - expected) * (n - expected) / expected;
    QVERIFY2(chi2b > 60.0, qPrintable(QStringLiteral("chi-square %1").arg(chi2b)));
}

void TestPasswordGenerator::brokenRandomSourceFails()
{
    PasswordGenerator g;
    g.setRandom([](quint32, quint32*) { return false; });
    QString p = QStringLiteral("x");
    // A source that reports failure makes generate return RandomFailed and empty the output.
    QCOMPARE(g.generate(12, &p), int(PasswordGenerator::RandomFailed));
    QVERIFY(p.isEmpty());
    // A source that never yields a digit cannot satisfy the digit set: it gives up.
    g.setSets(PasswordGenerator::Lower | PasswordGenerator::Digits);
    g.setRandom([](quint32, quint32* v) {
        *v = 0;
        return true;
    });
    QCOMPARE(g.generate(8, &p), int(PasswordGenerator::RandomFailed));
}

// A main that runs the tests without a GUI.
QTEST_GUILESS_MAIN(TestPasswordGenerator)
#include "tst_passwordgenerator.moc"
