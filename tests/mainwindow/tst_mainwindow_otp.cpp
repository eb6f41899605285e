// The authenticator in the main window, through its real widgets: codes read by
// the SQ button, the OTP row of the card form, challenge responses and the
// clock checks. The vault lives in a temporary data folder; no time server is asked.

#include "cards/card.h"
#include "cards/cardstore.h"
#include "cards/cardtype.h"
#include "codes/ui/otpresponsedialog.h"
#include "codes/ui/sqcodedialog.h"
#include "crypto/keyhierarchy.h"
#include "mainwindow/cardform.h"
#include "mainwindow/mainwindow.h"
#include "otp/hotp.h"
#include "otp/timecheck.h"
#include "ui/prompter.h"
#include "vault/vaultlocation.h"
#include "windowtestbase.h"

#include <QApplication>
#include <QClipboard>
#include <QCryptographicHash>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>

#include <functional>
#include <memory>

// Drives the main window's one-time-password paths through its real buttons and fields, and checks
// both what the user is shown and what reaches card storage. Each test opens the data folder in
// init and builds a window with openWindow. That window hands every modal dialog to a scripted
// queue (m_script) and every clock check to a counter. The test then puts text on the clipboard
// and clicks the SQ button, or clicks the OTP row of a shown card. Cards are read back with the
// storage key to confirm the HOTP counter moved exactly one step per password shown.
// ExistingCardChoice is registered as a metatype so keyUriAgain_data can carry it as a QTest
// column.
Q_DECLARE_METATYPE(ExistingCardChoice)

namespace {

// Password of the vault that initTestCase creates once for the whole run.
const char* const kPassword = "Tr0ub4dor&3-horse";

// RFC 4226 Appendix D: the secret "12345678901234567890" and its first HOTP values.
const QString kRfcSecretHex = QStringLiteral("3132333435363738393031323334353637383930");
// The same secret in Base32, as hotpUri puts it in the URI; an import stores it in the hex form
// kRfcSecretHex, which is what the tests compare see() against.
const QString kRfcSecretBase32 = QStringLiteral("GEZDGNBVGY3TQOJQGEZDGNBVGY3TQOJQ");
// Index i is the password for counter i, so a card whose stored oic is n shows kRfcHotp[n] and
// then stores n + 1.
const char* const kRfcHotp[] = {"755224", "287082", "359152", "969429", "338314",
                                "254676", "287922", "162583", "399871", "520489"};

QString hotpUri(const QString& issuer, int counter)
{
    const QString label = issuer.isEmpty() ? QStringLiteral("alice") : issuer + QStringLiteral(":alice");
    // The counter goes through a second arg call because the first one takes only strings; after
    // %1 and %2 are filled, %3 is the lowest placeholder left.
    QString uri = QStringLiteral("otpauth://hotp/%1?secret=%2&counter=%3").arg(label, kRfcSecretBase32).arg(counter);
    if (!issuer.isEmpty())
        uri += QStringLiteral("&issuer=") + issuer;
    return uri;
}

// Builds a challenge text: the fixed prefix and the items, then a semicolon and the Base64 of the
// SHA-256 of the UTF-8 bytes of everything before it.
QString makeChallenge(const QString& items)
{
    const QString body = QStringLiteral("SQ:0500;") + items;
    return body + QLatin1Char(';') +
           QString::fromLatin1(QCryptographicHash::hash(body.toUtf8(), QCryptographicHash::Sha256).toBase64());
}

// Base64 of the raw bytes of text, the encoding the challenge field names and values use in these
// tests.
QString b64(const char* text)
{
    return QString::fromLatin1(QByteArray(text).toBase64());
}

// Presses OK of the code dialog as a user would.
int acceptCodeDialog(QDialog* d)
{
    // Returns -1 without pressing anything when the dialog is not a code dialog or has no button
    // box, so a step that meets the wrong dialog does not accept it.
    auto* dialog = qobject_cast<SQCodeDialog*>(d);
    if (!dialog)
        return -1;
    auto* box = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    if (!box)
        return -1;
    QTest::mouseClick(box->button(QDialogButtonBox::Ok), Qt::LeftButton);
    // Hands the runner the result that the OK click set on the dialog.
    return dialog->result();
}

} // namespace

// QtTest runs the private slots in declaration order, each between init and cleanup; the vault is
// made once in initTestCase.
class TestMainWindowOtp : public WindowTestBase
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void keyUriMakesCard();
    void keyUriWithoutIssuerWaitsForDescription();
    void keyUriAgain_data();
    void keyUriAgain();
    void authenticationSavesCounter();
    void nextOtpSavesCounter();
    void timeBasedCardWithOldCheck_data();
    void timeBasedCardWithOldCheck();
    void challengeOpensResponse();
    void challengeWithoutCard();
    void startupTimeCheck_data();
    void startupTimeCheck();

private:
    // Window over the test data folder, with the scripted dialog runner and the counting clock
    // check installed.
    std::unique_ptr<MainWindow> openWindow();
    // Saves a new OTP card straight to storage without the window, returning its id, or an empty
    // string when saving fails.
    QString storeOtpCard(const QString& description, const QString& opr, int oic, const QString& eid = QString(),
                         const QString& lid = QString(), const QString& uid = QStringLiteral("alice"));
    // Reads one card back from disk; returns a default Card when loading fails.
    Card loadStored(const QString& id);
    // OTP cards on disk, without those whose sync status is D.
    QVector<Card> storedOtpCards();
    // Copies text to the clipboard and presses the SQ button; the dialogs answer from m_script.
    void pressSqButton(MainWindow* w, const QString& clipboardText);
    void showCard(MainWindow* w, const QString& description);
    // Sorted, unlike the list's own order.
    QStringList listedDescriptions(MainWindow* w);

    // Each modal dialog the window runs takes the next step; none left cancels.
    QList<std::function<int(QDialog*)>> m_script;
    // Class names of every dialog given to the runner, in order, whether or not a script step was
    // left for it.
    QStringList m_dialogsRun;
    // Number of times the window called the installed clock check since init.
    int m_timeChecks = 0;
};

// Runs once before every test, so all tests share one vault.
void TestMainWindowOtp::initTestCase()
{
    createVault(QString::fromLatin1(kPassword), 53, 7);
}

void TestMainWindowOtp::init()
{
    // The script, the dialog log and the check count are emptied as well, so nothing carries over
    // from the previous test.
    openDataFolder();
    m_script.clear();
    m_dialogsRun.clear();
    m_timeChecks = 0;
}

void TestMainWindowOtp::cleanup()
{
    closeDataFolder();
}

std::unique_ptr<MainWindow> TestMainWindowOtp::openWindow()
{
    auto w = std::make_unique<MainWindow>(dataFolderPath(), QByteArray(), 3, m_objects.masterKey, nullptr, QString());
    // Counts each check and reports failure without touching the store, the case that
    // startupTimeCheck shows keeps the old drift values.
    w->setTimeCheck([this](TimeDriftStore&) {
        ++m_timeChecks;
        return false;
    });
    w->setDialogRunner([this](QDialog* d) {
        m_dialogsRun << QString::fromLatin1(d->metaObject()->className());
        // Each modal dialog consumes the first script step; with the script empty it is rejected
        // as a cancel would be, so an unexpected dialog never waits for input.
        return m_script.isEmpty() ? int(QDialog::Rejected) : m_script.takeFirst()(d);
    });
    // The window's settings load fills the drift keys; after that, a clock confirmed
    // just now: no time-based password asks for a check unless a test says so.
    PlatformTimeDriftStore().storeTimeDrift(0,
                                            QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMddHHmmss")));
    showWindow(w.get());
    return w;
}

QString TestMainWindowOtp::storeOtpCard(const QString& description, const QString& opr, int oic, const QString& eid,
                                        const QString& lid, const QString& uid)
{
    // kOtpTypeId makes it an OTP card, which storedOtpCards and the window's OTP row look for.
    Card card(CardType::kOtpTypeId);
    card.setDescription(description);
    // Length 6, a fixed string, the description reused as issuer, and the RFC secret in hex. The
    // last flag is true for any opr other than "00"; the time-based test uses "01".
    card.setOtpData(opr, 6, oic, eid, lid, description, uid, QStringLiteral("20380101"), kRfcSecretHex,
                    opr != QLatin1String("00"));
    // A non-zero result from saveCard is a failure; the empty id then fails the caller's QVERIFY.
    if (saveCard(card, dataFolderPath(), m_storageKey, CardSaveNew) != 0)
        return QString();
    return card.id();
}

Card TestMainWindowOtp::loadStored(const QString& id)
{
    Card card;
    if (loadCardById(card, id, dataFolderPath(), m_storageKey) != 0)
        return Card();
    return card;
}

QVector<Card> TestMainWindowOtp::storedOtpCards()
{
    QVector<Card> cards;
    QVector<Card> otp;
    if (loadCardsFromStorage(dataFolderPath(), m_storageKey, cards, nullptr) != 0)
        return otp;
    for (const Card& c : cards) {
        // Only OTP cards whose sync status is not D are counted.
        if (c.isOtp() && c.syncStatus() != QLatin1Char('D'))
            otp << c;
    }
    return otp;
}

void TestMainWindowOtp::pressSqButton(MainWindow* w, const QString& clipboardText)
{
    // The text has to be on the clipboard before the click, since the button reads the code from
    // there.
    QApplication::clipboard()->setText(clipboardText);
    auto* button = w->findChild<QToolButton*>(QStringLiteral("SQImportButton"));
    // QVERIFY here returns only from this helper; the calling test goes on, and its own later
    // checks fail instead.
    QVERIFY(button);
    QTest::mouseClick(button, Qt::LeftButton);
}

void TestMainWindowOtp::showCard(MainWindow* w, const QString& description)
{
    auto* cards = w->findChild<QTreeWidget*>(QStringLiteral("CardsTree"));
    QTreeWidgetItem* item = findItem(cards, description);
    QVERIFY2(item, qPrintable(description));
    // Clicking the item loads the card into the form; the checks below confirm the form now holds
    // that card.
    click(cards, item);
    QVERIFY(w->cardForm()->currentCard());
    QCOMPARE(w->cardForm()->currentCard()->description(), description);
}

QStringList TestMainWindowOtp::listedDescriptions(MainWindow* w)
{
    // The base class returns the tree's own order; sorting lets the tests compare with fixed
    // sorted lists.
    QStringList out = WindowTestBase::listedDescriptions(w);
    out.sort();
    return out;
}

void TestMainWindowOtp::keyUriMakesCard()
{
    auto w = openWindow();
    // Only one dialog is expected, the code dialog, and the script accepts it.
    m_script << acceptCodeDialog;
    pressSqButton(w.get(), hotpUri(QStringLiteral("ACME"), 4));

    QCOMPARE(m_dialogsRun, QStringList{QStringLiteral("SQCodeDialog")});
    QVERIFY2(m_prompter.messages.isEmpty(), qPrintable(m_prompter.messages.join('|')));
    QVERIFY2(m_prompter.messages.isEmpty(), qPrintable(m_prompter.messages.join('|')));
    // The page shows the password for the URI's counter.
    QCOMPARE(m_prompter.pages.size(), 1);
    QVERIFY(m_prompter.pages.first().contains(QLatin1String(kRfcHotp[4])));
    // The URI's issuer becomes the page title.
    QCOMPARE(m_prompter.pageTitles.first(), QStringLiteral("ACME"));

    // Listed, shown in view mode with its OTP row, and stored with the counter moved past the password shown.
    QVERIFY(listedDescriptions(w.get()).contains(QStringLiteral("ACME")));
    QCOMPARE(w->cardForm()->mode(), int(CardForm::ViewMode));
    QVERIFY(w->cardForm()->currentCard());
    QCOMPARE(w->cardForm()->currentCard()->description(), QStringLiteral("ACME"));
    QVERIFY(w->findChild<QPushButton*>(QStringLiteral("OTPButton")));
    const QVector<Card> stored = storedOtpCards();
    QCOMPARE(stored.size(), 1);
    QCOMPARE(stored.first().description(), QStringLiteral("ACME"));
    QCOMPARE(stored.first().uid(), QStringLiteral("alice"));
    QCOMPARE(stored.first().see(), kRfcSecretHex);
    QCOMPARE(stored.first().opr(), QStringLiteral("00"));
    // Counter 4 was shown, so 5 is stored.
    QCOMPARE(stored.first().oic(), 5);
}

void TestMainWindowOtp::keyUriWithoutIssuerWaitsForDescription()
{
    auto w = openWindow();
    m_script << acceptCodeDialog;
    // An empty issuer gives the label alice alone, so the card gets no description.
    pressSqButton(w.get(), hotpUri(QString(), 0));

    QCOMPARE(m_prompter.pages.size(), 1);
    QCOMPARE(m_prompter.messages, QStringList{QStringLiteral("You must assign a card description before saving")});
    // Nothing stored; the new card stays open with its OTP data for the user to name and save.
    QVERIFY(storedOtpCards().isEmpty());
    QCOMPARE(w->cardForm()->mode(), int(CardForm::NewMode));
    QVERIFY(w->cardForm()->tempCard());
    QCOMPARE(w->cardForm()->tempCard()->see(), kRfcSecretHex);

    auto* name = w->findChild<QPlainTextEdit*>(QStringLiteral("CardName"));
    QVERIFY(name);
    name->setPlainText(QStringLiteral("Named later"));
    auto* save = w->findChild<QPushButton*>(QStringLiteral("CardSaveButton"));
    QVERIFY(save);
    // Saving through the form's own button stores the card under the typed name.
    QTest::mouseClick(save, Qt::LeftButton);
    const QVector<Card> stored = storedOtpCards();
    QCOMPARE(stored.size(), 1);
    QCOMPARE(stored.first().description(), QStringLiteral("Named later"));
    QCOMPARE(stored.first().oic(), 1); // the page used counter 0
}

void TestMainWindowOtp::keyUriAgain_data()
{
    QTest::addColumn<ExistingCardChoice>("choice");
    QTest::addColumn<QStringList>("descriptions"); // stored, sorted
    QTest::addColumn<QStringList>("pages");        // passwords shown by the second import
    QTest::addColumn<QList<int>>("counters");      // stored, in the order of descriptions

    // The first import shows counter 2 and stores 3; the second URI carries counter 7.
    QTest::newRow("overwrite") << ExistingCardChoice::Overwrite << QStringList{"ACME"} << QStringList{kRfcHotp[7]}
                               << QList<int>{8};
    // The copy takes counter 7 from the URI, shows it and stores 8, while the original keeps 3;
    // sorting puts ACME before ACME (copy).
    QTest::newRow("create another") << ExistingCardChoice::CreateAnother << QStringList{"ACME", "ACME (copy)"}
                                    << QStringList{kRfcHotp[7]} << QList<int>{3, 8};
    // Only the page, from the stored card's own counter, which must reach the disk.
    QTest::newRow("OTP from existing") << ExistingCardChoice::UseExisting << QStringList{"ACME"}
                                       << QStringList{kRfcHotp[3]} << QList<int>{4};
    // No page is shown and the counter stays at 3.
    QTest::newRow("abort") << ExistingCardChoice::Abort << QStringList{"ACME"} << QStringList{} << QList<int>{3};
}

void TestMainWindowOtp::keyUriAgain()
{
    QFETCH(ExistingCardChoice, choice);
    QFETCH(QStringList, descriptions);
    QFETCH(QStringList, pages);
    QFETCH(QList<int>, counters);

    auto w = openWindow();
    m_script << acceptCodeDialog;
    // First import: counter 2 shown, 3 stored; the prompter is then reset so only the second
    // import is checked.
    pressSqButton(w.get(), hotpUri(QStringLiteral("ACME"), 2));
    QCOMPARE(storedOtpCards().size(), 1);
    m_prompter.reset();
    m_prompter.reset();

    // The prompter answers the existing-card question with this row's choice.
    m_prompter.choice = choice;
    m_script << acceptCodeDialog;
    pressSqButton(w.get(), hotpUri(QStringLiteral("ACME"), 7));

    // Exactly one question is asked, because a card named ACME already exists.
    QCOMPARE(m_prompter.questionTitles(), QStringList{QStringLiteral("existing card")});
    QVERIFY2(m_prompter.messages.isEmpty(), qPrintable(m_prompter.messages.join('|')));
    QCOMPARE(m_prompter.pages.size(), pages.size());
    for (int i = 0; i < pages.size(); ++i)
        QVERIFY2(m_prompter.pages.at(i).contains(pages.at(i)), qPrintable(pages.at(i)));

    QVector<Card> stored = storedOtpCards();
    // Sorted by description so the counters line up with the row's sorted descriptions column.
    std::sort(stored.begin(), stored.end(),
              [](const Card& a, const Card& b) { return a.description() < b.description(); });
    QStringList storedDescriptions;
    QList<int> storedCounters;
    for (const Card& c : stored) {
        storedDescriptions << c.description();
        storedCounters << c.oic();
    }
    QCOMPARE(storedDescriptions, descriptions);
    QCOMPARE(storedCounters, counters);
    QCOMPARE(listedDescriptions(w.get()), descriptions);

    // What the form shows carries the stored counter: the next password does not repeat one.
    QVERIFY(w->cardForm()->currentCard());
    const Card* shown = w->cardForm()->currentCard();
    QCOMPARE(shown->oic(), loadStored(shown->id()).oic());
}

void TestMainWindowOtp::authenticationSavesCounter()
{
    // Stored with counter 5; the code's EID, LID, EDE and UID values equal this card's, and the
    // window picks it.
    const QString id = storeOtpCard(QStringLiteral("Bank"), QStringLiteral("00"), 5, QStringLiteral("e-1"),
                                    QStringLiteral("l-1"), QStringLiteral("bob"));
    QVERIFY(!id.isEmpty());
    auto w = openWindow();
    m_script << acceptCodeDialog;
    pressSqButton(w.get(), QStringLiteral("SQ:0201;EID:e-1;LID:l-1;EDE:Bank;UID:bob;OTS:77"));

    QVERIFY2(m_prompter.messages.isEmpty(), qPrintable(m_prompter.messages.join('|')));
    QCOMPARE(m_prompter.pages.size(), 1);
    QVERIFY(m_prompter.pages.first().contains(QLatin1String(kRfcHotp[5])));
    // Counter 5 was shown, so 6 is both on disk and in the form.
    QCOMPARE(loadStored(id).oic(), 6);
    QVERIFY(w->cardForm()->currentCard());
    QCOMPARE(w->cardForm()->currentCard()->id(), id);
    QCOMPARE(w->cardForm()->currentCard()->oic(), 6);

    // The same code again moves on to the next password.
    m_prompter.reset();
    m_script << acceptCodeDialog;
    pressSqButton(w.get(), QStringLiteral("SQ:0201;EID:e-1;LID:l-1;EDE:Bank;UID:bob;OTS:77"));
    QCOMPARE(m_prompter.pages.size(), 1);
    QVERIFY(m_prompter.pages.first().contains(QLatin1String(kRfcHotp[6])));
    // Counter 6 shown, 7 stored.
    QCOMPARE(loadStored(id).oic(), 7);
}

void TestMainWindowOtp::nextOtpSavesCounter()
{
    // Stored with counter 3 and empty EID, LID and UID.
    const QString id = storeOtpCard(QStringLiteral("Counter card"), QStringLiteral("00"), 3);
    QVERIFY(!id.isEmpty());
    auto w = openWindow();
    showCard(w.get(), QStringLiteral("Counter card"));

    auto* button = w->findChild<QPushButton*>(QStringLiteral("OTPButton"));
    auto* field = w->findChild<QLineEdit*>(QStringLiteral("OTPField"));
    QVERIFY(button && field);
    QVERIFY(field->text().isEmpty());
    QTest::mouseClick(button, Qt::LeftButton);
    // Each click shows kRfcHotp[n] and writes n + 1 to disk before the next click: 3 then 4,
    // stored 4 then 5.
    QCOMPARE(field->text(), QString::fromLatin1(kRfcHotp[3]));
    QCOMPARE(loadStored(id).oic(), 4);
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(field->text(), QString::fromLatin1(kRfcHotp[4]));
    QCOMPARE(loadStored(id).oic(), 5);
    QVERIFY2(m_prompter.messages.isEmpty(), qPrintable(m_prompter.messages.join('|')));
    QVERIFY2(m_prompter.messages.isEmpty(), qPrintable(m_prompter.messages.join('|')));

    // Copy goes through the window's clipboard.
    QToolButton* copy = nullptr;
    for (QToolButton* b : w->cardForm()->findChildren<QToolButton*>(QStringLiteral("ClipboardFieldButton"))) {
        if (!b->property("FieldID").isValid())
            copy = b; // the OTP row's; the field rows' carry their field
    }
    QVERIFY(copy);
    QTest::mouseClick(copy, Qt::LeftButton);
    QCOMPARE(QApplication::clipboard()->text(), QString::fromLatin1(kRfcHotp[4]));

    // Editing the card afterwards must not step the counter back.
    QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("CardEditButton")), Qt::LeftButton);
    auto* name = w->findChild<QPlainTextEdit*>(QStringLiteral("CardName"));
    QVERIFY(name);
    name->setPlainText(QStringLiteral("Counter card renamed"));
    QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("CardUpdateButton")), Qt::LeftButton);
    QCOMPARE(loadStored(id).description(), QStringLiteral("Counter card renamed"));
    // Still 5, not the 3 the card had when it was first shown.
    QCOMPARE(loadStored(id).oic(), 5);

    // Shown again from the list, it carries on from there.
    showCard(w.get(), QStringLiteral("Counter card renamed"));
    button = w->findChild<QPushButton*>(QStringLiteral("OTPButton"));
    field = w->findChild<QLineEdit*>(QStringLiteral("OTPField"));
    QVERIFY(button && field);
    QTest::mouseClick(button, Qt::LeftButton);
    // It carries on at 5: kRfcHotp[5] shown, 6 stored.
    QCOMPARE(field->text(), QString::fromLatin1(kRfcHotp[5]));
    QCOMPARE(loadStored(id).oic(), 6);
}

void TestMainWindowOtp::timeBasedCardWithOldCheck_data()
{
    QTest::addColumn<bool>("generateAnyway");
    QTest::newRow("No: no password") << false;
    QTest::newRow("Yes: password") << true;
}

void TestMainWindowOtp::timeBasedCardWithOldCheck()
{
    QFETCH(bool, generateAnyway);
    // opr "01" with counter 0 is the time-based card; its counter and timestamp must stay as
    // saved.
    const QString id = storeOtpCard(QStringLiteral("Time card"), QStringLiteral("01"), 0);
    QVERIFY(!id.isEmpty());
    // Taken before the window opens, so any write to the card would change it.
    const QDateTime before = loadStored(id).lastUpdate();

    auto w = openWindow();
    // Replaces the fresh check that openWindow stored with one eight days old, after the window is
    // open, so the OTP click runs the clock check.
    PlatformTimeDriftStore().storeTimeDrift(
        0, QDateTime::currentDateTimeUtc().addDays(-8).toString(QStringLiteral("yyyyMMddHHmmss")));
    showCard(w.get(), QStringLiteral("Time card"));
    // Answer to the unvalidated-time question: false leaves the field empty, true makes the
    // password anyway.
    m_prompter.answer = generateAnyway;
    auto* button = w->findChild<QPushButton*>(QStringLiteral("OTPButton"));
    auto* field = w->findChild<QLineEdit*>(QStringLiteral("OTPField"));
    QVERIFY(button && field);
    QTest::mouseClick(button, Qt::LeftButton);

    // The installed check ran once; since it returns false, the user is asked whether to go on.
    QCOMPARE(m_timeChecks, 1);
    QCOMPARE(m_prompter.questionTitles(), QStringList{unvalidatedTimeTitle()});
    QVERIFY2(m_prompter.messages.isEmpty(), qPrintable(m_prompter.messages.join('|')));
    QVERIFY2(m_prompter.messages.isEmpty(), qPrintable(m_prompter.messages.join('|')));
    if (generateAnyway)
        QVERIFY(QRegularExpression(QStringLiteral("^[0-9]{6}$")).match(field->text()).hasMatch());
    else
        QVERIFY(field->text().isEmpty());
    // A time-based password leaves the stored card as it was.
    QCOMPARE(loadStored(id).oic(), 0);
    QCOMPARE(loadStored(id).lastUpdate(), before);
}

void TestMainWindowOtp::challengeOpensResponse()
{
    // Stored with counter 9, which the challenge response must leave unchanged.
    const QString id = storeOtpCard(QStringLiteral("Bank"), QStringLiteral("00"), 9, QStringLiteral("e-1"),
                                    QStringLiteral("l-1"), QStringLiteral("bob"));
    // Decoy with the same user but another enrollment.
    QVERIFY(!storeOtpCard(QStringLiteral("Other bank"), QStringLiteral("00"), 9, QStringLiteral("e-2"),
                          QStringLiteral("l-1"), QStringLiteral("bob"))
                 .isEmpty());
    auto w = openWindow();

    QString title;
    QString response;
    // The second step handles the response dialog. It records the title, types 4711 into the first
    // input, presses OK, reads the response field and then returns Rejected.
    m_script << acceptCodeDialog << [&](QDialog* d) {
        auto* dialog = qobject_cast<OTPResponseDialog*>(d);
        if (!dialog)
            return -1;
        title = dialog->windowTitle();
        auto* input = dialog->findChild<QLineEdit*>(QStringLiteral("UserInput_1"));
        if (!input)
            return -1;
        QTest::keyClicks(input, QStringLiteral("4711"));
        auto* box = dialog->findChild<QDialogButtonBox*>();
        if (!box)
            return -1;
        QTest::mouseClick(box->button(QDialogButtonBox::Ok), Qt::LeftButton);
        response = dialog->findChild<QLineEdit*>(QStringLiteral("OTPResponseField"))->text();
        return int(QDialog::Rejected);
    };
    // Two fields: Amount with value 100, and PIN with an empty value, which the dialog asks for as
    // UserInput_1.
    const QString fields = QStringLiteral("CHF:S:%1,%2;CHF:N:%3,").arg(b64("Amount"), b64("100"), b64("PIN"));
    pressSqButton(w.get(), makeChallenge(QStringLiteral("EID:e-1;LID:l-1;UID:bob;") + fields));

    QCOMPARE(m_dialogsRun, (QStringList{QStringLiteral("SQCodeDialog"), QStringLiteral("OTPResponseDialog")}));
    QVERIFY2(m_prompter.messages.isEmpty(), qPrintable(m_prompter.messages.join('|')));
    QVERIFY2(m_prompter.messages.isEmpty(), qPrintable(m_prompter.messages.join('|')));
    // The title names the matching card's description and the user from the challenge.
    QCOMPARE(title, QStringLiteral("Authorization request from: Bank for user \"bob\""));
    // The enrolled card's secret over the request with the typed value.
    const QString responseString =
        QStringLiteral("CHF:S:%1,%2;CHF:N:%3,%4;").arg(b64("Amount"), b64("100"), b64("PIN"), b64("4711"));
    // The hex secret as Base64 of its bytes, the form generateChallengeOTP takes here.
    const QString secret = QString::fromLatin1(QByteArray::fromHex(kRfcSecretHex.toLatin1()).toBase64());
    // Computed apart from the window, from the same fields with 4711 filled in and each field
    // ending in a semicolon.
    const QString expected = generateChallengeOTP(6, secret, responseString);
    QVERIFY(!expected.isEmpty());
    QCOMPARE(response, expected);
    QCOMPARE(QApplication::clipboard()->text(), expected);
    // A challenge response leaves the counter at 9.
    QCOMPARE(loadStored(id).oic(), 9);
}

void TestMainWindowOtp::challengeWithoutCard()
{
    QVERIFY(!storeOtpCard(QStringLiteral("Bank"), QStringLiteral("00"), 0, QStringLiteral("e-1"), QStringLiteral("l-1"),
                          QStringLiteral("bob"))
                 .isEmpty());
    auto w = openWindow();
    m_script << acceptCodeDialog;
    // Same EID and LID but user carol, whom no stored card has.
    pressSqButton(
        w.get(), makeChallenge(QStringLiteral("EID:e-1;LID:l-1;UID:carol;CHF:S:%1,%2").arg(b64("Amount"), b64("100"))));
    // Only the code dialog runs; no response dialog opens.
    QCOMPARE(m_dialogsRun, QStringList{QStringLiteral("SQCodeDialog")});
    QCOMPARE(m_prompter.messages, QStringList{QStringLiteral("No matching card for this Challenge Message")});
}

void TestMainWindowOtp::startupTimeCheck_data()
{
    QTest::addColumn<bool>("started");
    QTest::addColumn<bool>("succeeds");
    QTest::addColumn<int>("checks");
    QTest::newRow("not started: no query") << false << true << 0;
    QTest::newRow("succeeds: drift stored") << true << true << 1;
    QTest::newRow("fails: silent, old values kept") << true << false << 1;
}

void TestMainWindowOtp::startupTimeCheck()
{
    QFETCH(bool, started);
    QFETCH(bool, succeeds);
    QFETCH(int, checks);
    // Built directly instead of through openWindow, so this test sets its own drift values and
    // check.
    auto w = std::make_unique<MainWindow>(dataFolderPath(), QByteArray(), 3, m_objects.masterKey, nullptr, QString());
    // Old values that the not-started and failing rows must leave in place.
    PlatformTimeDriftStore().storeTimeDrift(5, QStringLiteral("20240101000000"));
    int calls = 0;
    w->setTimeCheck([&](TimeDriftStore& store) {
        ++calls;
        // A succeeding check writes new values through the store it is handed.
        if (succeeds)
            store.storeTimeDrift(42, QStringLiteral("20250601120000"));
        return succeeds;
    });
    // Without startNetworkServices no check runs at all, hence 0 checks in that row.
    if (started)
        w->startNetworkServices();
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    // Cleared after the window is exposed, so the checks below see only what happens during the
    // waits.
    m_prompter.reset();
    // Long enough for the delayed check; a second show must not repeat it.
    QTest::qWait(600);
    w->hide();
    w->show();
    QTest::qWait(400);

    QCOMPARE(calls, checks);
    QVERIFY(m_prompter.messages.isEmpty());
    QVERIFY(m_prompter.messages.isEmpty());
    QVERIFY(m_prompter.questions.isEmpty());
    // New values appear only when the check both ran and succeeded; otherwise drift 5 and its
    // timestamp remain.
    const bool stored = started && succeeds;
    QCOMPARE(PlatformTimeDriftStore().lastTimeDrift(), stored ? 42 : 5);
    QCOMPARE(PlatformTimeDriftStore().lastDriftCheck(),
             stored ? QStringLiteral("20250601120000") : QStringLiteral("20240101000000"));
}

// Creates the QApplication that the clipboard and widgets need, then runs the slots.
QTEST_MAIN(TestMainWindowOtp)
#include "tst_mainwindow_otp.moc"
