/*
 * Tests CardSummary and the search over a list of summaries. A summary copies display data from a
 * card and keeps the card's search text only in encrypted form, using the key given when it is
 * built. searchSummaries decrypts each search text with the key given at search time and returns
 * the indices of the summaries that match. A different or empty key therefore finds nothing.
 */
#include <QStandardPaths>
#include <QtTest>

#include "cards/card.h"
#include "cards/cardsummary.h"
#include "crypto/cryptobytes.h"

namespace {

// Fixed 32-byte key used both to build the summaries and to search them.
const QByteArray kKey(32, '\x44');

// Three cards filled by field position. In the web card, positions 0 to 2 are URL, user id and
// password. The password field masks its display, but its text is still searchable.
QVector<Card> sampleCards()
{
    Card web(1);
    web.setDescription("My Bank");
    web.fieldAt(0)->setContent("https://bank.example");
    web.fieldAt(1)->setContent("alice");
    web.fieldAt(2)->setContent("S3cretPass"); // shown masked
    web.setTags("money,work");
    Card note(6);
    note.setDescription("Shopping");
    note.fieldAt(0)->setContent("milk eggs");
    Card cc(3);
    cc.setDescription("Visa");
    cc.fieldAt(0)->setContent("4111111111111111");
    cc.fieldAt(1)->setContent("ALICE SMITH");
    return {web, note, cc};
}

} // namespace

class TestCardSearch : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void summaryFields();
    void searchTextKeptEncrypted();
    void search_data();
    void search();
    void wrongOrMissingKeyFindsNothing();
};

void TestCardSearch::summaryFields()
{
    Card c = sampleCards().at(0);
    c.setLastUpdate(QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5), Qt::UTC));
    c.setTags("money, work,,");
    const CardSummary s(c, kKey);
    QCOMPARE(s.description(), QString("My Bank"));
    QCOMPARE(s.id(), c.id());
    QCOMPARE(s.categoryId(), 1);
    QCOMPARE(s.iconName(), QString("icn_card_weblogin"));
    QCOMPARE(s.lastUpdate(), c.lastUpdate());
    QCOMPARE(s.tagList(), QStringList({"money", "work"}));
    // The search text is the description, each field's content and the raw tags, joined by single
    // spaces. The web card's empty fourth field causes the double space before the tags. tagList,
    // by contrast, trims the tags and drops empty ones.
    QCOMPARE(cardSearchText(c), QString("My Bank https://bank.example alice S3cretPass  money, work,,"));
}

void TestCardSearch::searchTextKeptEncrypted()
{
    const Card c = sampleCards().at(0);
    const CardSummary s(c, kKey);
    // The stored text must not contain the plain password, must decrypt back to cardSearchText,
    // and must be empty when the key is empty.
    QVERIFY(!s.encryptedSearchText().isEmpty());
    QVERIFY(!s.encryptedSearchText().contains("S3cretPass"));
    QCOMPARE(QString::fromUtf8(decryptBytes(s.encryptedSearchText(), kKey)), cardSearchText(c));
    QVERIFY(CardSummary(c, QByteArray()).encryptedSearchText().isEmpty());
}

// Matching is a case-insensitive substring test on the joined text, returning indices in list
// order. "alice S3cret" matches across two fields only because of the joining space. Field labels
// and the type text are not part of the text.
void TestCardSearch::search_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QVector<int>>("hits");
    QTest::newRow("empty lists all") << "" << QVector<int>{0, 1, 2};
    QTest::newRow("masked password") << "cretpa" << QVector<int>{0};
    QTest::newRow("case ignored") << "ALICE" << QVector<int>{0, 2};
    QTest::newRow("description") << "shop" << QVector<int>{1};
    QTest::newRow("tags") << "money" << QVector<int>{0};
    QTest::newRow("across fields with the space") << "alice S3cret" << QVector<int>{0};
    QTest::newRow("across fields without the space") << "aliceS3cret" << QVector<int>{};
    QTest::newRow("field label not searched") << "UserName" << QVector<int>{};
    QTest::newRow("type text not searched") << "Web Login" << QVector<int>{};
    QTest::newRow("card number tail") << "1111" << QVector<int>{2};
    QTest::newRow("no match") << "zzz" << QVector<int>{};
}

void TestCardSearch::search()
{
    QFETCH(QString, text);
    QFETCH(QVector<int>, hits);
    QVector<CardSummary> summaries;
    for (const Card& c : sampleCards())
        summaries << CardSummary(c, kKey);
    QCOMPARE(searchSummaries(summaries, text, kKey), hits);
}

void TestCardSearch::wrongOrMissingKeyFindsNothing()
{
    QVector<CardSummary> summaries;
    for (const Card& c : sampleCards())
        summaries << CardSummary(c, kKey);
    // A different key or an empty key finds nothing, even though "alice" appears in two cards.
    QCOMPARE(searchSummaries(summaries, "alice", QByteArray(32, '\x45')), QVector<int>{});
    QCOMPARE(searchSummaries(summaries, "alice", QByteArray()), QVector<int>{});
}

QTEST_GUILESS_MAIN(TestCardSearch)
#include "tst_cardsearch.moc"
