// The card form's OTP row (Next OTP, field, copy) and the OTP page helpers.

#include <QAccessible>
#include <QClipboard>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QToolButton>
#include <QtTest>

#include "cards/card.h"
#include "codes/ui/otppage.h"
#include "codes/ui/otprow.h"
#include "otp/hotp.h"
#include "otp/timecheck.h"
#include "tests/common/recordingprompter.h"

#include <QLabel>

namespace {

const QString kSecretHex = QStringLiteral("3132333435363738393031323334353637383930"); // "12345678901234567890"

// Builds a type 5 card in the given mode; these tests use "00" for counter-based and "01" for
// time-based passwords, and counter becomes the card's oic.
Card otpCard(const QString& opr, int digits, int counter)
{
    Card c(5);
    c.setDescription(QStringLiteral("Bank"));
    c.setOtpData(opr, digits, counter, "e", "l", "Bank", "bob", "20380101", kSecretHex, true);
    return c;
}

// In-memory TimeDriftStore: tests preset drift and the last check string, and storeTimeDrift
// overwrites both.
class FixedDriftStore : public TimeDriftStore
{
public:
    int lastTimeDrift() const override { return drift; }
    QString lastDriftCheck() const override { return checked; }
    void storeTimeDrift(int d, const QString& c) override
    {
        drift = d;
        checked = c;
    }
    int drift = 0;
    QString checked;
};

} // namespace

class TestOtpRow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void widgetsInTheGrid();
    void counterBasedPasswords_data();
    void counterBasedPasswords();
    void timeBasedPassword_data();
    void timeBasedPassword();
    void refusals_data();
    void refusals();
    void counterStoredBeforeShown_data();
    void counterStoredBeforeShown();
    void timeBasedRefreshes();
    void copyConfirms();
    void otpPage();
    void questionsGoThroughThePrompter();
};

void TestOtpRow::widgetsInTheGrid()
{
    // addToGrid puts the three widgets into the caller's grid at the given row, here 3, columns 0
    // to 2.
    QWidget host;
    auto* grid = new QGridLayout(&host);
    OtpRow row(&host);
    row.addToGrid(grid, 3);
    const char* names[] = {"OTPButton", "OTPField", "ClipboardFieldButton"};
    for (int column = 0; column < 3; ++column) {
        QLayoutItem* item = grid->itemAtPosition(3, column);
        QVERIFY(item && item->widget());
        QCOMPARE(item->widget()->objectName(), QString::fromLatin1(names[column]));
        // Each widget is top-aligned in its cell.
        QVERIFY(item->alignment() & Qt::AlignTop);
    }
    QCOMPARE(row.button()->text(), QStringLiteral("Next OTP"));
    QCOMPARE(row.button()->toolTip(), QStringLiteral("Generate next password"));
    QCOMPARE(row.button()->maximumWidth(), 90);
    QVERIFY(row.field()->isReadOnly());
    QVERIFY(!row.field()->hasFrame());
    QCOMPARE(row.field()->font().weight(), 75);
    QVERIFY(row.field()->text().isEmpty());
    QCOMPARE(row.copyButton()->toolTip(), QStringLiteral("Copy to clipboard"));
}

void TestOtpRow::counterBasedPasswords_data()
{
    // RFC 4226 Appendix D.
    QTest::addColumn<int>("counter");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    // Each press shows the password for the current counter and then advances it. From 0, the
    // first press shows the value for counter 0 and the second the value for counter 1.
    QTest::newRow("from 0") << 0 << "755224"
                            << "287082";
    QTest::newRow("from 3") << 3 << "969429"
                            << "338314";
    QTest::newRow("from 8") << 8 << "399871"
                            << "520489";
}

void TestOtpRow::counterBasedPasswords()
{
    QFETCH(int, counter);
    QFETCH(QString, first);
    QFETCH(QString, second);
    RecordingPrompter prompter;
    QWidget host;
    OtpRow row(&host);
    row.setCard(otpCard("00", 6, counter));
    // counterAdvanced carries the updated Card; its oic is the counter after the press.
    QSignalSpy saved(&row, &OtpRow::counterAdvanced);

    QTest::mouseClick(row.button(), Qt::LeftButton);
    QCOMPARE(row.field()->text(), first);
    QTest::mouseClick(row.button(), Qt::LeftButton);
    QCOMPARE(row.field()->text(), second);
    // No clock runs for a counter-based password: it is read as valid until the next.
    QCOMPARE(QAccessible::queryAccessibleInterface(row.field())->text(QAccessible::Description),
             QStringLiteral("Valid until the next one is made"));

    QVERIFY(prompter.messages.isEmpty());
    QCOMPARE(saved.count(), 2);
    // From counter 3, oic is 4 after the first press and 5 after the second.
    QCOMPARE(saved.at(0).at(0).value<Card>().oic(), counter + 1);
    QCOMPARE(saved.at(1).at(0).value<Card>().oic(), counter + 2);
    QCOMPARE(row.card().oic(), counter + 2);
}

void TestOtpRow::timeBasedPassword_data()
{
    QTest::addColumn<QString>("lastCheck");
    QTest::addColumn<int>("drift");
    QTest::addColumn<bool>("answer");      // to the unvalidated-time question
    QTest::addColumn<QString>("password"); // empty: none
    QTest::addColumn<bool>("asked");

    // RFC 6238 Appendix B, SHA-1, 8 digits, at 1970-01-01 00:00:59 true time.
    QTest::newRow("fresh check") << "19700101000000" << 0 << false << "94287082" << false;
    // With drift 120, nowUtc reads 179 s. Subtracting the stored 120 gives true time 59 and the
    // same password as the first row.
    QTest::newRow("drift subtracted") << "19700101000000" << 120 << false << "94287082" << false;
    // A check string that cannot be parsed does not start a time check.
    QTest::newRow("unparsable check time counts as fresh") << "yesterday" << 0 << false << "94287082" << false;
    QTest::newRow("8 days old, answered No") << "19691224000000" << 0 << false << "" << true;
    QTest::newRow("8 days old, answered Yes") << "19691224000000" << 0 << true << "94287082" << true;
}

void TestOtpRow::timeBasedPassword()
{
    QFETCH(QString, lastCheck);
    QFETCH(int, drift);
    QFETCH(bool, answer);
    QFETCH(QString, password);
    QFETCH(bool, asked);

    RecordingPrompter prompter;
    prompter.answer = answer;
    FixedDriftStore store;
    store.drift = drift;
    store.checked = lastCheck;
    QWidget host;
    OtpRow row(&host);
    row.setCard(otpCard("01", 8, 0));
    CardOtpContext context;
    context.store = &store;
    int checks = 0;
    // Counts calls and reports failure, so an old check goes on to the unvalidated-time question.
    context.runTimeCheck = [&checks]() {
        ++checks;
        return false; // no time server reachable
    };
    // The question goes through the prompter, whose preset answer decides whether a password is
    // made.
    context.confirmUnvalidatedTime = unvalidatedTimeQuestion(&host);
    context.nowUtc = QDateTime::fromSecsSinceEpoch(59 + drift, Qt::UTC); // the local clock runs drift seconds fast
    row.setContext(context);
    QSignalSpy saved(&row, &OtpRow::counterAdvanced);

    QTest::mouseClick(row.button(), Qt::LeftButton);
    QCOMPARE(row.field()->text(), password);
    // The time check runs in exactly the rows that also ask the question.
    QCOMPARE(checks, asked ? 1 : 0);
    QCOMPARE(prompter.questionTitles(),
             asked ? QStringList{QStringLiteral("Warning! Unable to validate local time")} : QStringList());
    QVERIFY(prompter.messages.isEmpty());
    QCOMPARE(saved.count(), password.isEmpty() ? 0 : 1);
    // counterAdvanced fires once per shown password here, yet a time-based card's oic stays 0.
    QCOMPARE(row.card().oic(), 0);
}

void TestOtpRow::refusals_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("digits");
    QTest::addColumn<int>("counter");
    QTest::addColumn<QString>("see");
    QTest::addColumn<QString>("message");
    // Each row breaks one requirement: card type 1, zero digits, a negative counter or an empty
    // secret. see is the hex secret passed to setOtpData.
    QTest::newRow("not an OTP card") << 1 << 6 << 0 << kSecretHex << "Internal error: card not of OTP type";
    QTest::newRow("no digits") << 5 << 0 << 4 << kSecretHex << "Internal error: invalid OTP data";
    QTest::newRow("negative counter") << 5 << 6 << -1 << kSecretHex << "Internal error: invalid OTP data";
    QTest::newRow("empty secret") << 5 << 6 << 4 << ""
                                  << "Internal error: invalid OTP data";
}

void TestOtpRow::refusals()
{
    QFETCH(int, type);
    QFETCH(int, digits);
    QFETCH(int, counter);
    QFETCH(QString, see);
    QFETCH(QString, message);
    RecordingPrompter prompter;
    QWidget host;
    OtpRow row(&host);
    Card card(type);
    card.setOtpData("00", digits, counter, "e", "l", "Bank", "bob", "20380101", see, true);
    row.setCard(card);
    QSignalSpy saved(&row, &OtpRow::counterAdvanced);
    QTest::mouseClick(row.button(), Qt::LeftButton);
    QCOMPARE(prompter.messages, QStringList{message});
    QVERIFY(row.field()->text().isEmpty());
    QCOMPARE(saved.count(), 0);
    // A refusal leaves the counter and the field as they were and emits nothing.
    QCOMPARE(row.card().oic(), card.oic());
}

void TestOtpRow::copyConfirms()
{
    RecordingPrompter prompter;
    QWidget host;
    OtpRow row(&host);
    row.setCard(otpCard("00", 6, 0));

    // The system clipboard by default.
    QTest::mouseClick(row.button(), Qt::LeftButton);
    // With no writer set, copy goes to the system clipboard, carrying the counter-0 password from
    // the first press.
    QTest::mouseClick(row.copyButton(), Qt::LeftButton);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("755224"));

    // The host's clipboard and tool tip when it gives them.
    QStringList copied;
    QStringList tips;
    // Once set, the writer receives the copied text, and the tool-tip callback gets the
    // confirmation with a 2500 ms duration.
    row.setClipboardWriter([&copied](const QString& t) { copied << t; });
    row.setTooltip([&tips](const QString& t, int ms) { tips << t + "@" + QString::number(ms); });
    QTest::mouseClick(row.copyButton(), Qt::LeftButton);
    QCOMPARE(copied, QStringList{"755224"});
    QCOMPARE(tips, QStringList{"OTP copied to clipboard@2500"});

    // A new card empties the field; an empty field copies as empty text.
    row.setCard(otpCard("00", 6, 0));
    QTest::mouseClick(row.copyButton(), Qt::LeftButton);
    QCOMPARE(copied, (QStringList{"755224", ""}));
    QVERIFY(prompter.messages.isEmpty());
}

void TestOtpRow::otpPage()
{
    RecordingPrompter prompter;
    OtpPage page;
    // The title reaches the prompter as given, while the user id is HTML-escaped inside the page
    // body.
    page.shown = true;
    page.title = QStringLiteral("My <Bank>");
    page.userId = QStringLiteral("bob&co");
    page.password = QStringLiteral("755224");
    showOtpPage(nullptr, page);
    QCOMPARE(prompter.pageTitles, QStringList{"My <Bank>"});
    QCOMPARE(prompter.pages.size(), 1);
    const QString html = prompter.pages.first();
    QVERIFY(html.startsWith(QLatin1String("Insert in the appropriate form:")));
    QVERIFY(html.contains(QLatin1String("bob&amp;co")));
    QVERIFY(html.contains(QLatin1String("755224")));
    QVERIFY(html.contains(QLatin1String("#FFB2B2")));

    // No password, no page.
    page.shown = false;
    // Not shown and without a password, showOtpPage does not reach the prompter, so the page count
    // stays at 1.
    page.password.clear();
    showOtpPage(nullptr, page);
    QCOMPARE(prompter.pages.size(), 1);
}

void TestOtpRow::questionsGoThroughThePrompter()
{
    RecordingPrompter prompter;
    // existingCardPrompt returns a callable; each call asks the prompter, which records one
    // question and returns the preset choice.
    const ExistingCardPrompt ask = existingCardPrompt(nullptr);
    for (ExistingCardChoice choice : {ExistingCardChoice::Overwrite, ExistingCardChoice::CreateAnother,
                                      ExistingCardChoice::UseExisting, ExistingCardChoice::Abort}) {
        prompter.choice = choice;
        QCOMPARE(ask(0), choice);
    }
    // One recorded question per call, four in all.
    QCOMPARE(prompter.questions.size(), 4);
}

void TestOtpRow::counterStoredBeforeShown_data()
{
    QTest::addColumn<bool>("stored");
    QTest::newRow("stored: shown") << true;
    QTest::newRow("not stored: nothing shown") << false;
}

// The password of a counter-based card appears only after its counter is on disk.
void TestOtpRow::counterStoredBeforeShown()
{
    QFETCH(bool, stored);
    RecordingPrompter prompter;
    QWidget host;
    OtpRow row(&host);
    row.setCard(otpCard("00", 6, 3));
    QStringList shownWhenStored;
    int storedCounter = -1;
    // Records what the field showed at the moment of storing and the counter it was asked to save;
    // 0 reports success and 1 failure.
    row.setCounterStore([&](Card& card) {
        shownWhenStored << row.field()->text();
        storedCounter = card.oic();
        return stored ? 0 : 1;
    });
    QSignalSpy advanced(&row, &OtpRow::counterAdvanced);
    QTest::mouseClick(row.button(), Qt::LeftButton);
    // Empty text at store time proves the password stays hidden until the counter is saved.
    QCOMPARE(shownWhenStored, QStringList{QString()});
    // Counter 3 is saved as 4 before the password for 3, "969429", is shown.
    QCOMPARE(storedCounter, 4);
    QCOMPARE(row.field()->text(), stored ? QStringLiteral("969429") : QString());
    // A failed store reports the counter-update error and shows no password.
    QCOMPARE(prompter.messages,
             stored ? QStringList() : QStringList{QStringLiteral("Internal error: could not update OTP counter")});
    QCOMPARE(advanced.count(), stored ? 1 : 0);
    // Unsaved, the row keeps the counter on disk: the next press tries the same one.
    QCOMPARE(row.card().oic(), stored ? 4 : 3);
}

// A time-based password shows its seconds left and is replaced when its period ends.
void TestOtpRow::timeBasedRefreshes()
{
    RecordingPrompter prompter;
    FixedDriftStore store;
    // The row subtracts this drift from the clock, so true time is the clock minus 7.
    store.drift = 7;
    QWidget host;
    auto* grid = new QGridLayout(&host);
    OtpRow row(&host);
    row.addToGrid(grid, 0);
    row.setCard(otpCard("01", 8, 0));
    // 1111111080 is a multiple of 30, so with drift 7 a period starts at clock 1111111087; the
    // first press comes 24 s in, at 1111111111.
    const qint64 start = 1111111080 + 7; // a period starts here, after the drift
    qint64 clock = start + 24;
    // The last check is set to the press time, so it counts as fresh and no time question is
    // raised.
    store.checked = QDateTime::fromSecsSinceEpoch(clock, Qt::UTC).toString(QStringLiteral("yyyyMMddHHmmss"));
    CardOtpContext context;
    context.store = &store;
    // The row reads time through this callback, so moving clock moves the row's time.
    context.clock = [&clock] { return QDateTime::fromSecsSinceEpoch(clock, Qt::UTC); };
    row.setContext(context);
    // generateTOTPAt is given the secret in Base64, so the hex secret is converted for it.
    const QString secret = QString::fromLatin1(QByteArray::fromHex(kSecretHex.toLatin1()).toBase64());

    QTest::mouseClick(row.button(), Qt::LeftButton);
    QCOMPARE(row.field()->text(), generateTOTPAt(8, secret, 7, clock));
    // 24 s into a 30 s period leaves 6 s.
    QCOMPARE(row.secondsLabel()->text(), QStringLiteral("6 s left"));
    const QString first = row.field()->text();
    // A screen reader reads the password with the time it still works.
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(row.field());
    QVERIFY(reader);
    QCOMPARE(reader->text(QAccessible::Name), QStringLiteral("One-time password"));
    QCOMPARE(reader->text(QAccessible::Value), first);
    QCOMPARE(reader->text(QAccessible::Description), QStringLiteral("6 s left"));

    clock += 4;
    // tick is invoked by name in place of the timer; 28 s into the period, 2 s are left and the
    // password stays.
    QVERIFY(QMetaObject::invokeMethod(&row, "tick"));
    QCOMPARE(row.secondsLabel()->text(), QStringLiteral("2 s left"));
    QCOMPARE(reader->text(QAccessible::Description), QStringLiteral("2 s left"));
    QCOMPARE(row.field()->text(), first);

    clock += 3; // into the next period
    QVERIFY(QMetaObject::invokeMethod(&row, "tick"));
    // Clock 1111111118 minus the drift is 31 s past the period start, 1 s into the next one: a new
    // password and 29 s left.
    QCOMPARE(row.field()->text(), generateTOTPAt(8, secret, 7, clock));
    QVERIFY(row.field()->text() != first);
    QCOMPARE(row.secondsLabel()->text(), QStringLiteral("29 s left"));
    // The accessible value and description follow the new password and countdown.
    QCOMPARE(reader->text(QAccessible::Value), row.field()->text());
    QCOMPARE(reader->text(QAccessible::Description), QStringLiteral("29 s left"));
    QVERIFY(prompter.messages.isEmpty());
}

QTEST_MAIN(TestOtpRow)
#include "test_otprow.moc"
