// Limits, validators and link building of the card form, without widgets.

#include "mainwindow/fieldrules.h"

#include <QtTest>

class TestFieldRules : public QObject
{
    Q_OBJECT
private slots:
    void email_data();
    void email();
    void iban_data();
    void iban();
    void url_data();
    void url();
    void linkTargets_data();
    void linkTargets();
    void linkHtmlEscapes();
    void tagsText_data();
    void tagsText();
    void descriptionCut_data();
    void descriptionCut();
    void listDescription_data();
    void listDescription();
};

void TestFieldRules::email_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("valid");
    // All three validators accept empty input, so an untouched field is not flagged.
    QTest::newRow("empty is not flagged") << QString() << true;
    QTest::newRow("plain address") << "anna.berg@example.org" << true;
    QTest::newRow("plus and percent") << "a+b%c@mail.example.co" << true;
    // These rows bound the top-level part to two to four letters: one letter fails, five fail,
    // "info" with four passes, and "c0m" fails for its digit.
    QTest::newRow("one-letter top level") << "anna@example.o" << false;
    QTest::newRow("five-letter top level") << "anna@example.abcde" << false;
    QTest::newRow("four-letter top level") << "anna@example.info" << true;
    QTest::newRow("no at sign") << "anna.example.org" << false;
    // The whole text has to be one address: a trailing space or a second address after a space
    // makes it fail.
    QTest::newRow("trailing space") << "anna@example.org " << false;
    QTest::newRow("two addresses") << "a@b.org c@d.org" << false;
    QTest::newRow("digit top level") << "anna@example.c0m" << false;
}

void TestFieldRules::email()
{
    QFETCH(QString, value);
    QFETCH(bool, valid);
    QCOMPARE(FieldRules::isValidEmail(value), valid);
}

void TestFieldRules::iban_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("valid");
    QTest::newRow("empty is not flagged") << QString() << true;
    QTest::newRow("22 characters") << "DE89370400440532013000" << true;
    QTest::newRow("letters in the bank part") << "GB29NWBK60161331926819" << true;
    // The length bounds are 15 to 31: the 15-character row passes and 14 fails, while further down
    // 31 passes and 32 fails.
    QTest::newRow("shortest form, 15") << "NO9386011117947" << true;
    QTest::newRow("14 characters") << "NO938601111794" << false;
    // GB's letters in positions 5 to 8 pass, but here the letter sits at position 13, among
    // characters that must be digits, so the value fails.
    QTest::newRow("letter among the seven digits") << "DE8937040044A532013000" << false;
    // The first two characters must both be letters; a digit in the country code fails.
    QTest::newRow("country code with digit") << "D189370400440532013000" << false;
    QTest::newRow("32 characters is too long") << "MT84MALT011000012345MTLCAST001SXX" << false;
    QTest::newRow("31 characters") << "MT84MALT011000012345MTLCAST001S" << true;
    QTest::newRow("embedded space") << "DE89 370400440532013000" << false;
    // Only the form is checked: check digits "00" pass although no checksum would accept them.
    QTest::newRow("check digits are not computed") << "DE00370400440532013000" << true;
}

void TestFieldRules::iban()
{
    QFETCH(QString, value);
    QFETCH(bool, valid);
    QCOMPARE(FieldRules::isValidIban(value), valid);
}

void TestFieldRules::url_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("valid");
    QTest::newRow("empty is not flagged") << QString() << true;
    QTest::newRow("full address") << "https://example.org/login?x=1" << true;
    QTest::newRow("host only") << "example.org" << true;
    // The toolkit reads user input leniently; only text it cannot make a host of fails.
    QTest::newRow("white space only") << " " << false;
    // A bracketed host that is not a valid address cannot be made into a host, so it fails like
    // white space.
    QTest::newRow("broken bracketed host") << "[x]" << false;
}

void TestFieldRules::url()
{
    QFETCH(QString, value);
    QFETCH(bool, valid);
    QCOMPARE(FieldRules::isValidUrl(value), valid);
}

void TestFieldRules::linkTargets_data()
{
    QTest::addColumn<bool>("email");
    QTest::addColumn<QString>("content");
    QTest::addColumn<QString>("target");
    QTest::newRow("url without scheme") << false << "example.org"
                                        << "http://example.org";
    QTest::newRow("http kept") << false << "http://example.org"
                               << "http://example.org";
    QTest::newRow("https kept") << false << "https://example.org"
                                << "https://example.org";
    QTest::newRow("ftp kept") << false << "ftp://files.example.org"
                              << "ftp://files.example.org";
    QTest::newRow("scheme match is case-sensitive") << false << "HTTPS://example.org"
                                                    << "http://HTTPS://example.org";
    QTest::newRow("other scheme gets http") << false << "file:///etc/passwd"
                                            << "http://file:///etc/passwd";
    QTest::newRow("mail without prefix") << true << "anna@example.org"
                                         << "mailto:anna@example.org";
    // An existing "mailto:" prefix is not added a second time.
    QTest::newRow("mail with prefix") << true << "mailto:anna@example.org"
                                      << "mailto:anna@example.org";
}

void TestFieldRules::linkTargets()
{
    QFETCH(bool, email);
    QFETCH(QString, content);
    QFETCH(QString, target);
    // The row's email flag picks which of the two link builders is under test.
    QCOMPARE(email ? FieldRules::emailLinkTarget(content) : FieldRules::urlLinkTarget(content), target);
}

void TestFieldRules::linkHtmlEscapes()
{
    QCOMPARE(FieldRules::linkHtml(QStringLiteral("http://example.org"), QStringLiteral("example.org")),
             QStringLiteral("<a href=\"http://example.org\">example.org</a>"));
    // A quote in stored content must not close the attribute and add another one.
    const QString html = FieldRules::linkHtml(QStringLiteral("http://a\" onclick=\"x"), QStringLiteral("<b>bold</b>"));
    // The quote in the target must not end the href value early, so no raw quote may come before "
    // onclick".
    QVERIFY(!html.contains(QLatin1String("\" onclick")));
    // The label is escaped too, so its markup shows as text instead of making a bold element.
    QVERIFY(!html.contains(QLatin1String("<b>")));
    // The whole target stays inside one href value, with each quote turned into &quot;.
    QVERIFY(html.startsWith(QLatin1String("<a href=\"http://a&quot; onclick=&quot;x\">")));
}

void TestFieldRules::tagsText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("empty") << QString() << true;
    // Letters, digits, commas, semicolons and spaces are the accepted characters.
    QTest::newRow("words and separators") << "bank, home; work 2024" << true;
    // Letters of any script count, not only ASCII ones.
    QTest::newRow("unicode letters") << QString::fromUtf8("città, Straße, 東京") << true;
    // Hyphen, underscore and pipe are refused although they often separate words.
    QTest::newRow("hyphen") << "home-work" << false;
    QTest::newRow("underscore") << "home_work" << false;
    QTest::newRow("pipe") << "a|b" << false;
    // Tab and newline pass as white space, like the space in the row above.
    QTest::newRow("tab and newline are white space") << "a\tb\nc" << true;
}

void TestFieldRules::tagsText()
{
    QFETCH(QString, text);
    QFETCH(bool, allowed);
    QCOMPARE(FieldRules::tagsTextAllowed(text), allowed);
}

void TestFieldRules::descriptionCut_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("kept");
    QTest::addColumn<bool>("cut");
    // 64 is the limit: 63 and 64 characters come back whole, 65 and 200 are cut to 64 and reported
    // as cut.
    QTest::newRow("63") << 63 << 63 << false;
    QTest::newRow("64") << 64 << 64 << false;
    QTest::newRow("65") << 65 << 64 << true;
    QTest::newRow("200") << 200 << 64 << true;
}

void TestFieldRules::descriptionCut()
{
    QFETCH(int, length);
    QFETCH(int, kept);
    QFETCH(bool, cut);
    QString text;
    // Cycling through a..z gives every length distinct, comparable text, so text.left(kept) checks
    // that the beginning is kept.
    for (int i = 0; i < length; ++i)
        text += QChar(QLatin1Char('a' + i % 26));
    // wasCut starts as the opposite of the expected value, so the check below passes only if
    // cutDescription writes the flag in both cases.
    bool wasCut = !cut;
    const QString out = FieldRules::cutDescription(text, &wasCut);
    QCOMPARE(out, text.left(kept));
    QCOMPARE(wasCut, cut);
}

void TestFieldRules::listDescription_data()
{
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("shown");
    QTest::newRow("short") << "Mail"
                           << "Mail";
    // 25 characters is the longest description the list shows whole.
    QTest::newRow("25 characters") << "abcdefghijklmnopqrstuvwxy"
                                   << "abcdefghijklmnopqrstuvwxy";
    // Longer ones keep their first 25 characters and get "..." added, so 26 characters turn into
    // 28.
    QTest::newRow("26 characters") << "abcdefghijklmnopqrstuvwxyz"
                                   << "abcdefghijklmnopqrstuvwxy...";
}

void TestFieldRules::listDescription()
{
    QFETCH(QString, description);
    QFETCH(QString, shown);
    QCOMPARE(FieldRules::listDescription(description), shown);
}

QTEST_GUILESS_MAIN(TestFieldRules)
#include "tst_fieldrules.moc"
