// The window's card lists, counters, tag set and description rule, without widgets.

#include "mainwindow/cardindex.h"

#include <QtTest>

class TestCardIndex : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void lists_data();
    void lists();
    void countersAndTagsFollowChanges();
    void descriptionTaken_data();
    void descriptionTaken();

private:
    // Last update is 2024-05-01 12:00 UTC minus secsAgo, and the first field, if any, holds the
    // description plus "-content", which the search rows match.
    Card make(int type, const QString& description, const QString& tags, int secsAgo = 0);
    // Turns index positions into descriptions so lists compare by value and in order.
    QStringList descriptions(const QVector<int>& positions) const;

    CardIndex m_index;
    QByteArray m_key;
};

Card TestCardIndex::make(int type, const QString& description, const QString& tags, int secsAgo)
{
    Card c(type);
    c.setDescription(description);
    c.setTags(tags);
    c.setLastUpdate(QDateTime(QDate(2024, 5, 1), QTime(12, 0), Qt::UTC).addSecs(-secsAgo));
    if (c.fieldCount() > 0)
        c.fieldAt(0)->setContent(description + QStringLiteral("-content"));
    return c;
}

QStringList TestCardIndex::descriptions(const QVector<int>& positions) const
{
    QStringList out;
    for (int p : positions)
        out << m_index.card(p)->description();
    return out;
}

void TestCardIndex::init()
{
    // All cards are indexed and searched with this 32-byte key; the bad-key row searches with 0x43
    // bytes instead.
    m_key = QByteArray(32, '\x42');
    // Types 1, 1, 2 and 16; of type 1, beta was updated 50 s and Alpha 10 s before noon, which
    // newestUpdate relies on.
    QVector<Card> cards{make(1, QStringLiteral("beta"), QStringLiteral("home,work"), 50),
                        make(1, QStringLiteral("Alpha"), QStringLiteral("work"), 10),
                        make(2, QStringLiteral("gamma"), QString(), 5),
                        make(16, QStringLiteral("Delta"), QStringLiteral("coins"), 99)};
    m_index.reset(cards, m_key);
}

void TestCardIndex::lists_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QStringList>("expected");
    // Category -1 lists every card, ordered by description ignoring case, so Delta comes before
    // gamma.
    QTest::newRow("all cards, sorted ignoring case") << "category"
                                                     << "-1" << QStringList{"Alpha", "beta", "Delta", "gamma"};
    QTest::newRow("one category") << "category"
                                  << "1" << QStringList{"Alpha", "beta"};
    QTest::newRow("category without cards") << "category"
                                            << "9" << QStringList();
    QTest::newRow("unlisted category still holds its card") << "category"
                                                            << "16" << QStringList{"Delta"};
    QTest::newRow("tag") << "tag"
                         << "work" << QStringList{"Alpha", "beta"};
    // Tags match whole, so "wor" finds nothing; an empty tag lists every card, gamma without tags
    // included.
    QTest::newRow("tag is not a prefix match") << "tag"
                                               << "wor" << QStringList();
    QTest::newRow("all tags") << "tag"
                              << "" << QStringList{"Alpha", "beta", "Delta", "gamma"};
    // "MMA-CONT" finds gamma through its field content "gamma-content", so the search ignores
    // case; "coins" is found through tags.
    QTest::newRow("search in a field") << "search"
                                       << "MMA-CONT" << QStringList{"gamma"};
    QTest::newRow("search in tags") << "search"
                                    << "coins" << QStringList{"Delta"};
    // The index was built with the 0x42 key; searching with another key must find nothing, even
    // for a plain "a".
    QTest::newRow("search with the wrong key finds nothing") << "search-badkey"
                                                             << "a" << QStringList();
}

void TestCardIndex::lists()
{
    QFETCH(QString, kind);
    QFETCH(QString, value);
    QFETCH(QStringList, expected);
    QVector<int> positions;
    if (kind == QLatin1String("category"))
        positions = m_index.positionsForCategory(value.toInt());
    else if (kind == QLatin1String("tag"))
        positions = m_index.positionsForTag(value);
    else if (kind == QLatin1String("search"))
        positions = m_index.positionsForSearch(value, m_key);
    else
        positions = m_index.positionsForSearch(value, QByteArray(32, '\x43'));
    QCOMPARE(descriptions(positions), expected);
}

void TestCardIndex::countersAndTagsFollowChanges()
{
    QCOMPARE(m_index.totalCount(), 4);
    QCOMPARE(m_index.categoryCount(1), 2);
    QCOMPARE(m_index.categoryCount(16), 1);
    QCOMPARE(m_index.categoryCount(9), 0);
    // Tags come back unique and sorted, drawn from "home,work", "work" and "coins".
    QCOMPARE(m_index.tags(), (QStringList{"coins", "home", "work"}));
    // The newest card of category 1 is Alpha, 10 s before noon, so 11:59:50; no positions give an
    // invalid date.
    QCOMPARE(m_index.newestUpdate(m_index.positionsForCategory(1)),
             QDateTime(QDate(2024, 5, 1), QTime(11, 59, 50), Qt::UTC));
    QVERIFY(!m_index.newestUpdate({}).isValid());

    // "travel, home" adds only travel to the tag list: the space after the comma does not make a
    // new tag.
    Card added = make(9, QStringLiteral("Passport"), QStringLiteral("travel, home"));
    m_index.add(added, m_key);
    QCOMPARE(m_index.categoryCount(9), 1);
    QCOMPARE(m_index.tags(), (QStringList{"coins", "home", "travel", "work"}));

    // Moving the card from type 9 to 1 and clearing its tags shifts the counts 9→0 and 1→3 and
    // drops travel, while home stays through beta.
    Card changed = *m_index.cardById(added.id());
    changed.setCategoryId(1);
    changed.setTags(QString());
    changed.setDescription(QStringLiteral("Renamed"));
    QVERIFY(m_index.replace(changed, m_key));
    QCOMPARE(m_index.categoryCount(9), 0);
    QCOMPARE(m_index.categoryCount(1), 3);
    QCOMPARE(m_index.tags(), (QStringList{"coins", "home", "work"}));
    // Lower-case "renamed" finds "Renamed", so a replaced card is searchable under its new
    // description.
    QCOMPARE(descriptions(m_index.positionsForSearch(QStringLiteral("renamed"), m_key)), QStringList{"Renamed"});

    // Removal succeeds once, then reports false; the total is back to 4. Replacing a card the
    // index does not hold also fails.
    QVERIFY(m_index.remove(changed.id()));
    QVERIFY(!m_index.remove(changed.id()));
    QCOMPARE(m_index.totalCount(), 4);
    Card unknown(1);
    QVERIFY(!m_index.replace(unknown, m_key));
}

void TestCardIndex::descriptionTaken_data()
{
    QTest::addColumn<QString>("description");
    QTest::addColumn<int>("category");
    QTest::addColumn<bool>("sameCard");
    QTest::addColumn<bool>("taken");
    // Taken only for the exact description, case and spaces included, in the same type, held by a
    // card other than the one given.
    QTest::newRow("same description and type") << "Alpha" << 1 << false << true;
    QTest::newRow("other case") << "alpha" << 1 << false << false;
    QTest::newRow("untrimmed") << "Alpha " << 1 << false << false;
    QTest::newRow("other type") << "Alpha" << 2 << false << false;
    QTest::newRow("the card itself") << "Alpha" << 1 << true << false;
}

void TestCardIndex::descriptionTaken()
{
    QFETCH(QString, description);
    QFETCH(int, category);
    QFETCH(bool, sameCard);
    QFETCH(bool, taken);
    // Alpha's id: category 1 sorts Alpha before beta, so the first position is Alpha.
    const QString alphaId = m_index.card(m_index.positionsForCategory(1).first())->id();
    QCOMPARE(m_index.descriptionTaken(description, category, sameCard ? alphaId : QStringLiteral("OTHER")), taken);
}

QTEST_GUILESS_MAIN(TestCardIndex)
#include "tst_cardindex.moc"
