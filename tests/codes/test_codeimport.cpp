// Card outcomes of validated codes: find, create, update, the three-way choice
// and its copy names, and the OTP page.

#include <QStandardPaths>
#include <QtTest>

#include "cards/card.h"
#include "codes/codeimport.h"
#include "otp/hotp.h"

// Registers ExistingCardChoice so QTest can use it as a data column.
Q_DECLARE_METATYPE(ExistingCardChoice)

namespace {

const QString kSecret32 = QStringLiteral("GEZDGNBVGY3TQOJQGEZDGNBVGY3TQOJQ"); // "12345678901234567890"
// Cards store the secret in this hex form; newKeyUriCard checks that importing kSecret32 produces
// exactly this string.
const QString kSecretHex = QStringLiteral("3132333435363738393031323334353637383930");

// Runs the dialog's own checks on a URI so importCode receives a real CodeCheck.
CodeCheck uriCheck(const QString& uri)
{
    return checkCode(CodeKind::KeyUri, uri);
}

// OTP card with protocol "00", six digits and counter oic; the authentication and challenge tests
// find it through its eid, lid and uid.
Card enrolled(const QString& eid, const QString& lid, const QString& uid, int oic = 0)
{
    Card c(5);
    c.setDescription(QStringLiteral("Enrolled"));
    c.setOtpData("00", 6, oic, eid, lid, "Bank", uid, "20380101", kSecretHex, true);
    return c;
}

QString userFieldContent(const Card& c)
{
    for (const CardField& f : c.fields()) {
        if (f.templateId() == 0)
            return f.content();
    }
    return QStringLiteral("<none>");
}

} // namespace

class TestCodeImport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void newKeyUriCard();
    void keyUriRefusals_data();
    void keyUriRefusals();
    void existingKeyUriCard_data();
    void existingKeyUriCard();
    void copyNames_data();
    void copyNames();
    void cardFromBeforeSpacesWereKeptIsFound();
    void authentication();
    void enrollmentAddsThenUpdates();
    void counterOutOfRange_data();
    void counterOutOfRange();
    void challengeTarget();
    void pageEscapesValues();
};

void TestCodeImport::newKeyUriCard()
{
    // One plain card and no OTP card, so the import must be an Add with existingIndex -1.
    QVector<Card> cards{Card(1)};
    // No callback: with nothing matching, no choice may be asked for.
    const CodeImport r =
        importCode(CodeKind::KeyUri, uriCheck("otpauth://hotp/ACME:alice?secret=" + kSecret32 + "&counter=3&digits=6"),
                   cards, nullptr, CardOtpContext());
    QCOMPARE(r.result, int(ImportOk));
    QCOMPARE(r.operation, CardOperation::Add);
    QCOMPARE(r.existingIndex, -1);
    QVERIFY(r.card.isOtp());
    QCOMPARE(r.card.description(), QStringLiteral("ACME"));
    // hotp gives protocol "00"; the totp import below gives "01".
    QCOMPARE(r.card.opr(), QStringLiteral("00"));
    QCOMPARE(r.card.oln(), 6);
    QCOMPARE(r.card.see(), kSecretHex);
    QCOMPARE(r.card.uid(), QStringLiteral("alice"));
    QCOMPARE(r.card.ede(), QStringLiteral("ACME"));
    // The URI has no expiry, so the card gets this fixed date.
    QCOMPARE(r.card.exd(), QStringLiteral("20380101"));
    QVERIFY(!r.card.bke());
    QVERIFY(r.card.eid().isEmpty());
    QCOMPARE(userFieldContent(r.card), QStringLiteral("alice"));
    // The page used counter 3 and the card moved on to 4.
    QVERIFY(r.page.shown);
    // The page password comes from counter 3 of the URI.
    QCOMPARE(r.page.password, QStringLiteral("969429"));
    QCOMPARE(r.page.userId, QStringLiteral("alice"));
    QCOMPARE(r.page.title, QStringLiteral("ACME"));
    QCOMPARE(r.card.oic(), 4);
    // importCode returns the new card but does not append it to the list.
    QCOMPARE(cards.size(), 1);

    // A time-based URI without issuer: empty description, bke set, counter 0.
    const CodeImport t = importCode(CodeKind::KeyUri, uriCheck("otpauth://totp/bob?secret=" + kSecret32), cards,
                                    nullptr, CardOtpContext());
    QCOMPARE(t.result, int(ImportOk));
    QVERIFY(t.card.description().isEmpty());
    QCOMPARE(t.card.opr(), QStringLiteral("01"));
    QVERIFY(t.card.bke());
    QCOMPARE(t.card.oic(), 0);
}

void TestCodeImport::keyUriRefusals_data()
{
    QTest::addColumn<QString>("uri");
    QTest::newRow("hotp without counter") << "otpauth://hotp/ACME:alice?secret=" + kSecret32;
    QTest::newRow("hotp with a word for counter") << "otpauth://hotp/ACME:alice?secret=" + kSecret32 + "&counter=x";
    QTest::newRow("secret outside base32") << QStringLiteral("otpauth://totp/ACME:alice?secret=0189!!");
    QTest::newRow("secret of impossible length") << QStringLiteral("otpauth://totp/ACME:alice?secret=ABC");
    QTest::newRow("digits no number") << "otpauth://totp/ACME:alice?secret=" + kSecret32 + "&digits=six";
    QTest::newRow("digits zero") << "otpauth://totp/ACME:alice?secret=" + kSecret32 + "&digits=0";
}

void TestCodeImport::keyUriRefusals()
{
    QFETCH(QString, uri);
    const CodeCheck check = uriCheck(uri);
    // checkCode lets these through; only importCode refuses them.
    QVERIFY(!check.failed); // the dialog lets these through
    QVector<Card> cards{enrolled("e", "l", "alice")};
    const Card before = cards.at(0);
    int asked = 0;
    // The callback counts calls, and the refusal must come before any existing card is offered.
    const CodeImport r = importCode(
        CodeKind::KeyUri, check, cards,
        [&](int) {
            ++asked;
            return ExistingCardChoice::Overwrite;
        },
        CardOtpContext());
    QCOMPARE(r.result, int(ImportBadKeyUri));
    QCOMPARE(r.message, QStringLiteral("OTP authenticator: incorrect Key URI Format"));
    QCOMPARE(r.operation, CardOperation::None);
    QCOMPARE(asked, 0);
    // The matching card in the list must be left exactly as it was.
    QVERIFY(cards.at(0).sameStoredContent(before));
}

void TestCodeImport::existingKeyUriCard_data()
{
    QTest::addColumn<ExistingCardChoice>("choice");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("operation");
    QTest::addColumn<QString>("description");
    // The existing card starts at counter 7.
    QTest::addColumn<int>("listCounter"); // the list card's counter afterwards
    QTest::newRow("overwrite") << ExistingCardChoice::Overwrite << int(ImportOk) << int(CardOperation::Update) << "ACME"
                               << 7;
    QTest::newRow("create another") << ExistingCardChoice::CreateAnother << int(ImportOk) << int(CardOperation::Add)
                                    << "ACME (copy)" << 7;
    // UseExisting keeps the old name and advances the list card from 7 to 8, since its counter 7
    // made the page.
    QTest::newRow("use existing") << ExistingCardChoice::UseExisting << int(ImportOk) << int(CardOperation::None)
                                  << "Old name" << 8;
    QTest::newRow("abort") << ExistingCardChoice::Abort << int(ImportAborted) << int(CardOperation::None) << "" << 7;
}

void TestCodeImport::existingKeyUriCard()
{
    QFETCH(ExistingCardChoice, choice);
    QFETCH(int, result);
    QFETCH(int, operation);
    QFETCH(QString, description);
    QFETCH(int, listCounter);
    Card existing(5);
    existing.setDescription(QStringLiteral("Old name"));
    // Same user and secret as the URI, protocol "00", counter 7 and no eid.
    existing.setOtpData("00", 6, 7, "", "", "Old name", "alice", "20380101", kSecretHex, false);
    // The match sits at index 1 behind a plain card, so the callback must receive its list index.
    QVector<Card> cards{Card(1), existing};
    int askedFor = -1;
    const CodeImport r = importCode(
        CodeKind::KeyUri, uriCheck("otpauth://hotp/ACME:alice?secret=" + kSecret32 + "&counter=1"), cards,
        [&](int index) {
            askedFor = index;
            return choice;
        },
        CardOtpContext());
    QCOMPARE(askedFor, 1);
    QCOMPARE(r.result, result);
    QCOMPARE(int(r.operation), operation);
    QCOMPARE(r.existingIndex, 1);
    // Only UseExisting changes the list card in place; every other choice leaves its counter at 7.
    QCOMPARE(cards.at(1).oic(), listCounter);
    if (result != ImportOk) {
        QVERIFY(!r.page.shown);
        QVERIFY(r.message.isEmpty());
        return;
    }
    QCOMPARE(r.card.description(), description);
    QVERIFY(r.page.shown);
    if (choice == ExistingCardChoice::UseExisting) {
        // Uses the list card's counter 7 and its hex secret turned into bytes and then into
        // Base64, the form generateHOTP takes here.
        QCOMPARE(r.page.password,
                 generateHOTP(6, QString::fromLatin1(QByteArray::fromHex(kSecretHex.toLatin1()).toBase64()), 7));
    } else {
        QCOMPARE(r.page.password, QStringLiteral("287082")); // counter 1 of the URI
        // The imported card moves from the URI's counter 1 to 2.
        QCOMPARE(r.card.oic(), 2);
    }
    // Overwrite keeps the list card's id, while CreateAnother gets a new one.
    if (choice == ExistingCardChoice::Overwrite)
        QCOMPARE(r.card.id(), cards.at(1).id());
    if (choice == ExistingCardChoice::CreateAnother)
        QVERIFY(r.card.id() != cards.at(1).id());
}

void TestCodeImport::copyNames_data()
{
    QTest::addColumn<int>("matching");
    QTest::addColumn<QString>("expected");
    QTest::newRow("one card") << 1 << "ACME (copy)";
    // One match gives "(copy)", and from two on the count is added: 2 gives "(copy 2)" and 5 gives
    // "(copy 5)".
    QTest::newRow("two cards") << 2 << "ACME (copy 2)";
    QTest::newRow("five cards") << 5 << "ACME (copy 5)";
}

void TestCodeImport::copyNames()
{
    QFETCH(int, matching);
    QFETCH(QString, expected);
    QVector<Card> cards;
    for (int i = 0; i < matching; ++i) {
        Card c(5);
        c.setOtpData("01", 6, 0, "", "", "ACME", "alice", "20380101", kSecretHex, true);
        cards.append(c);
    }
    // A card with another protocol does not count.
    Card other(5);
    other.setOtpData("00", 6, 0, "", "", "ACME", "alice", "20380101", kSecretHex, true);
    cards.append(other);
    // Matching is by user, secret and protocol, so the "00" card is not counted against "01".
    QCOMPARE(countKeyUriCards(cards, "alice", kSecretHex, "01"), matching);
    const CodeImport r = importCode(
        CodeKind::KeyUri, uriCheck("otpauth://totp/ACME:alice?secret=" + kSecret32), cards,
        [](int) { return ExistingCardChoice::CreateAnother; }, CardOtpContext());
    QCOMPARE(r.result, int(ImportOk));
    QCOMPARE(r.card.description(), expected);
}

void TestCodeImport::cardFromBeforeSpacesWereKeptIsFound()
{
    // Earlier versions stored "Jane Doe" as "JaneDoe"; importing the same code again finds that card.
    QVector<Card> cards;
    Card old(5);
    // Stored with no spaces in issuer and user.
    old.setOtpData("01", 6, 0, "", "", "ACMECo", "JaneDoe", "20380101", kSecretHex, true);
    cards.append(old);
    Card other(5);
    // Same secret and protocol but a different user, so it must not be offered.
    other.setOtpData("01", 6, 0, "", "", "ACME", "Jane Dove", "20380101", kSecretHex, true);
    cards.append(other);
    int offered = -1;
    const CodeImport r = importCode(
        CodeKind::KeyUri, uriCheck("otpauth://totp/ACME%20Co:Jane%20Doe?secret=" + kSecret32), cards,
        [&](int index) {
            offered = index;
            return ExistingCardChoice::Overwrite;
        },
        CardOtpContext());
    QCOMPARE(r.result, int(ImportOk));
    QCOMPARE(offered, 0);
    QCOMPARE(r.operation, CardOperation::Update);
    QCOMPARE(r.card.id(), old.id());
    // The updated card takes the spaced names from the URI.
    QCOMPARE(r.card.uid(), QStringLiteral("Jane Doe"));
    QCOMPARE(r.card.description(), QStringLiteral("ACME Co"));
    // The unspaced card counts as a match for "Jane Doe", while "Jane Dove" does not.
    QCOMPARE(countKeyUriCards(cards, "Jane Doe", kSecretHex, "01"), 1);
}

void TestCodeImport::authentication()
{
    // Two enrolled cards share user bob; only eid e2 with lid l2 matches the code.
    QVector<Card> cards{Card(1), enrolled("e1", "l1", "bob", 5), enrolled("e2", "l2", "bob", 0)};
    const CodeCheck ok = checkCode(CodeKind::Authentication, "SQ:0201;EID:e2;LID:l2;EDE:Bank;UID:bob;OTS:1");
    const CodeImport r = importCode(CodeKind::Authentication, ok, cards, nullptr, CardOtpContext());
    QCOMPARE(r.result, int(ImportOk));
    QCOMPARE(r.existingIndex, 2);
    // No Add or Update, yet the matched list card's counter goes from 0 to 1 and the card at index
    // 1 keeps 5.
    QCOMPARE(r.operation, CardOperation::None);
    // Page password made from counter 0 of the matched card.
    QCOMPARE(r.page.password, QStringLiteral("755224"));
    QCOMPARE(cards.at(2).oic(), 1); // advanced in memory
    QCOMPARE(cards.at(1).oic(), 5);

    // eid e3 matches no card.
    const CodeCheck none = checkCode(CodeKind::Authentication, "SQ:0201;EID:e3;LID:l2;EDE:Bank;UID:bob;OTS:1");
    const CodeImport n = importCode(CodeKind::Authentication, none, cards, nullptr, CardOtpContext());
    QCOMPARE(n.result, int(ImportNoCard));
    QCOMPARE(n.message, QStringLiteral("No corresponding card. Please re-check authentication code"));

    // A CodeCheck marked failed is refused without touching the cards, so the counter stays at 1.
    CodeCheck refused = ok;
    refused.failed = true;
    QCOMPARE(importCode(CodeKind::Authentication, refused, cards, nullptr, CardOtpContext()).result,
             int(ImportNotAccepted));
    QCOMPARE(cards.at(2).oic(), 1);
}

void TestCodeImport::enrollmentAddsThenUpdates()
{
    // Built by hand as if decrypted from an enrollment, so no encryption is needed here.
    CodeCheck check;
    check.failed = false;
    check.close = true;
    check.sqFields = {{"EID", "e9"}, {"LID", "l9"}, {"EDE", "Bank"}, {"UID", "carol"},    {"EXD", "20301231"},
                      {"OPR", "00"}, {"OLN", "8"},  {"OIC", "2"},    {"SEE", kSecretHex}, {"BKE", "1"}};
    QVector<Card> cards{Card(1)};
    const CodeImport add = importCode(CodeKind::Enrollment, check, cards, nullptr, CardOtpContext());
    QCOMPARE(add.result, int(ImportOk));
    QCOMPARE(add.operation, CardOperation::Add);
    QCOMPARE(add.card.description(), QStringLiteral("Bank"));
    QCOMPARE(add.card.eid(), QStringLiteral("e9"));
    QCOMPARE(add.card.exd(), QStringLiteral("20301231"));
    QVERIFY(add.card.bke());
    QCOMPARE(userFieldContent(add.card), QStringLiteral("carol"));
    // The page uses OLN 8 and OIC 2, and the card then holds 3.
    QCOMPARE(add.page.password,
             generateHOTP(8, QString::fromLatin1(QByteArray::fromHex(kSecretHex.toLatin1()).toBase64()), 2));
    QCOMPARE(add.card.oic(), 3);

    // Appending the returned card lets the second import find it through eid, lid and uid.
    cards.append(add.card);
    // Changed EDE and BKE must update the matched card rather than add another.
    check.sqFields["EDE"] = QStringLiteral("Bank renamed");
    check.sqFields["BKE"] = QStringLiteral("0");
    const CodeImport upd = importCode(CodeKind::Enrollment, check, cards, nullptr, CardOtpContext());
    QCOMPARE(upd.operation, CardOperation::Update);
    QCOMPARE(upd.existingIndex, 1);
    QCOMPARE(upd.card.id(), add.card.id());
    QCOMPARE(upd.card.description(), QStringLiteral("Bank renamed"));
    QVERIFY(!upd.card.bke());
}

void TestCodeImport::counterOutOfRange_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("counter");
    QTest::newRow("key URI, negative") << int(CodeKind::KeyUri) << "-3";
    // 2147483647 is the largest int, so the counter after it would not fit.
    QTest::newRow("key URI, no room to move on") << int(CodeKind::KeyUri) << "2147483647";
    QTest::newRow("enrollment, negative") << int(CodeKind::Enrollment) << "-3";
    QTest::newRow("enrollment, no room to move on") << int(CodeKind::Enrollment) << "2147483647";
}

// A counter that could never make a password, or overflows at the next one, is refused.
void TestCodeImport::counterOutOfRange()
{
    QFETCH(int, kind);
    QFETCH(QString, counter);
    CodeCheck check;
    if (kind == int(CodeKind::KeyUri)) {
        check = uriCheck("otpauth://hotp/ACME:alice?secret=" + kSecret32 + "&counter=" + counter);
    } else {
        check.failed = false;
        check.close = true;
        check.sqFields = {{"EID", "e9"}, {"LID", "l9"}, {"EDE", "Bank"},  {"UID", "carol"},    {"EXD", "20301231"},
                          {"OPR", "00"}, {"OLN", "8"},  {"OIC", counter}, {"SEE", kSecretHex}, {"BKE", "1"}};
    }
    QVector<Card> cards{Card(1)};
    // The refusal must come before anything is added to the list.
    const CodeImport r = importCode(CodeKind(kind), check, cards, nullptr, CardOtpContext());
    QVERIFY(r.result != int(ImportOk));
    QCOMPARE(r.message, QStringLiteral("The OTP counter must be between 0 and 2147483646"));
    QCOMPARE(r.operation, CardOperation::None);
    QCOMPARE(cards.size(), 1);
}

void TestCodeImport::challengeTarget()
{
    QVector<Card> cards{enrolled("e1", "l1", "bob")};
    CodeCheck check;
    check.failed = false;
    check.sqFields = {{"EID", "e1"}, {"LID", "l1"}, {"UID", "bob"}};
    // With no challenge fields the import is refused as empty.
    QCOMPARE(importCode(CodeKind::Challenge, check, cards, nullptr, CardOtpContext()).message,
             QStringLiteral("Empty message: nothing to show"));
    ChallengeField f;
    // One parsed field makes the challenge non-empty.
    QVERIFY(f.parse(QStringLiteral("CHF:S:QW1vdW50,MTAw")));
    check.challenge.fields = {f};
    const CodeImport r = importCode(CodeKind::Challenge, check, cards, nullptr, CardOtpContext());
    QCOMPARE(r.result, int(ImportOk));
    QCOMPARE(r.existingIndex, 0);
    // Showing a challenge leaves the card's counter at 0.
    QCOMPARE(cards.at(0).oic(), 0);
    check.sqFields["UID"] = QStringLiteral("eve");
    QCOMPARE(importCode(CodeKind::Challenge, check, cards, nullptr, CardOtpContext()).message,
             QStringLiteral("No matching card for this Challenge Message"));
    // An empty UID is refused as an internal error rather than as no match.
    check.sqFields["UID"] = QString();
    QCOMPARE(importCode(CodeKind::Challenge, check, cards, nullptr, CardOtpContext()).message,
             QStringLiteral("Internal error reading Challenge message. Please check message"));
}

void TestCodeImport::pageEscapesValues()
{
    // The value holds HTML markup and an ampersand, which otpPageHtml must escape.
    const QString html = otpPageHtml(QStringLiteral("<b>x</b>&"), QStringLiteral("123456"));
    QVERIFY(html.startsWith(QStringLiteral("Insert in the appropriate form:")));
    QVERIFY(html.contains(QStringLiteral("&lt;b&gt;x&lt;/b&gt;&amp;")));
    QVERIFY(!html.contains(QStringLiteral("<b>x</b>")));
    QVERIFY(html.contains(QStringLiteral("123456")));
    QVERIFY(html.contains(QStringLiteral("#FFB2B2")));
}

QTEST_GUILESS_MAIN(TestCodeImport)
#include "test_codeimport.moc"
