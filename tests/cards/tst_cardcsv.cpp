/*
 * These tests drive the card CSV code against files in a temporary folder. cardsToCsv and
 * exportCsv write cards out, isEncryptedCsv inspects a file, and importCsv parses a file and
 * writes each accepted card into a store folder under a fixed storage key. The imported cards are
 * then compared field by field with the originals and reloaded from disk. init recreates an empty
 * files folder and store folder before each test and data row, so a count of .crd files in the
 * store reflects only that row's import. Data-driven rows pair each input with the integer result
 * the function must return, where 0 means success.
 */
#include <QCryptographicHash>
#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include "cards/card.h"
#include "cards/cardcsv.h"
#include "cards/cardstore.h"
#include "crypto/cryptobytes.h"

namespace {

// Every importCsv and loadCardById call uses this key, so the cards that import writes to the
// store can be read back and compared.
const QByteArray kStorageKey(32, '\x33');

// Returns true only when the file opened and the whole buffer was written; a short write counts as
// failure.
bool writeBytes(const QString& path, const QByteArray& data)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
}

// Yields an empty array when the file cannot be opened, so a later comparison fails instead of
// reading stale data.
QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Fields come from the type's own template. Contents beyond fieldCount are dropped, and an empty
// list makes no setContent calls. For example, card(6, ..., {"l1\nl2"}) fills field 0 only.
Card card(int type, const QString& description, const QStringList& contents, const QString& tags = QString())
{
    Card c(type);
    c.setDescription(description);
    c.setTags(tags);
    for (int i = 0; i < contents.size() && i < c.fieldCount(); ++i)
        c.fieldAt(i)->setContent(contents[i]);
    return c;
}

} // namespace

class TestCardCsv : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init();

    void exportLayout();
    void exportResults_data();
    void exportResults();
    void roundTrip_data();
    void roundTrip();
    void encryptedFileForm();
    void isEncrypted();
    void importResults_data();
    void importResults();
    void duplicates_data();
    void duplicates();
    void blanksInsideQuotesKept();
    void reportNamesCardsNotImported();

private:
    QTemporaryDir m_dir;
    // Both paths end with a slash so that file names can be appended directly.
    QString m_files;
    QString m_store;
};

// Runs before every test function and data row. Deleting and recreating both folders lets
// exists.csv be written fresh and keeps .crd counts from leaking between rows.
void TestCardCsv::init()
{
    QVERIFY(m_dir.isValid());
    m_files = m_dir.path() + "/files/";
    m_store = m_dir.path() + "/store/";
    QDir(m_files).removeRecursively();
    QDir(m_store).removeRecursively();
    QVERIFY(QDir().mkpath(m_files));
    QVERIFY(QDir().mkpath(m_store));
}

// Each line ends in "\n\r". Every cell is quoted, and each non-last row ends in a trailing comma.
// Quotes, commas and newlines inside a cell become &#34;, &#44; and &#10;, and commas in tags
// become "|". The note row is padded with blank triples up to the widest card's four fields. The
// type-5 card is left out, so n is 2 of 3.
void TestCardCsv::exportLayout()
{
    Card note = card(6, "Say \"hi\", ok", {"l1\nl2"}, "x,y");
    Card otp = card(5, "Never", {"u"});
    Card web = card(1, "Web", {"https://a", "me", "p,w", ""});
    int n = 0;
    const QString text = cardsToCsv({note, otp, web}, &n);
    QCOMPARE(n, 2);
    const QString expected =
        "\"CardDescription\",\"CardType\",\"IconType\",\"Tags\","
        "\"FieldType-00\",\"FieldDesc-00\",\"FieldContent-00\","
        "\"FieldType-01\",\"FieldDesc-01\",\"FieldContent-01\","
        "\"FieldType-02\",\"FieldDesc-02\",\"FieldContent-02\","
        "\"FieldType-03\",\"FieldDesc-03\",\"FieldContent-03\",\n\r"
        "\"Say &#34;hi&#34;&#44; ok\",\"6\",\"icn_card_notes\",\"x|y\",\"NOTE\",\"Note\",\"l1&#10;l2\","
        "\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\n\r"
        "\"Web\",\"1\",\"icn_card_weblogin\",\"\",\"URL\",\"URL\",\"https://a\",\"USERID\",\"UserName\",\"me\","
        "\"PASSWORD\",\"Password\",\"p&#44;w\",\"NOTE\",\"Note\",\"\"\n\r";
    QCOMPARE(text, expected);

    QString many;
    // A type-12 card with 101 appended fields checks the field index width: index 9 stays
    // zero-padded as "09", and index 100 prints as three digits.
    Card big(12);
    for (int i = 0; i < 101; ++i)
        big.appendField(CardField::fromTemplate(6, "n", true));
    many = cardsToCsv({big});
    QVERIFY(many.contains("\"FieldType-09\",") && many.contains("\"FieldType-100\","));
}

// Codes as the rows expect them: 1 for an empty path, 2 when nothing can be exported (no cards, or
// only type 5), 3 for an existing file without overwrite, 6 for a missing folder, and 0 on
// success.
void TestCardCsv::exportResults_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("cards");
    QTest::addColumn<bool>("overwrite");
    QTest::addColumn<int>("result");
    QTest::newRow("empty name") << "" << 1 << true << 1;
    QTest::newRow("no cards") << "out.csv" << 0 << true << 2;
    QTest::newRow("only otp cards") << "out.csv" << -1 << true << 2;
    QTest::newRow("exists, no overwrite") << "exists.csv" << 1 << false << 3;
    QTest::newRow("exists, overwrite") << "exists.csv" << 1 << true << 0;
    QTest::newRow("missing folder") << "nofolder/out.csv" << 1 << true << 6;
}

void TestCardCsv::exportResults()
{
    QFETCH(QString, name);
    QFETCH(int, cards);
    QFETCH(bool, overwrite);
    QFETCH(int, result);
    QVERIFY(writeBytes(m_files + "exists.csv", "old"));
    // A positive count adds one type-1 card, a negative count adds one type-5 card that export
    // skips, and zero adds none.
    QVector<Card> list;
    if (cards > 0)
        list << card(1, "W", {});
    if (cards < 0)
        list << card(5, "O", {});
    // Starting at -1 proves that exportCsv sets the count to 0 on each failure rather than leaving
    // it untouched.
    int exported = -1;
    const QString path = name.isEmpty() ? QString() : m_files + name;
    QCOMPARE(exportCsv(path, list, overwrite, false, QString(), exported), result);
    QCOMPARE(exported, result == 0 ? 1 : 0);
    // A refused overwrite must leave the three old bytes in place.
    if (result == 3)
        QCOMPARE(fileBytes(path), QByteArray("old"));
}

void TestCardCsv::roundTrip_data()
{
    QTest::addColumn<bool>("encrypt");
    QTest::addColumn<QString>("text");
    // These texts contain CSV separators, line breaks, backslash sequences that look like escapes,
    // non-ASCII text, entity-like text and a tab. Each one runs both plain and encrypted, which
    // gives 12 rows.
    const QStringList texts{"comma, and \"quotes\"", "lines\nand\r\ncr\r", "back\\nslash \\u0041 \\",
                            "Grüße € 日本",          "&amp; &lt;",         "tab\there"};
    for (bool enc : {false, true}) {
        for (int i = 0; i < texts.size(); ++i)
            QTest::addRow("%s %d", enc ? "encrypted" : "plain", i) << enc << texts[i];
    }
}

void TestCardCsv::roundTrip()
{
    QFETCH(bool, encrypt);
    QFETCH(QString, text);
    QString oneLine = text;
    // The description gets the text with line breaks and tabs turned into spaces and cut to 60
    // characters; the fields keep the raw text.
    oneLine.replace('\n', ' ').replace('\r', ' ').replace('\t', ' ');
    // The type-5 card is dropped on export, so exported and imported are both 3, and stored[i]
    // pairs with cards[i] for i below 3.
    QVector<Card> cards{card(1, oneLine.left(60), {"https://x", "user", text, text}, "Tag,\"q\""),
                        card(12, "Blank", {}), card(4, "Bank", {"me", "DE00", "BIC"}), card(5, "OTP is left out", {})};
    const QString path = m_files + (encrypt ? "cards.csv.enc" : "cards.csv");
    int exported = 0;
    QCOMPARE(exportCsv(path, cards, true, encrypt, "pass phrase", exported), 0);
    QCOMPARE(exported, 3);
    // enc starts as the opposite of the expected value, so the comparison proves that
    // isEncryptedCsv wrote it.
    bool enc = !encrypt;
    QCOMPARE(isEncryptedCsv(path, &enc), 0);
    QCOMPARE(enc, encrypt);

    QVector<Card> stored;
    int imported = 0;
    QCOMPARE(importCsv(path, m_store, "pass phrase", stored, encrypt, kStorageKey, imported), 0);
    QCOMPARE(imported, 3);
    QCOMPARE(stored.size(), 3);
    for (int i = 0; i < 3; ++i) {
        const Card& in = cards[i];
        const Card& out = stored[i];
        QCOMPARE(out.description(), in.description());
        QCOMPARE(out.categoryId(), in.categoryId());
        QCOMPARE(out.iconName(), in.iconName());
        // Every imported card carries sync status 'N'.
        QCOMPARE(out.syncStatus(), QChar('N'));
        QCOMPARE(out.fieldCount(), in.fieldCount());
        for (int f = 0; f < in.fieldCount(); ++f) {
            QCOMPARE(out.fieldAt(f)->internalLabel(), in.fieldAt(f)->internalLabel());
            QCOMPARE(out.fieldAt(f)->label(), in.fieldAt(f)->label());
            QCOMPARE(out.fieldAt(f)->content(), in.fieldAt(f)->content());
        }
        // Reloading each card by id with the same key checks that the stored file holds what the
        // in-memory card holds.
        Card disk;
        QCOMPARE(loadCardById(disk, out.id(), m_store, kStorageKey), 0);
        QVERIFY(disk.sameStoredContent(out));
    }
    // Escaped quotes come back as quotes; the tag set is normalised.
    QCOMPARE(stored[0].tags(), QString("\"q\",tag"));
}

// An encrypted file is a magic line, a NUL byte, then ciphertext. Decrypting the ciphertext with
// the SHA-256 of the pass phrase yields the plain marker followed by the CSV text, and no header
// text may appear in the raw bytes.
void TestCardCsv::encryptedFileForm()
{
    const QString path = m_files + "form.csv.enc";
    int exported = 0;
    QCOMPARE(exportCsv(path, {card(1, "W", {"u"})}, true, true, "k", exported), 0);
    const QByteArray data = fileBytes(path);
    QVERIFY(data.startsWith(QByteArray(kCsvMagicLine) + '\0'));
    QCOMPARE(QByteArray(kCsvFileMagic).size(), 12);
    QCOMPARE(QByteArray(kCsvPlainMarker).size(), 8);
    const QByteArray plain = decryptBytes(data.mid(data.indexOf('\0') + 1), sha256Bytes("k"));
    QVERIFY(plain.startsWith(kCsvPlainMarker));
    QVERIFY(plain.contains("\"CardDescription\""));
    QVERIFY(!data.contains("CardDescription"));
}

void TestCardCsv::isEncrypted()
{
    bool enc = true;
    // For a missing file, a non-null out pointer gives 2 while a null pointer gives 1, so the null
    // check is seen first.
    QCOMPARE(isEncryptedCsv(m_files + "missing.csv", &enc), 2);
    QCOMPARE(isEncryptedCsv(m_files + "missing.csv", nullptr), 1);
    // A four-byte file is too short to hold the magic, yet it is read as not encrypted with result
    // 0 rather than an error.
    QVERIFY(writeBytes(m_files + "short", "KIVO"));
    QCOMPARE(isEncryptedCsv(m_files + "short", &enc), 0);
    QVERIFY(!enc);
}

// Codes as the rows expect them: 4 for a size outside the accepted range, 5 for an unrecognised
// header, 6 for a cell-count mismatch, 101 for a type-5 row, 2 for an encrypted file with an empty
// key, 8 when decryption fails or the marker is missing, and 9 for a NUL byte, raw or escaped.
void TestCardCsv::importResults_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("encrypted");
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("result");
    const QByteArray header = "\"CardDescription\",\"CardType\",\"IconType\",\"Tags\","
                              "\"FieldType-00\",\"FieldDesc-00\",\"FieldContent-00\"\n\r";
    const QByteArray row = "\"Name\",\"6\",\"icn_card_notes\",\"\",\"NOTE\",\"Note\",\"hello\"";
    QTest::newRow("good") << header + row + "\n\r" << false << "" << 0;
    // This row has no final line end, so it checks both that the BOM is stripped and that a last
    // row without "\n\r" is accepted.
    QTest::newRow("bom header") << "\xEF\xBB\xBF" + header + row << false << "" << 0;
    QTest::newRow("31 bytes") << QByteArray(31, 'x') << false << "" << 4;
    QTest::newRow("zero length") << QByteArray() << false << "" << 4;
    QTest::newRow("64 MiB + 1") << QByteArray(67108864 + 1, ',') << false << "" << 4;
    QTest::newRow("bad header") << QByteArray("\"Name\",\"Type\",\"Icon\",\"Tags\",\"a\",\"b\",\"c\"\n\r") << false
                                << "" << 5;
    QTest::newRow("header without triple")
        << QByteArray("\"CardDescription\",\"CardType\",\"IconType\",\"Tags\",\"x\",\"y\",\"z\"") << false << "" << 5;
    QTest::newRow("cell count") << header + row + ",\"extra\"" << false << "" << 6;
    // The first row is valid, but the type-5 row still rejects the whole file: imported and the
    // .crd count must both be 0.
    QTest::newRow("otp row") << header + row + ",\n\r\"O\",\"5\",\"\",\"\",\"\",\"\",\"\"" << false << "" << 101;
    QTest::newRow("not csv") << QByteArray(5000, 'z') << false << "" << 5;
    QTest::newRow("encrypted, empty key") << header + row << true << "" << 2;
    QTest::newRow("encrypted, no nul") << header + row << true << "k" << 8;
    QByteArray wrong = QByteArray(kCsvMagicLine) + '\0' +
                       encryptBytes(QByteArray(kCsvPlainMarker) + header + row, sha256Bytes("right"));
    QTest::newRow("encrypted, wrong key") << wrong << true << "wrong" << 8;
    QTest::newRow("encrypted, right key") << wrong << true << "right" << 0;
    QByteArray noMarker = QByteArray(kCsvMagicLine) + '\0' + encryptBytes(header + row, sha256Bytes("right"));
    QTest::newRow("encrypted, no marker") << noMarker << true << "right" << 8;
    // A NUL byte refuses the file whole: reading would otherwise stop there.
    QByteArray nul = header + row + ",\n\r" + row + ",\n\r" + row + ",\n\r" + row;
    // The search starts at header plus two row lengths. The second row's "hello" begins three
    // bytes before that point, so the search finds the third row's "hello"; the +2 puts the NUL on
    // its first 'l'.
    nul[nul.indexOf("hello", header.size() + row.size() * 2) + 2] = '\0';
    QTest::newRow("NUL byte in the third row") << nul << false << "" << 9;
    QTest::newRow("NUL byte at the end") << header + row + '\0' << false << "" << 9;
    QTest::newRow("NUL byte, encrypted") << QByteArray(kCsvMagicLine) + '\0' +
                                                encryptBytes(
                                                    QByteArray(kCsvPlainMarker) + header + row + ",\n\r" +
                                                        QByteArray(row).replace("hello", QByteArray("he\0lo", 5)),
                                                    sha256Bytes("right"))
                                         << true << "right" << 9;
    QTest::newRow("a cell escaping to U+0000")
        << header + row + ",\n\r" + QByteArray(row).replace("hello", "he\\u0000lo") << false << "" << 9;
}

void TestCardCsv::importResults()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, encrypted);
    QFETCH(QString, key);
    QFETCH(int, result);
    const QString path = m_files + "in.csv";
    QVERIFY(writeBytes(path, content));
    QVector<Card> stored;
    // imported must end as 1 on success and 0 on any failure, and the store must hold exactly that
    // many .crd files, so a rejected file writes nothing.
    int imported = -1;
    QCOMPARE(importCsv(path, m_store, key, stored, encrypted, kStorageKey, imported), result);
    QCOMPARE(imported, result == 0 ? 1 : 0);
    QCOMPARE(QDir(m_store).entryList({QStringLiteral("*.crd")}, QDir::Files).size(), imported);
    if (result == 0)
        QCOMPARE(stored.at(0).fieldAt(0)->content(), QString("hello"));

    // These checks do not depend on the row: a missing file gives 3, while an empty path or an
    // empty store folder gives 1.
    QCOMPARE(importCsv(m_files + "missing.csv", m_store, key, stored, false, kStorageKey, imported), 3);
    QCOMPARE(importCsv(QString(), m_store, key, stored, false, kStorageKey, imported), 1);
    QCOMPARE(importCsv(path, QString(), key, stored, false, kStorageKey, imported), 1);
}

void TestCardCsv::blanksInsideQuotesKept()
{
    const QString path = m_files + "blanks.csv";
    int exported = 0;
    // Blanks and tabs at the edges of quoted cells must survive the trip through export and
    // import.
    QCOMPARE(exportCsv(path, {card(1, "  Padded  ", {"https://x", "user", "  secret  ", "\tpin\t"})}, true, false,
                       QString(), exported),
             0);
    QVector<Card> stored;
    int imported = 0;
    QCOMPARE(importCsv(path, m_store, QString(), stored, false, kStorageKey, imported), 0);
    QCOMPARE(imported, 1);
    QCOMPARE(stored.at(0).description(), QString("  Padded  "));
    QCOMPARE(stored.at(0).fieldAt(2)->content(), QString("  secret  "));
    QCOMPARE(stored.at(0).fieldAt(3)->content(), QString("\tpin\t"));

    // Blanks outside the quotes are no part of the cell; cells without quotes are trimmed.
    QCOMPARE(csvCellText(" \"  a  \" "), QString("  a  "));
    QCOMPARE(csvCellText("  a  "), QString("a"));
    QCOMPARE(csvCellText("\"&#34;q&#34;&#44; \\u0041\""), QString("\"q\", A"));
    // A typed "&#34;" and backslash escapes read back as typed.
    QVector<Card> read;
    const Card typed = card(6, "&#34; &#44;x \\u0041 \\n", {"&#10;&#13; &#x41;"});
    // cardsFromCsv returns 0 when the text parses, so export must escape the typed sequences for
    // them to come back unchanged.
    QCOMPARE(cardsFromCsv(cardsToCsv({typed}), read), 0);
    QCOMPARE(read.at(0).description(), typed.description());
    QCOMPARE(read.at(0).fieldAt(0)->content(), typed.fieldAt(0)->content());
}

void TestCardCsv::reportNamesCardsNotImported()
{
    const QString path = m_files + "report.csv";
    int exported = 0;
    QCOMPARE(exportCsv(path, {card(6, "Kept", {"a"}), card(6, "Twin", {"b"}), card(6, "Other", {"c"})}, true, false,
                       QString(), exported),
             0);
    // "Twin" of type 6 already exists, so the file's "Twin" is a duplicate in both imports.
    QVector<Card> stored{card(6, "Twin", {"old"})};

    // A folder the store cannot write: every card is named with the store's reason.
    int imported = -1;
    CsvImportReport failed;
    // The call still returns 0 with nothing imported. The two non-duplicate cards count as
    // failures with the store's reason, and the duplicate is skipped with csvDuplicateReason
    // without being counted as a failure.
    QCOMPARE(importCsv(path, m_dir.path() + "/no/such/folder", QString(), stored, false, kStorageKey, imported,
                       CsvDuplicateResolver(), &failed),
             0);
    QCOMPARE(imported, 0);
    QCOMPARE(failed.skipped.size(), 3);
    QCOMPARE(failed.failures, 2);
    QCOMPARE(failed.skipped.at(0).description, QString("Kept"));
    QVERIFY2(failed.skipped.at(0).reason.contains("no/such/folder"), qPrintable(failed.skipped.at(0).reason));
    QCOMPARE(failed.skipped.at(1).description, QString("Twin"));
    QCOMPARE(failed.skipped.at(1).reason, csvDuplicateReason());
    QCOMPARE(failed.lines().size(), 3);

    // The duplicate is named even when the rest is imported.
    CsvImportReport report;
    // lines() yields one "description: reason" line per skipped card.
    QCOMPARE(importCsv(path, m_store, QString(), stored, false, kStorageKey, imported, CsvDuplicateResolver(), &report),
             0);
    QCOMPARE(imported, 2);
    QCOMPARE(report.failures, 0);
    QCOMPARE(report.skipped.size(), 1);
    QCOMPARE(report.skipped.at(0).typeId, 6);
    QCOMPARE(report.lines(), QStringList{"Twin: " + csvDuplicateReason()});
}

void TestCardCsv::duplicates_data()
{
    // The resolver returns the answers in order.
    QTest::addColumn<QStringList>("answers"); // "" = skip
    QTest::addColumn<int>("imported");
    QTest::addColumn<int>("asked");
    QTest::addColumn<QString>("finalName");
    QTest::newRow("no resolver skips") << QStringList() << 1 << 0 << "";
    QTest::newRow("skip") << QStringList{""} << 1 << 1 << "";
    QTest::newRow("rename") << QStringList{"Mail 2"} << 2 << 1 << "Mail 2";
    // Renaming to "Mail" is still a duplicate of the stored card, so the resolver is asked a
    // second time.
    QTest::newRow("rename to another duplicate, then unique") << QStringList{"Mail", "Mail 3"} << 2 << 2 << "Mail 3";
}

void TestCardCsv::duplicates()
{
    QFETCH(QStringList, answers);
    QFETCH(int, imported);
    QFETCH(int, asked);
    QFETCH(QString, finalName);
    // "Mail" of type 2 is stored; the file holds "Mail" of type 2 (duplicate) and "Mail" of type 1 (not).
    QVector<Card> stored{card(2, "Mail", {})};
    const QString path = m_files + "dup.csv";
    int n = 0;
    QCOMPARE(exportCsv(path, {card(2, "Mail", {"x"}), card(1, "Mail", {})}, true, false, QString(), n), 0);
    int calls = 0;
    CsvDuplicateResolver resolver;
    if (!answers.isEmpty()) {
        // The resolver returns false once the answers run out or when an answer is empty, which
        // skips the card. QCOMPARE sits in an inner void lambda because its failure path returns
        // without a value.
        resolver = [&](const Card& incoming, QString& name) {
            if (calls >= answers.size())
                return false;
            // Only the type-2 "Mail" matches a stored card, so it is the only card the resolver
            // sees.
            [&] { QCOMPARE(incoming.categoryId(), 2); }();
            name = answers.at(calls++);
            return !name.isEmpty();
        };
    }
    int got = 0;
    QCOMPARE(importCsv(path, m_store, QString(), stored, false, kStorageKey, got, resolver), 0);
    QCOMPARE(got, imported);
    QCOMPARE(calls, asked);
    // stored keeps the card it started with and gains every imported one.
    QCOMPARE(stored.size(), 1 + imported);
    if (!finalName.isEmpty()) {
        bool found = false;
        for (const Card& c : stored)
            found = found || (c.description() == finalName && c.categoryId() == 2);
        QVERIFY(found);
    }
    // The store started empty, so its .crd count equals the number of cards imported.
    QCOMPARE(QDir(m_store).entryList({QStringLiteral("*.crd")}, QDir::Files).size(), imported);
}

QTEST_GUILESS_MAIN(TestCardCsv)
#include "tst_cardcsv.moc"
