/*
 * Tests the card data model. The model covers card construction from a type id, default fields
 * copied from FieldTemplate, field numbering, masking, CardField setters and equality, tag
 * normalisation, CSV escaping and cleanup, id generation, OTP data, categories and building cards
 * from CSV cells. Most cases are data-driven: a _data slot fills a table and the matching slot
 * runs once per row. Expected template ids, labels, lengths and icon names are read from the type
 * and template tables. Any change to those tables therefore shows up here.
 */
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QtTest>

#include "cards/card.h"
#include "cards/cardcsv.h"
#include "cards/cardtype.h"
#include "cards/fieldtemplate.h"

class TestCardModel : public QObject
{
    Q_OBJECT

private slots:
    // Test mode points QStandardPaths at test locations so no real user data is touched.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void defaultFields_data();
    void defaultFields();
    void invalidTypeGivesEmptyCard_data();
    void invalidTypeGivesEmptyCard();
    void templateLookup_data();
    void templateLookup();
    void sequenceNumbersNeverReused();
    void fieldBySequenceNumber_data();
    void fieldBySequenceNumber();
    void masking_data();
    void masking();
    void fieldSetters();
    void fieldEquality_data();
    void fieldEquality();
    void copyFromNeedsSameTemplate();
    void noteRepair_data();
    void noteRepair();
    void syncStatusSetter_data();
    void syncStatusSetter();
    void tagsNormalisation_data();
    void tagsNormalisation();
    void escapes_data();
    void escapes();
    void cleanImportedText_data();
    void cleanImportedText();
    void cardIdsAreUniqueInABurst();
    void otpDataOnlyForOtpCards();
    void categories();
    void cardFromCsvCells_data();
    void cardFromCsvCells();
    void cardFromCsvCellsFields();
};

// Each row gives a type id, the template ids of its default fields in order, and the expected
// code, text and icon. Type 12 has no default fields, and type 16 shows the portal icon rather
// than one of its own.
void TestCardModel::defaultFields_data()
{
    QTest::addColumn<int>("typeId");
    QTest::addColumn<QVector<int>>("templates");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("icon");
    QTest::newRow("web") << 1 << QVector<int>{3, 0, 2, 6} << "WEB"
                         << "Web Login Card"
                         << "icn_card_weblogin";
    QTest::newRow("credit card") << 3 << QVector<int>{11, 1, 8, 9, 10, 5, 6} << "CC"
                                 << "Credit Card Data"
                                 << "icn_card_creditcard";
    QTest::newRow("otp") << 5 << QVector<int>{0, 2, 9, 6} << "OTP"
                         << "Smart Login (OTP)"
                         << "icn_card_otp";
    QTest::newRow("passport") << 9 << QVector<int>{20, 29, 23, 26, 27, 8, 6} << "PASSPORT"
                              << "Passport"
                              << "icn_card_passport";
    QTest::newRow("blank") << 12 << QVector<int>{} << "BLANK"
                           << "Blank Card"
                           << "icn_card_blankdoc";
    QTest::newRow("bitcoin shares portal icon") << 16 << QVector<int>{33, 2, 9, 14, 3, 6} << "BITCOIN"
                                                << "Bitcoin card"
                                                << "icn_card_portal";
    QTest::newRow("ades") << 17 << QVector<int>{0, 3, 6} << "ADES"
                          << "AdES card"
                          << "icn_card_key";
}

void TestCardModel::defaultFields()
{
    QFETCH(int, typeId);
    QFETCH(QVector<int>, templates);
    QFETCH(QString, code);
    QFETCH(QString, text);
    QFETCH(QString, icon);
    // A fresh card has category equal to its type, status 'N', no description and an invalid
    // lastUpdate. Its fields copy label, internal label, max length and display mode from their
    // templates, with sequence numbers 0 to n−1.
    const Card c(typeId);
    QCOMPARE(c.categoryId(), typeId);
    QCOMPARE(c.typeCode(), code);
    QCOMPARE(c.typeText(), text);
    QCOMPARE(c.iconName(), icon);
    QCOMPARE(c.isOtp(), typeId == 5);
    QCOMPARE(c.syncStatus(), QChar('N'));
    QVERIFY(c.description().isEmpty());
    QVERIFY(!c.lastUpdate().isValid());
    QCOMPARE(c.fieldCount(), templates.size());
    for (int i = 0; i < templates.size(); ++i) {
        const CardField* f = c.fieldAt(i);
        QVERIFY(f);
        const FieldTemplate* t = FieldTemplate::byId(templates[i]);
        QCOMPARE(f->templateId(), templates[i]);
        QCOMPARE(f->sequenceNumber(), i);
        QCOMPARE(f->label(), QString::fromLatin1(t->label));
        QCOMPARE(f->internalLabel(), QString::fromLatin1(t->internalLabel));
        QCOMPARE(f->maxLength(), t->maxLength);
        QCOMPARE(f->displayMode(), t->displayMode);
        QVERIFY(!f->userDefined());
    }
    // The counter for the next sequence number starts right after the default fields.
    QCOMPARE(c.nextFieldSequenceNumber(), templates.size());
    // The id is 32 upper-case hex digits.
    QVERIFY(QRegularExpression("^[0-9A-F]{32}$").match(c.id()).hasMatch());
}

// Ids outside the type table, including 0 and negatives, give a card with no fields, empty code
// and text, and category 0.
void TestCardModel::invalidTypeGivesEmptyCard_data()
{
    QTest::addColumn<int>("typeId");
    QTest::newRow("reserved 0") << 0;
    QTest::newRow("18") << 18;
    QTest::newRow("negative") << -1;
}

void TestCardModel::invalidTypeGivesEmptyCard()
{
    QFETCH(int, typeId);
    const Card c(typeId);
    QCOMPARE(c.fieldCount(), 0);
    QVERIFY(c.typeCode().isEmpty());
    QVERIFY(c.typeText().isEmpty());
    QCOMPARE(c.categoryId(), 0);
}

// The lookup trims outer spaces and ignores case, but keeps an inner space, so "SHARED KEY" does
// not match "sharedkey". Unknown and empty labels give -1.
void TestCardModel::templateLookup_data()
{
    QTest::addColumn<QString>("internalLabel");
    QTest::addColumn<int>("id");
    QTest::newRow("serial lower with spaces") << "  serial  " << 19;
    QTest::newRow("SERIAL") << "SERIAL" << 19;
    QTest::newRow("USERID first row") << "USERID" << 0;
    QTest::newRow("PHONE") << "PHONE" << 4;
    QTest::newRow("URL") << "URL" << 3;
    QTest::newRow("PURCHDATE is purchase not birth") << "PURCHDATE" << 17;
    QTest::newRow("shared key") << "sharedkey" << 34;
    QTest::newRow("inner space simplified") << "SHARED KEY" << -1;
    QTest::newRow("unknown") << "NOPE" << -1;
    QTest::newRow("empty") << "" << -1;
}

void TestCardModel::templateLookup()
{
    QFETCH(QString, internalLabel);
    QFETCH(int, id);
    QCOMPARE(FieldTemplate::idFromInternalLabel(internalLabel), id);
    // The reverse lookup must give the label back, with both sides simplified and lower-cased
    // before comparing.
    if (id >= 0)
        QCOMPARE(FieldTemplate::internalLabelFromId(id).toLower(), internalLabel.simplified().toLower());
}

// Sequence numbers come from a per-card counter that only grows. Four appends give 0 to 3.
// Removing position 2 and appending gives 4. Removing two more and inserting at the front gives 5.
void TestCardModel::sequenceNumbersNeverReused()
{
    Card blank(12);
    CardField f;
    QVERIFY(f.setFromTemplate(0));
    QCOMPARE(blank.appendField(f), 0);
    for (int i = 1; i < 4; ++i)
        QCOMPARE(blank.appendField(f), i);
    QVERIFY(blank.removeField(2));
    QCOMPARE(blank.appendField(f), 4);
    QVERIFY(blank.removeField(blank.fieldCount() - 1));
    QVERIFY(blank.removeField(blank.fieldCount() - 1));
    // insertField returns the new sequence number, not the position.
    QCOMPARE(blank.insertField(0, f), 5);
    QCOMPARE(blank.fieldAt(0)->sequenceNumber(), 5);
    // removeField takes a position; an out-of-range position is refused.
    QVERIFY(!blank.removeField(99));
    // Removing all fields (as the XML reader does) does not rewind either.
    blank.removeAllFields();
    QCOMPARE(blank.appendField(f), 6);
}

// After removing position 1 of three fields, sequences 0, 2 and 3 sit at positions 0, 1 and 2.
// Removed, negative or not-yet-issued numbers give -1 and null.
void TestCardModel::fieldBySequenceNumber_data()
{
    QTest::addColumn<int>("sequence");
    QTest::addColumn<int>("position");
    QTest::newRow("first") << 0 << 0;
    QTest::newRow("after removed one") << 2 << 1;
    QTest::newRow("removed") << 1 << -1;
    QTest::newRow("negative") << -1 << -1;
    QTest::newRow("not yet given") << 4 << -1;
}

void TestCardModel::fieldBySequenceNumber()
{
    QFETCH(int, sequence);
    QFETCH(int, position);
    Card c(6);
    CardField f;
    QVERIFY(f.setFromTemplate(2));
    c.appendField(f);
    c.appendField(f);
    c.appendField(f);
    QVERIFY(c.removeField(1)); // sequence 1 gone; 0, 2, 3 remain
    QCOMPARE(c.fieldPosition(sequence), position);
    const CardField* found = c.fieldBySequenceNumber(sequence);
    QCOMPARE(found != nullptr, position >= 0);
    if (found)
        QCOMPARE(found->sequenceNumber(), sequence);
    // fieldAt checks both bounds and returns null outside them.
    QVERIFY(!c.fieldAt(-1));
    QVERIFY(!c.fieldAt(c.fieldCount()));
}

// maskText rewrites the text in place and returns whether it masked. Hidden empties the text yet
// returns false. Masked and Secret always give four stars, whatever the length. TailVisible keeps
// the last three characters, so 16 digits become 13 stars plus "456" and 4 digits become "*234".
// Two digits are left unchanged but still reported as masked. Plain and unknown modes leave the
// text alone.
void TestCardModel::masking_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("masked");
    QTest::newRow("hidden") << int(Hidden) << "secret"
                            << "" << false;
    QTest::newRow("masked pin long") << int(Masked) << "12345678"
                                     << "****" << true;
    QTest::newRow("masked pin short") << int(Masked) << "1"
                                      << "****" << true;
    QTest::newRow("secret") << int(Secret) << "pw"
                            << "****" << true;
    QTest::newRow("tail 16 digits") << int(TailVisible) << "1234567890123456"
                                    << "*************456" << true;
    QTest::newRow("tail 2 digits") << int(TailVisible) << "12"
                                   << "12" << true;
    QTest::newRow("tail 4 digits") << int(TailVisible) << "1234"
                                   << "*234" << true;
    QTest::newRow("plain") << int(Plain) << "visible"
                           << "visible" << false;
    QTest::newRow("unknown mode") << 9 << "visible"
                                  << "visible" << false;
}

void TestCardModel::masking()
{
    QFETCH(int, mode);
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QFETCH(bool, masked);
    CardField f;
    f.setDisplayMode(mode);
    QCOMPARE(f.maskText(text), masked);
    QCOMPARE(text, shown);
}

// Setters clamp their input: minimum length below 0 becomes 0, maximum length below 1 becomes 1,
// and labels are cut to 39 characters.
void TestCardModel::fieldSetters()
{
    CardField f;
    f.setMinLength(-5);
    QCOMPARE(f.minLength(), 0);
    f.setMaxLength(0);
    QCOMPARE(f.maxLength(), 1);
    f.setLabel(QString(50, 'x'));
    QCOMPARE(f.label().size(), 39);
    QVERIFY(f.setFromTemplate(11));
    // setTemplateId ignores ids it does not know, such as 35 and -1. A failed setFromTemplate
    // leaves the field as it was.
    f.setTemplateId(35);
    QCOMPARE(f.templateId(), 11);
    f.setTemplateId(-1);
    QCOMPARE(f.templateId(), 11);
    QVERIFY(!f.setFromTemplate(35));
    QCOMPARE(f.label(), QString("Card Number"));

    // An unknown template id falls back to template 6 (internal label NOTE, max length 8192). The
    // given label is kept and the field is marked user-defined.
    const CardField added = CardField::fromTemplate(99, "My note", true);
    QCOMPARE(added.templateId(), 6);
    QCOMPARE(added.internalLabel(), QString("NOTE"));
    QCOMPARE(added.maxLength(), 8192);
    QCOMPARE(added.label(), QString("My note"));
    QVERIFY(added.userDefined());
}

// Fields differ when content, label, max length or display mode differ. Min length, the
// user-defined flag and the sequence number are ignored.
void TestCardModel::fieldEquality_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<bool>("equal");
    QTest::newRow("identical") << "none" << true;
    QTest::newRow("min length ignored") << "min" << true;
    QTest::newRow("user-defined ignored") << "user" << true;
    QTest::newRow("sequence ignored") << "seq" << true;
    QTest::newRow("content") << "content" << false;
    QTest::newRow("label") << "label" << false;
    QTest::newRow("max length") << "max" << false;
    QTest::newRow("display") << "display" << false;
}

void TestCardModel::fieldEquality()
{
    QFETCH(QString, what);
    QFETCH(bool, equal);
    CardField a;
    QVERIFY(a.setFromTemplate(2));
    a.setContent("pw");
    // b starts as a copy of a, so each row changes exactly one property.
    CardField b = a;
    if (what == "min")
        b.setMinLength(9);
    if (what == "user")
        b.setUserDefined(true);
    if (what == "seq")
        b.setSequenceNumber(7);
    if (what == "content")
        b.setContent("pw2");
    if (what == "label")
        b.setLabel("Other");
    if (what == "max")
        b.setMaxLength(65);
    if (what == "display")
        b.setDisplayMode(Plain);
    QCOMPARE(a == b, equal);
}

// copyFrom refuses a field built from another template and leaves the content alone. With the same
// template it copies the content and also the sequence number.
void TestCardModel::copyFromNeedsSameTemplate()
{
    CardField a;
    QVERIFY(a.setFromTemplate(2));
    a.setContent("old");
    CardField other;
    QVERIFY(other.setFromTemplate(3));
    other.setContent("http://x");
    QVERIFY(!a.copyFrom(other));
    QCOMPARE(a.content(), QString("old"));
    CardField same;
    QVERIFY(same.setFromTemplate(2));
    same.setContent("new");
    same.setSequenceNumber(8);
    QVERIFY(a.copyFrom(same));
    QCOMPARE(a.content(), QString("new"));
    QCOMPARE(a.sequenceNumber(), 8);
}

// repairNote raises a template-6 field's max length to 8192. Other templates are left alone.
void TestCardModel::noteRepair_data()
{
    QTest::addColumn<int>("templateId");
    QTest::addColumn<int>("maxBefore");
    QTest::addColumn<int>("maxAfter");
    QTest::newRow("short note") << 6 << 255 << 8192;
    QTest::newRow("right note") << 6 << 8192 << 8192;
    QTest::newRow("not a note") << 3 << 100 << 100;
}

void TestCardModel::noteRepair()
{
    QFETCH(int, templateId);
    QFETCH(int, maxBefore);
    QFETCH(int, maxAfter);
    CardField f;
    QVERIFY(f.setFromTemplate(templateId));
    f.setMaxLength(maxBefore);
    f.repairNote();
    QCOMPARE(f.maxLength(), maxAfter);
}

// setSyncStatus upper-cases letters, non-ASCII ones too, and ignores anything that is not a
// letter, so the default 'N' stays.
void TestCardModel::syncStatusSetter_data()
{
    QTest::addColumn<QChar>("in");
    QTest::addColumn<QChar>("stored");
    QTest::newRow("lower c") << QChar('c') << QChar('C');
    QTest::newRow("upper D") << QChar('D') << QChar('D');
    QTest::newRow("non-ASCII letter") << QChar(0xe9) << QChar(0xc9);
    QTest::newRow("digit ignored") << QChar('1') << QChar('N');
    QTest::newRow("space ignored") << QChar(' ') << QChar('N');
}

void TestCardModel::syncStatusSetter()
{
    QFETCH(QChar, in);
    QFETCH(QChar, stored);
    Card c(1);
    c.setSyncStatus(in);
    QCOMPARE(c.syncStatus(), stored);
}

// normalizeTags splits on comma, semicolon or bar, simplifies whitespace, lower-cases, drops empty
// and duplicate tags, sorts and joins with commas. For example, "b;a|c" becomes "a,b,c".
void TestCardModel::tagsNormalisation_data()
{
    QTest::addColumn<QString>("in");
    QTest::addColumn<QString>("out");
    QTest::newRow("case duplicates merge") << "Work,work"
                                           << "work";
    QTest::newRow("sorted after lower-casing") << "Zeta,alpha"
                                               << "alpha,zeta";
    QTest::newRow("separators") << "b;a|c"
                                << "a,b,c";
    QTest::newRow("spaces simplified") << "  my   tag , x "
                                       << "my tag,x";
    QTest::newRow("empties dropped") << ",, ,;|x"
                                     << "x";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("non-ASCII") << "Über,über,Ärger"
                               << "ärger,über";
}

void TestCardModel::tagsNormalisation()
{
    QFETCH(QString, in);
    QFETCH(QString, out);
    QCOMPARE(normalizeTags(in), out);
    // Running it again on its own output changes nothing.
    QCOMPARE(normalizeTags(out), out);
}

void TestCardModel::escapes_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("in");
    QTest::addColumn<QString>("out");
    QTest::newRow("description") << "description"
                                 << "A \"b\", c"
                                 << "A &#34;b&#34;&#44; c";
    QTest::newRow("tags") << "tags"
                          << "a,\"b\""
                          << "a|&#34;b&#34;";
    QTest::newRow("label") << "label"
                           << "x,\"y\"\n"
                           << "x&#44;&#34;y&#34;&#10;";
    QTest::newRow("content") << "content"
                             << "a,\"b\"\nc\rd"
                             << "a&#44;&#34;b&#34;&#10;c&#13;d";
    QTest::newRow("content backslash") << "content"
                                       << "a\\nb"
                                       << "a\\u005cnb";
}

void TestCardModel::escapes()
{
    QFETCH(QString, kind);
    QFETCH(QString, in);
    QFETCH(QString, out);
    QString got;
    if (kind == "description")
        got = escapeDescription(in);
    if (kind == "tags")
        got = escapeTags(in);
    if (kind == "label")
        got = escapeLabel(in);
    if (kind == "content")
        got = escapeContent(in);
    QCOMPARE(got, out);
    // For content and description, cleanImportedText followed by unescapeCsvText must give back
    // the original text.
    if (kind == "content" || kind == "description")
        QCOMPARE(unescapeCsvText(::cleanImportedText(got)), in);
}

void TestCardModel::cleanImportedText_data()
{
    QTest::addColumn<QString>("in");
    QTest::addColumn<QString>("out");
    QTest::newRow("quotes and spaces") << "  \" a \"b\" \"  "
                                       << "a b";
    QTest::newRow("unicode escape") << "\"\\u0041\\u00e9\""
                                    << "Aé";
    QTest::newRow("backslash n") << "a\\nb"
                                 << "a\nb";
    QTest::newRow("empty") << "   "
                           << "";
}

void TestCardModel::cleanImportedText()
{
    QFETCH(QString, in);
    QFETCH(QString, out);
    QCOMPARE(::cleanImportedText(in), out);
}

// 2000 back-to-back calls with the same argument must all give different ids.
void TestCardModel::cardIdsAreUniqueInABurst()
{
    QSet<QString> ids;
    for (int i = 0; i < 2000; ++i)
        ids.insert(makeCardId("Same"));
    QCOMPARE(ids.size(), 2000);
}

// setOtpData and incrementOic only take effect on type-5 cards. On the web card opr stays empty,
// oic stays 0 and bke stays true, even though false was passed. On the OTP card oic goes from 3 to
// 4.
void TestCardModel::otpDataOnlyForOtpCards()
{
    Card web(1);
    web.setOtpData("00", 6, 3, "e", "l", "d", "u", "x", "abcd", false);
    web.incrementOic();
    QVERIFY(web.opr().isEmpty());
    QCOMPARE(web.oic(), 0);
    QVERIFY(web.bke());

    Card otp(5);
    otp.setOtpData("00", 6, 3, "e", "l", "d", "u", "x", "abcd", false);
    otp.incrementOic();
    QCOMPARE(otp.opr(), QString("00"));
    QCOMPARE(otp.oln(), 6);
    QCOMPARE(otp.oic(), 4);
    QCOMPARE(otp.see(), QString("abcd"));
    QVERIFY(!otp.bke());
}

// Category 6 is named "Annotation". Category 0 and categories 16 to 18 are not listed, while 15
// is. isKnownIcon refuses a name with an extension or a path.
void TestCardModel::categories()
{
    QCOMPARE(CardCategory::displayName(6), QString("Annotation"));
    QVERIFY(!CardCategory::isListed(0));
    QVERIFY(CardCategory::isListed(15));
    QVERIFY(!CardCategory::isListed(16));
    QVERIFY(!CardCategory::isListed(17));
    QVERIFY(!CardCategory::isListed(18));
    QVERIFY(!Card(17).isCategoryListed());
    QVERIFY(CardType::isKnownIcon("icn_card_weblogin"));
    QVERIFY(!CardType::isKnownIcon("icn_card_weblogin.png"));
    QVERIFY(!CardType::isKnownIcon("../etc"));
}

// Cells are description, type id, icon and tags, optionally quoted, followed by triples of
// internal label, label and content. Fewer than four cells or a type-5 row is refused. A type out
// of range or not a number becomes blank type 12. An empty description becomes "Unnamed Card". An
// unknown icon falls back to the type's icon. The description is cut to 64 characters.
void TestCardModel::cardFromCsvCells_data()
{
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<bool>("made");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<QString>("tags");
    QTest::newRow("web") << QStringList{"\"Bank &#44; \\u0041\"", "\"1\"", "\"icn_card_weblogin\"", "\"B|a\""} << true
                         << 1 << "Bank , A"
                         << "icn_card_weblogin"
                         << "a,b";
    QTest::newRow("otp row refused") << QStringList{"\"x\"", "\"5\"", "\"\"", "\"\""} << false << 0 << ""
                                     << ""
                                     << "";
    QTest::newRow("out of range is blank") << QStringList{"\"x\"", "\"99\"", "\"\"", "\"\""} << true << 12 << "x"
                                           << "icn_card_blankdoc"
                                           << "";
    QTest::newRow("not a number is blank") << QStringList{"\"x\"", "\"abc\"", "\"\"", "\"\""} << true << 12 << "x"
                                           << "icn_card_blankdoc"
                                           << "";
    QTest::newRow("empty description") << QStringList{"\"  \"", "\" 6 \"", "\"\"", "\"\""} << true << 6
                                       << "Unnamed Card"
                                       << "icn_card_notes"
                                       << "";
    QTest::newRow("unknown icon takes type icon")
        << QStringList{"\"x\"", "\"2\"", "\"nope\"", "\"\""} << true << 2 << "x"
        << "icn_card_mail"
        << "";
    QTest::newRow("long description cut")
        << QStringList{QString(80, 'd'), "1", "", ""} << true << 1 << QString(64, 'd') << "icn_card_weblogin"
        << "";
    QTest::newRow("too few cells") << QStringList{"x", "1"} << false << 0 << ""
                                   << ""
                                   << "";
}

void TestCardModel::cardFromCsvCells()
{
    QFETCH(QStringList, cells);
    QFETCH(bool, made);
    QFETCH(int, type);
    QFETCH(QString, description);
    QFETCH(QString, icon);
    QFETCH(QString, tags);
    Card c;
    QCOMPARE(::cardFromCsvCells(cells, c), made);
    if (!made)
        return;
    QCOMPARE(c.categoryId(), type);
    QCOMPARE(c.description(), description);
    QCOMPARE(c.iconName(), icon);
    QCOMPARE(c.tags(), tags);
    QCOMPARE(c.fieldCount(), 0); // default fields removed, none given
}

void TestCardModel::cardFromCsvCellsFields()
{
    // Four triples follow. PASSWORD maps to template 2 with its entities decoded. The all-empty
    // triple is skipped. The unknown "whatever" becomes a template-6 note. PIN maps to template 9,
    // with the label cut to 39 characters and the content to 16.
    const QStringList cells{"\"x\"",
                            "\"1\"",
                            "\"\"",
                            "\"\"",
                            "\"PASSWORD\"",
                            "\"My &#34;pw&#34;\"",
                            "\"a&#44;b&#10;c\"",
                            "\"\"",
                            "\"\"",
                            "\"\"",
                            "\"whatever\"",
                            "\"Unknown\"",
                            "\"note text\"",
                            "\"PIN\"",
                            QString(60, 'L'),
                            QString(30, '7')};
    Card c;
    QVERIFY(::cardFromCsvCells(cells, c));
    // The web type's four default fields took sequences 0 to 3 before they were removed, so the
    // imported fields start at 4.
    QCOMPARE(c.fieldCount(), 3);
    QCOMPARE(c.fieldAt(0)->templateId(), 2);
    QCOMPARE(c.fieldAt(0)->label(), QString("My \"pw\""));
    QCOMPARE(c.fieldAt(0)->content(), QString("a,b\nc"));
    QCOMPARE(c.fieldAt(1)->templateId(), 6);
    QCOMPARE(c.fieldAt(1)->content(), QString("note text"));
    QCOMPARE(c.fieldAt(2)->templateId(), 9);
    QCOMPARE(c.fieldAt(2)->label().size(), 39);
    QCOMPARE(c.fieldAt(2)->content(), QString(16, '7'));
    // Sequence numbers continue after the removed default fields.
    QCOMPARE(c.fieldAt(0)->sequenceNumber(), 4);
}

QTEST_GUILESS_MAIN(TestCardModel)
#include "tst_cardmodel.moc"
