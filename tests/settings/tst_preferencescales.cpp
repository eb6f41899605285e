/*
 * Checks how PreferenceScales turns a stored auto-lock time-out in seconds, or a stored limit of
 * wrong passwords, into a position from 1 to 6, and turns a position back into the value to save
 * and its label. Each data row gives the stored value, the position it opens at, the value saved
 * from that position and the label shown. The test then checks that the saved value opens at the
 * same position again, so a setting survives being opened and confirmed. Zero or negative stored
 * values sit at position 6, and positions outside 1 to 6 give 0 and an empty label.
 */
#include "settings/preferencescales.h"

#include <QtTest>

class TestPreferenceScales : public QObject
{
    Q_OBJECT

private slots:
    void timeoutFromStored_data();
    void timeoutFromStored();
    void pwdErrorsFromStored_data();
    void pwdErrorsFromStored();
    void positionsOutsideTheScale();
};

// A stored time-out opens at a position; OK then saves that position's value.
void TestPreferenceScales::timeoutFromStored_data()
{
    // Rows pair the last value before a step with the first value on it, such as 359 at position 1
    // and 360 at position 2. The default 300 opens at position 1 and is saved as 180, so
    // confirming it changes the stored value.
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("saved");
    QTest::addColumn<QString>("label");
    QTest::newRow("negative") << -5 << 6 << 0 << "No timeout";
    QTest::newRow("zero") << 0 << 6 << 0 << "No timeout";
    QTest::newRow("below the lock minimum") << 30 << 1 << 180 << "3 minutes";
    QTest::newRow("default 300") << 300 << 1 << 180 << "3 minutes";
    QTest::newRow("359") << 359 << 1 << 180 << "3 minutes";
    QTest::newRow("360") << 360 << 2 << 600 << "10 minutes";
    QTest::newRow("899") << 899 << 2 << 600 << "10 minutes";
    QTest::newRow("1000") << 1000 << 3 << 1800 << "30 minutes";
    QTest::newRow("3599") << 3599 << 3 << 1800 << "30 minutes";
    QTest::newRow("3600") << 3600 << 4 << 7200 << "2 hours";
    QTest::newRow("14399") << 14399 << 4 << 7200 << "2 hours";
    QTest::newRow("14400") << 14400 << 5 << 28800 << "8 hours";
    QTest::newRow("a week") << 604800 << 5 << 28800 << "8 hours";
}

void TestPreferenceScales::timeoutFromStored()
{
    QFETCH(int, stored);
    QFETCH(int, position);
    QFETCH(int, saved);
    QFETCH(QString, label);
    const int p = PreferenceScales::timeoutPosition(stored);
    QCOMPARE(p, position);
    QCOMPARE(PreferenceScales::timeoutSeconds(p), saved);
    QCOMPARE(PreferenceScales::timeoutLabel(p), label);
    // What was saved opens at the same position again.
    QCOMPARE(PreferenceScales::timeoutPosition(saved), position);
}

void TestPreferenceScales::pwdErrorsFromStored_data()
{
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("saved");
    QTest::addColumn<QString>("label");
    // Stored 1 to 3 all open at position 1 and save 3; 7 and above open at position 5 and save 10,
    // the largest limit on the scale.
    QTest::newRow("negative") << -1 << 6 << 0 << "Never delete data";
    QTest::newRow("never") << 0 << 6 << 0 << "Never delete data";
    QTest::newRow("1") << 1 << 1 << 3 << "Delete all data after 3 errors";
    QTest::newRow("2") << 2 << 1 << 3 << "Delete all data after 3 errors";
    QTest::newRow("3") << 3 << 1 << 3 << "Delete all data after 3 errors";
    QTest::newRow("4") << 4 << 2 << 4 << "Delete all data after 4 errors";
    QTest::newRow("5") << 5 << 3 << 5 << "Delete all data after 5 errors";
    QTest::newRow("6") << 6 << 4 << 6 << "Delete all data after 6 errors";
    QTest::newRow("7") << 7 << 5 << 10 << "Delete all data after 10 errors";
    QTest::newRow("10") << 10 << 5 << 10 << "Delete all data after 10 errors";
    QTest::newRow("99") << 99 << 5 << 10 << "Delete all data after 10 errors";
}

void TestPreferenceScales::pwdErrorsFromStored()
{
    QFETCH(int, stored);
    QFETCH(int, position);
    QFETCH(int, saved);
    QFETCH(QString, label);
    const int p = PreferenceScales::pwdErrorsPosition(stored);
    QCOMPARE(p, position);
    QCOMPARE(PreferenceScales::pwdErrorsLimit(p), saved);
    QCOMPARE(PreferenceScales::pwdErrorsLabel(p), label);
    QCOMPARE(PreferenceScales::pwdErrorsPosition(saved), position);
}

void TestPreferenceScales::positionsOutsideTheScale()
{
    // -1 and 0 fall below position 1, and 7 and 100 lie above 6; each gives 0 and an empty label
    // on both scales.
    for (int p : {-1, 0, 7, 100}) {
        QCOMPARE(PreferenceScales::timeoutSeconds(p), 0);
        QCOMPARE(PreferenceScales::pwdErrorsLimit(p), 0);
        QVERIFY(PreferenceScales::timeoutLabel(p).isEmpty());
        QVERIFY(PreferenceScales::pwdErrorsLabel(p).isEmpty());
    }
}

QTEST_GUILESS_MAIN(TestPreferenceScales)
#include "tst_preferencescales.moc"
