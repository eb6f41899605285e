/*
 * Tests CardImportRule, which settles what happens when an incoming card has the same type and
 * description as a stored card. Each case builds a CardStore in a temporary folder with a fixed
 * key. It calls the rule's resolver with the incoming card and a name the resolver may rewrite. It
 * then checks the recorded outcomes, the failure count and, for overwrite, the stored card both on
 * disk and in the caller's list. The static helpers parseMode and freeDescription are tested on
 * their own.
 */
#include "cards/card.h"
#include "cards/cardimport.h"
#include "cards/cardstore.h"

#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Fixed 32-byte key for every store in this file; cards saved with it must be loaded with the same
// key.
const QByteArray kKey(32, '\x22');

// Builds a card of the given type with description and tags set; tags default to empty.
Card makeCard(int typeId, const QString& description, const QString& tags = QString())
{
    Card c(typeId);
    c.setDescription(description);
    c.setTags(tags);
    return c;
}

} // namespace

class TestCardImport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void modes_data();
    void modes();
    void parseMode_data();
    void parseMode();
    void freeDescriptionSkipsTakenNamesAndKeepsTheLimit();
    void askIsRepeatedUntilFree();
};

void TestCardImport::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

// "Bank" collides with the stored "Bank". "Bank (2)" is held by a card of the same type, while
// "Bank (3)" is held only by a type-1 card, so rename settles on "Bank (3)". Only rename returns
// true. With no callback, ask ends as skip.
void TestCardImport::modes_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("tryAgain");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("newDescription");
    QTest::newRow("skip") << int(CardImportRule::Skip) << false << int(CardImportRule::Outcome::Skipped) << "";
    QTest::newRow("rename") << int(CardImportRule::Rename) << true << int(CardImportRule::Outcome::Renamed)
                            << "Bank (3)";
    QTest::newRow("overwrite") << int(CardImportRule::Overwrite) << false << int(CardImportRule::Outcome::Overwritten)
                               << "";
    QTest::newRow("ask, no callback") << int(CardImportRule::Ask) << false << int(CardImportRule::Outcome::Skipped)
                                      << "";
}

void TestCardImport::modes()
{
    QFETCH(int, mode);
    QFETCH(bool, tryAgain);
    QFETCH(int, kind);
    QFETCH(QString, newDescription);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    CardStore store(dir.path(), kKey);
    Card first = makeCard(4, QStringLiteral("Bank"), QStringLiteral("old"));
    Card second = makeCard(4, QStringLiteral("Bank (2)"));
    QCOMPARE(store.save(first), 0);
    QCOMPARE(store.save(second), 0);
    // The third card is never saved. The list is handed to the rule, and after an overwrite its
    // first entry must match the disk, as checked at the end.
    QVector<Card> stored{first, second, makeCard(1, QStringLiteral("Bank (3)"))};

    CardImportRule rule(CardImportRule::Mode(mode), store, stored);
    const Card incoming = makeCard(4, QStringLiteral("Bank"), QStringLiteral("new"));
    QString name = incoming.description();
    // The resolver's bool result is compared with tryAgain; for rename the second argument comes
    // back holding the new name.
    QCOMPARE(rule.resolver()(incoming, name), tryAgain);
    QCOMPARE(rule.outcomes().size(), 1);
    const CardImportRule::Outcome& o = rule.outcomes().first();
    QCOMPARE(int(o.kind), kind);
    // The outcome keeps the incoming description, not the new name.
    QCOMPARE(o.description, QStringLiteral("Bank"));
    QCOMPARE(o.typeId, 4);
    if (tryAgain)
        QCOMPARE(name, newDescription);
    QCOMPARE(rule.failures(), 0);

    // Only overwrite touches the stored card, on disk and in the list.
    Card onDisk;
    QCOMPARE(store.load(onDisk, first.id()), 0);
    // Only the first stored card shares type and description with the incoming card, so tags show
    // which version ended up on disk.
    const bool overwritten = mode == CardImportRule::Overwrite;
    QCOMPARE(onDisk.tags(), overwritten ? QStringLiteral("new") : QStringLiteral("old"));
    QCOMPARE(stored.first().tags(), onDisk.tags());
    // Overwrite reuses the stored card's id, not the incoming one.
    if (overwritten)
        QCOMPARE(o.id, first.id());
}

// "keep" is accepted as another word for rename, "ask" is not accepted, and matching is
// case-sensitive.
void TestCardImport::parseMode_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("mode");
    QTest::newRow("skip") << "skip" << true << int(CardImportRule::Skip);
    QTest::newRow("rename") << "rename" << true << int(CardImportRule::Rename);
    QTest::newRow("keep means rename") << "keep" << true << int(CardImportRule::Rename);
    QTest::newRow("overwrite") << "overwrite" << true << int(CardImportRule::Overwrite);
    QTest::newRow("ask is not typed") << "ask" << false << 0;
    QTest::newRow("case matters") << "Skip" << false << 0;
}

void TestCardImport::parseMode()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(int, mode);
    // Preset so that parsed holds a defined value; it is only compared when parseMode returns
    // true.
    CardImportRule::Mode parsed = CardImportRule::Skip;
    QCOMPARE(CardImportRule::parseMode(text, &parsed), ok);
    if (ok)
        QCOMPARE(int(parsed), mode);
}

void TestCardImport::freeDescriptionSkipsTakenNamesAndKeepsTheLimit()
{
    // A description already at the maximum length cannot simply take " (2)" on the end.
    // freeDescription shortens the base so the total stays at kMaxDescriptionLength, which means
    // limit−4 'x' characters followed by " (2)".
    const QString longName(Card::kMaxDescriptionLength, QLatin1Char('x'));
    const Card incoming = makeCard(2, longName);
    const QString free = CardImportRule::freeDescription(incoming, {incoming});
    QCOMPARE(free.size(), Card::kMaxDescriptionLength);
    QVERIFY(free.endsWith(QStringLiteral(" (2)")));
    // Another type's card does not take the name.
    QCOMPARE(
        CardImportRule::freeDescription(makeCard(2, QStringLiteral("Mail")),
                                        {makeCard(2, QStringLiteral("Mail")), makeCard(3, QStringLiteral("Mail (2)"))}),
        QStringLiteral("Mail (2)"));
}

void TestCardImport::askIsRepeatedUntilFree()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    CardStore store(dir.path(), kKey);
    QVector<Card> stored{makeCard(4, QStringLiteral("Bank"))};
    int asked = 0;
    // The callback counts its calls and always offers "Savings", but accepts only on the first
    // call, so the second call declines.
    CardImportRule rule(CardImportRule::Ask, store, stored, [&](const Card&, QString& name) {
        ++asked;
        name = QStringLiteral("Savings");
        return asked == 1;
    });
    const Card incoming = makeCard(4, QStringLiteral("Bank"));
    QString name;
    // An accepted ask returns true with the callback's name and records no outcome yet.
    QVERIFY(rule.resolver()(incoming, name));
    QCOMPARE(name, QStringLiteral("Savings"));
    QVERIFY(rule.outcomes().isEmpty());
    // Declined: the card is skipped and that is recorded.
    QVERIFY(!rule.resolver()(incoming, name));
    QCOMPARE(rule.outcomes().size(), 1);
    QCOMPARE(int(rule.outcomes().first().kind), int(CardImportRule::Outcome::Skipped));
}

QTEST_GUILESS_MAIN(TestCardImport)
#include "tst_cardimport.moc"
