/*
 * Tests the preflight file "kvopset" in a vault folder. It is an encrypted envelope around
 * "max,failed" text with an optional third field for the language. Readers take either a folder,
 * using computeMachineKey, or a path and a key. On any failure they fall back to limit 6, count 0
 * and the locale language. A limit is kept only if it is 0 or from 3 to 10, and a negative count
 * reads as 0. Count writers keep a language already in the file; the settings writer stores the
 * limit as text and resets the count to 0. init deletes the file before each test, so tests do not
 * depend on their order.
 */
#include "crypto/cryptobytes.h"
#include "crypto/machinekey.h"
#include "vault/preflight.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// SHA-256 of eight copies of fill, giving one distinct 32-byte key for each fill character.
QByteArray testKey(char fill)
{
    return sha256Bytes(QByteArray(8, fill));
}

// The language without a stored one: the system's when the program speaks it.
QString fallbackLanguage()
{
    // QLocale names look like "it_IT"; the text before '_' is the base language, e.g. "it".
    const QString system = QLocale::system().name();
    const QString base = system.section(QLatin1Char('_'), 0, 0);
    const QStringList spoken{QStringLiteral("it"), QStringLiteral("fr"), QStringLiteral("es"), QStringLiteral("de")};
    // Returns the full system name, e.g. "de_DE" on a German system, when the base is one of the
    // four translated languages; otherwise "en_EN".
    return spoken.contains(base) ? system : QStringLiteral("en_EN");
}

bool writeRaw(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    // Truncate lets shorter content replace a longer file. The result is true only when the open
    // succeeds and every byte is written.
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

} // namespace

class TestPreflight : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void folderFormsUseTheMachineKey();
    void readers_data();
    void readers();
    void readersOnMissingFile();
    void languageFallsBackWithoutThirdField();
    void writtenFileRoundTrips_data();
    void writtenFileRoundTrips();
    void settingsWriterFormat();
    void settingsSaveResetsTheCount();
    void countWritesKeepTheLanguage();
    void otherMachineReadsDefaults();
    void failedWriteLeavesOldFile();
    void readUnderTheFirstKeyThatFits();

private:
    // One folder serves the whole test case; m_path is the preflight file inside it.
    QTemporaryDir m_dir;
    QString m_path;
};

void TestPreflight::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_dir.isValid());
    m_path = m_dir.filePath(QStringLiteral("kvopset"));
    // The path is the same whether or not the folder ends in a slash.
    QCOMPARE(preflightPath(m_dir.path()), m_path);
    QCOMPARE(preflightPath(m_dir.path() + QLatin1Char('/')), m_path);
}

void TestPreflight::init()
{
    QFile::remove(m_path);
}

void TestPreflight::folderFormsUseTheMachineKey()
{
    // Writing with the path form and reading with the folder form, and the reverse, shows that the
    // folder form uses computeMachineKey.
    const QByteArray key = computeMachineKey();
    QVERIFY(writePreflightTo(m_path, key, 4, 1));
    QCOMPARE(readMaxFailedAttempts(m_dir.path()), 4);
    QVERIFY(writePreflight(m_dir.path(), 4, 2));
    QCOMPARE(readMaxFailedAttemptsFrom(m_path, key), 4);
    QCOMPARE(readFailedAttempts(m_dir.path()), 2);
}

void TestPreflight::readers_data()
{
    QTest::addColumn<QByteArray>("plain");
    QTest::addColumn<int>("maxFailed");
    QTest::addColumn<int>("failed");
    QTest::addColumn<QString>("language");

    // "" as language: the field is absent and the locale fallback applies.
    QTest::newRow("zero stays zero") << QByteArray("0,0,en") << 0 << 0 << "en";
    // The lowest accepted limit is 3; with no language field, the expected "" means the fallback.
    QTest::newRow("three, lowest limit") << QByteArray("3,2") << 3 << 2 << "";
    QTest::newRow("ten, highest limit") << QByteArray("10,9,it_IT") << 10 << 9 << "it_IT";
    // A limit out of range reads as 6, while the count beside it is kept as written.
    QTest::newRow("one is refused") << QByteArray("1,0") << 6 << 0 << "";
    QTest::newRow("two is refused") << QByteArray("2,1") << 6 << 1 << "";
    QTest::newRow("eleven is refused") << QByteArray("11,4") << 6 << 4 << "";
    QTest::newRow("negative maximum") << QByteArray("-3,1") << 6 << 1 << "";
    QTest::newRow("negative count becomes 0") << QByteArray("5,-3") << 5 << 0 << "";
    QTest::newRow("not a number") << QByteArray("x,2") << 6 << 2 << "";
    // Empty number fields give 6 and 0, but a present language field is still read.
    QTest::newRow("empty fields") << QByteArray(",,en_EN") << 6 << 0 << "en_EN";
    // A single field gives the defaults even though it is a number.
    QTest::newRow("one field only") << QByteArray("100") << 6 << 0 << "";
    // Text under three characters is refused as a whole, so the limit 5 is lost as well.
    QTest::newRow("shorter than 3 characters") << QByteArray("5,") << 6 << 0 << "";
    QTest::newRow("white space simplified") << QByteArray("  4 ,\n 1  ") << 4 << 1 << "";
    // The explicit length of 10 keeps the NUL in the array. Reading stops there, so "it_IT" after
    // it is never seen.
    QTest::newRow("cut at NUL") << QByteArray("4,1\0,it_IT", 10) << 4 << 1 << "";
    QTest::newRow("empty language field") << QByteArray("7,2,") << 7 << 2 << "";
}

void TestPreflight::readers()
{
    QFETCH(QByteArray, plain);
    QFETCH(int, maxFailed);
    QFETCH(int, failed);
    QFETCH(QString, language);

    const QByteArray key = testKey('a');
    // The envelope is built by hand from the row's text, so readers see input no writer would
    // produce.
    QVERIFY(writeRaw(m_path, encryptBytes(plain, key)));
    QCOMPARE(readMaxFailedAttemptsFrom(m_path, key), maxFailed);
    QCOMPARE(readFailedAttemptsFrom(m_path, key), failed);
    const QString lang = readPreflightLanguageFrom(m_path, key);
    QCOMPARE(lang, language.isEmpty() ? fallbackLanguage() : language);
}

void TestPreflight::readersOnMissingFile()
{
    QVERIFY(!QFile::exists(m_path));
    // A missing file gives the defaults through both the folder form and the path form.
    QCOMPARE(readMaxFailedAttempts(m_dir.path()), 6);
    QCOMPARE(readFailedAttempts(m_dir.path()), 0);
    QCOMPARE(readMaxFailedAttemptsFrom(m_path, testKey('a')), 6);
    QCOMPARE(readFailedAttemptsFrom(m_path, testKey('a')), 0);
}

void TestPreflight::languageFallsBackWithoutThirdField()
{
    const QString expected = fallbackLanguage();
    // The fallback applies both with no file at all and with a file that has only two fields.
    QCOMPARE(readPreflightLanguage(m_dir.path()), expected);
    QVERIFY(writePreflightTo(m_path, computeMachineKey(), 5, 0));
    QCOMPARE(readPreflightLanguage(m_dir.path()), expected);
}

void TestPreflight::writtenFileRoundTrips_data()
{
    QTest::addColumn<int>("maxFailed");
    QTest::addColumn<int>("failed");
    QTest::addColumn<int>("readMax");
    QTest::addColumn<int>("readFailed");
    // The writer stores both numbers as given; only the readers apply the range rule. So 12 stays
    // 12, a limit of 2 reads as 6, and a count of -1 reads as 0.
    QTest::newRow("never wipe") << 0 << 0 << 0 << 0;
    QTest::newRow("limit 3, two wrong") << 3 << 2 << 3 << 2;
    QTest::newRow("count beyond limit") << 5 << 12 << 5 << 12;
    QTest::newRow("limit out of range") << 2 << 1 << 6 << 1;
    QTest::newRow("negative count") << 4 << -1 << 4 << 0;
}

void TestPreflight::writtenFileRoundTrips()
{
    QFETCH(int, maxFailed);
    QFETCH(int, failed);
    QFETCH(int, readMax);
    QFETCH(int, readFailed);
    const QByteArray key = testKey('b');
    QVERIFY(writePreflightTo(m_path, key, maxFailed, failed));
    // Raw envelope, not Base64.
    QFile f(m_path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // init removed the file, so there is no language to keep; the plaintext is exactly
    // "max,failed".
    QCOMPARE(decryptBytes(f.readAll(), key), (QString::number(maxFailed) + "," + QString::number(failed)).toUtf8());
    QCOMPARE(readMaxFailedAttemptsFrom(m_path, key), readMax);
    QCOMPARE(readFailedAttemptsFrom(m_path, key), readFailed);
}

void TestPreflight::settingsWriterFormat()
{
    const QByteArray key = testKey('c');
    // The limit is passed as text and the count is written as 0.
    QVERIFY(writeSettingsPreflightTo(m_path, key, QStringLiteral("8"), QStringLiteral("it_IT")));
    QFile f(m_path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(decryptBytes(f.readAll(), key), QByteArray("8,0,it_IT"));
    QCOMPARE(readPreflightLanguageFrom(m_path, key), QStringLiteral("it_IT"));

    // An undecryptable pwderrs arrives here as empty text: the limit reads as 6.
    QVERIFY(writeSettingsPreflightTo(m_path, key, QString(), QStringLiteral("en")));
    QCOMPARE(readMaxFailedAttemptsFrom(m_path, key), 6);
    QCOMPARE(readFailedAttemptsFrom(m_path, key), 0);
    QCOMPARE(readPreflightLanguageFrom(m_path, key), QStringLiteral("en"));
}

void TestPreflight::settingsSaveResetsTheCount()
{
    QVERIFY(writePreflight(m_dir.path(), 7, 3));
    QVERIFY(writeSettingsPreflight(m_dir.path(), QStringLiteral("4"), QStringLiteral("en")));
    QCOMPARE(readMaxFailedAttempts(m_dir.path()), 4);
    QCOMPARE(readFailedAttempts(m_dir.path()), 0);
    QVERIFY(writeSettingsPreflight(m_dir.path(), QStringLiteral("2"), QStringLiteral("en")));
    // "2" is below the range, so the saved limit reads back as 6.
    QCOMPARE(readMaxFailedAttempts(m_dir.path()), 6);
}

void TestPreflight::countWritesKeepTheLanguage()
{
    // A login or a wrong password rewrites the count; the chosen language must stay.
    const QByteArray key = testKey('d');
    QVERIFY(writeSettingsPreflightTo(m_path, key, QStringLiteral("5"), QStringLiteral("fr_FR")));
    // A count write on top of a settings file keeps "fr_FR" as the third field, as the plaintext
    // check below shows.
    QVERIFY(writePreflightTo(m_path, key, 5, 2));
    QCOMPARE(readFailedAttemptsFrom(m_path, key), 2);
    QCOMPARE(readPreflightLanguageFrom(m_path, key), QStringLiteral("fr_FR"));
    QVERIFY(writePreflightTo(m_path, key, 5, 0));
    QFile f(m_path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(decryptBytes(f.readAll(), key), QByteArray("5,0,fr_FR"));
    f.close();

    // A file under another key holds nothing to keep.
    QVERIFY(writePreflightTo(m_path, testKey('e'), 4, 1));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(decryptBytes(f.readAll(), testKey('e')), QByteArray("4,1"));
}

void TestPreflight::otherMachineReadsDefaults()
{
    // Written on one computer, read on another.
    QVERIFY(writeSettingsPreflightTo(m_path, machineKeyForAddress(QStringLiteral("00:11:22:33:44:55")),
                                     QStringLiteral("0"), QStringLiteral("it_IT")));
    const QByteArray here = machineKeyForAddress(QStringLiteral("66:77:88:99:AA:BB"));
    QCOMPARE(readMaxFailedAttemptsFrom(m_path, here), 6);
    QCOMPARE(readFailedAttemptsFrom(m_path, here), 0);
    QVERIFY(readPreflightLanguageFrom(m_path, here) != QLatin1String("it_IT"));

    // Not an envelope at all.
    QVERIFY(writeRaw(m_path, QByteArray("0,0,it_IT")));
    QCOMPARE(readMaxFailedAttemptsFrom(m_path, here), 6);
    QCOMPARE(readFailedAttemptsFrom(m_path, here), 0);
}

void TestPreflight::failedWriteLeavesOldFile()
{
    const QByteArray key = testKey('d');
    QVERIFY(writePreflightTo(m_path, key, 5, 2));
    const QString missing = m_dir.filePath(QStringLiteral("no/such/folder/kvopset"));
    // A write into a folder that does not exist fails and creates nothing.
    QVERIFY(!writePreflightTo(missing, key, 3, 1));
    QVERIFY(!QFile::exists(missing));
    // A key the envelope refuses writes nothing.
    QVERIFY(!writePreflightTo(m_path, QByteArray(5, 'k'), 3, 1));
    QCOMPARE(readMaxFailedAttemptsFrom(m_path, key), 5);
    QCOMPARE(readFailedAttemptsFrom(m_path, key), 2);
}

void TestPreflight::readUnderTheFirstKeyThatFits()
{
    const QByteArray stable = testKey('s');
    const QByteArray old = testKey('o');
    QVERIFY(writeSettingsPreflightTo(m_path, old, QStringLiteral("5"), QStringLiteral("it_IT")));
    // Keys are tried in list order; keyIndex is the position of the first key that decrypts the
    // file.
    PreflightValues v = readPreflightFrom(m_path, {stable, old});
    QCOMPARE(v.keyIndex, 1);
    QCOMPARE(v.maxFailed, 5);
    QCOMPARE(v.failedAttempts, 0);
    QCOMPARE(v.language, QStringLiteral("it_IT"));

    QVERIFY(writePreflightTo(m_path, stable, 7, 2));
    v = readPreflightFrom(m_path, {stable, old});
    QCOMPARE(v.keyIndex, 0);
    QCOMPARE(v.maxFailed, 7);
    QCOMPARE(v.failedAttempts, 2);

    v = readPreflightFrom(m_path, {old, testKey('x')});
    // When no key fits, keyIndex is -1 and the values are the default constants.
    QCOMPARE(v.keyIndex, -1);
    QCOMPARE(v.maxFailed, kDefaultMaxFailedAttempts);
    QCOMPARE(v.failedAttempts, kDefaultFailedAttempts);
}

QTEST_GUILESS_MAIN(TestPreflight)
#include "tst_preflight.moc"
