// Faults a user met in the main window, each driven through the real widgets on a
// vault in a temporary data folder: dates that appeared from nowhere, edits lost to
// Esc or a lock, HOTP passwords shown before their counter was stored, digits lost
// in masked fields, and the smaller things of the window.

#include "cards/card.h"
#include "cards/cardstore.h"
#include "cards/cardtype.h"
#include "mainwindow/cardform.h"
#include "mainwindow/lockhandover.h"
#include "mainwindow/mainwindow.h"
#include "otp/timecheck.h"
#include "settings/settings.h"
#include "tests/common/recordingprompter.h"
#include "vault/vaultlocation.h"
#include "windowtestbase.h"

#include <QAction>
#include <QApplication>
#include <QDateEdit>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QToolButton>
#include <QToolTip>
#include <QTreeWidget>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

// Master password of the vault made once in initTestCase.
const char* const kPassword = "Tr0ub4dor&3-horse";

// Template ids used below.
constexpr int kPasswordTmpl = 2;
constexpr int kExpiryDate = 8;
constexpr int kPin = 9;
constexpr int kCvv = 10;
constexpr int kCardNumber = 11;
constexpr int kBirthDate = 23; // read back as 17, which shares its internal label

// Hex secret passed to setOtpData in hotpFailedSaveShowsNothing. The password expected there at
// counter 3 comes from it.
const QString kRfcSecretHex = QStringLiteral("3132333435363738393031323334353637383930");

// A prompter that can act while its question is open, as a lock timer would.
class HookPrompter : public RecordingPrompter
{
public:
    // The hook is moved out and cleared before it runs, so it fires only once, and a question
    // asked from inside the hook does not start it again. The question is then recorded and
    // answered by RecordingPrompter.
    bool ask(QWidget* parent, const QString& title, const QString& text, bool defaultYes) override
    {
        if (onAsk) {
            auto hook = std::move(onAsk);
            onAsk = nullptr;
            hook();
        }
        return RecordingPrompter::ask(parent, title, text, defaultYes);
    }
    // Set by a test just before the question it should act in. init clears it so a hook never
    // outlives its test.
    std::function<void()> onAsk;
};

// The content of the first field with this label.
QString contentOf(const Card& card, const QString& label)
{
    // The first field with the label wins.
    for (const CardField& f : card.fields()) {
        if (f.label() == label)
            return f.content();
    }
    // A sentinel rather than an empty string, so a missing field cannot pass a check for empty
    // content.
    return QStringLiteral("<no such field>");
}

// A host for the card form alone; the tips it is asked for go to the window's centre.
class FormHost : public CardFormHost
{
public:
    QStringList existingTags() const override { return {}; }
    bool descriptionTaken(const QString&, int, const QString&) const override { return false; }
    // The store, remove and counter calls only return 1; the form hosted here is never saved.
    int storeNewCard(Card&) override { return 1; }
    int storeUpdatedCard(Card&) override { return 1; }
    int removeCard(Card&) override { return 1; }
    // The copied text and any tip request are recorded. copiedTipAtTheButton uses them to check
    // that the PIN was copied and that no tip went through the host.
    void copyToClipboard(const QString& text) override { copied = text; }
    void showTooltip(const QString& text, int) override { tips << text; }
    void showStatusMessage(const QString&) override {}
    CardOtpContext otpContext() override { return {}; }
    int storeOtpCounter(Card&) override { return 1; }

    QString copied;
    QStringList tips;
};

// Returns empty when the file cannot be opened. The byte comparisons below check that the "before"
// bytes are not empty.
QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// Each test drives a MainWindow opened on the test vault. Questions and messages go to m_hooks,
// installed as the Prompter for the whole run. A card held across a lock lives in LockHandover,
// which init and cleanup empty so no test sees another's held card.
class TestWindowFaults : public WindowTestBase
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void untouchedDatesStayEmpty();
    void untouchedEditWritesNothing_data();
    void untouchedEditWritesNothing();
    void chosenDateIsStored();
    void escapeAsks_data();
    void escapeAsks();
    void lockHoldsUnsavedCard_data();
    void lockHoldsUnsavedCard();
    void heldCardNeedsTheSameVault();
    void hotpFailedSaveShowsNothing();
    void digitsAfterClickInTheMiddle_data();
    void digitsAfterClickInTheMiddle();
    void clearedSearchListsAll();
    void settingsSaveFailureIsShown_data();
    void settingsSaveFailureIsShown();
    void emptySecretShowsEmpty();
    void searchWithoutMatchSaysSo();
    void deleteNamesTheCard();
    void tagPickerPreselects();
    void layoutSurvivesLock();
    void lockInFileMenu();
    void copiedTipAtTheButton();
    void revealToggleWhileEditing();
    void fieldsCappedOnWideWindow();

private:
    std::unique_ptr<MainWindow> openWindow();
    QString storeCard(int type, const QString& description, const QMap<int, QString>& contents,
                      const QString& tags = QString());
    QString cardPath(const QString& id) const;
    QWidget* content(MainWindow* w, int templateId);
    void openNewCard(MainWindow* w, const QString& category);
    void pressEdit(MainWindow* w);

    HookPrompter m_hooks;
};

void TestWindowFaults::initTestCase()
{
    createVault(QString::fromLatin1(kPassword), 41, 3);
    Prompter::setInstance(&m_hooks);
}

void TestWindowFaults::init()
{
    openDataFolder();
    // Answers, questions and messages of the previous test are cleared, and its hook with them.
    m_hooks.reset();
    m_hooks.onAsk = nullptr;
    LockHandover::instance().clear();
}

void TestWindowFaults::cleanup()
{
    LockHandover::instance().clear();
    closeDataFolder();
}

std::unique_ptr<MainWindow> TestWindowFaults::openWindow()
{
    auto w = std::make_unique<MainWindow>(dataFolderPath(), QByteArray(), 3, m_objects.masterKey, nullptr, QString());
    PlatformTimeDriftStore().storeTimeDrift(0,
                                            QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMddHHmmss")));
    w->show();
    if (!QTest::qWaitForWindowExposed(w.get()))
        qWarning("window not exposed");
    // What the window said while opening (a new settings file) is not under test.
    m_hooks.messages.clear();
    m_hooks.titles.clear();
    return w;
}

QString TestWindowFaults::storeCard(int type, const QString& description, const QMap<int, QString>& contents,
                                    const QString& tags)
{
    Card card(type);
    card.setDescription(description);
    // Tags are one comma-separated string. In tagPickerPreselects, "home,plants" is listed by the
    // picker as two tags.
    card.setTags(tags);
    // Only fields the card type already has are filled. A template id the card lacks is ignored
    // without notice.
    for (int i = 0; i < card.fieldCount(); ++i) {
        CardField* f = card.fieldAt(i);
        if (contents.contains(f->templateId()))
            f->setContent(contents.value(f->templateId()));
    }
    if (saveCard(card, dataFolderPath(), m_storageKey, CardSaveNew) != 0)
        return QString();
    return card.id();
}

QString TestWindowFaults::cardPath(const QString& id) const
{
    // Card files are named starting with their id. The first *.crd whose name begins with the id
    // is taken, or an empty path if none does.
    const QStringList files = QDir(dataFolderPath()).entryList({QStringLiteral("*.crd")}, QDir::Files);
    for (const QString& f : files) {
        if (f.startsWith(id))
            return QDir(dataFolderPath()).filePath(f);
    }
    return QString();
}

QWidget* TestWindowFaults::content(MainWindow* w, int templateId)
{
    // In view mode the shown card is currentCard; while editing or creating, the form works on
    // tempCard, so the widget lookup follows whichever card is being edited.
    const Card* card =
        w->cardForm()->mode() == CardForm::ViewMode ? w->cardForm()->currentCard() : w->cardForm()->tempCard();
    if (!card)
        return nullptr;
    // Stays -1 when no field has the template.
    int seq = -1;
    for (const CardField& f : card->fields()) {
        if (f.templateId() == templateId) {
            seq = f.sequenceNumber();
            break;
        }
    }
    // Field widgets carry their field's sequence number in the FieldID property, which is the only
    // link from a widget back to its field.
    const auto widgets = w->findChildren<QWidget*>(QStringLiteral("CardFieldContent"));
    for (QWidget* c : widgets) {
        if (c->property("FieldID").toInt() == seq)
            return c;
    }
    return nullptr;
}

void TestWindowFaults::openNewCard(MainWindow* w, const QString& category)
{
    auto* cat = w->findChild<QTreeWidget*>(QStringLiteral("CatTree"));
    QTreeWidgetItem* item = findItem(cat, category);
    QVERIFY(item);
    click(cat, item);
    auto* cards = w->findChild<QTreeWidget*>(QStringLiteral("CardsTree"));
    // The New Card entry is looked for in the card tree after the category is chosen. Clicking it
    // must leave the form in NewMode.
    QTreeWidgetItem* newCard = findItem(cards, QStringLiteral("New Card"));
    QVERIFY(newCard);
    click(cards, newCard);
    QCOMPARE(w->cardForm()->mode(), int(CardForm::NewMode));
}

void TestWindowFaults::pressEdit(MainWindow* w)
{
    auto* edit = w->findChild<QPushButton*>(QStringLiteral("CardEditButton"));
    QVERIFY(edit);
    QTest::mouseClick(edit, Qt::LeftButton);
    QCOMPARE(w->cardForm()->mode(), int(CardForm::EditMode));
}

// ---------------------------------------------------------------------------------------------
// Dates

void TestWindowFaults::untouchedDatesStayEmpty()
{
    auto w = openWindow();
    openNewCard(w.get(), QStringLiteral("Credit Card"));
    // A new card's expiry date must start blank and, left untouched, be saved as empty content.
    auto* expiry = qobject_cast<QDateEdit*>(content(w.get(), kExpiryDate));
    QVERIFY(expiry);
    QVERIFY(expiry->text().trimmed().isEmpty());
    QTest::keyClicks(w->findChild<QPlainTextEdit*>(QStringLiteral("CardName")), QStringLiteral("Travel card"));
    QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("CardSaveButton")), Qt::LeftButton);
    QVERIFY2(m_hooks.messages.isEmpty(), qPrintable(m_hooks.messages.join('|')));
    Card stored;
    // The saved card is found by the id the form shows after saving.
    QCOMPARE(loadCardById(stored, w->cardForm()->currentCard()->id(), dataFolderPath(), m_storageKey), 0);
    QCOMPARE(contentOf(stored, QStringLiteral("Expiry Date")), QString());
}

void TestWindowFaults::untouchedEditWritesNothing_data()
{
    QTest::addColumn<QString>("birth");
    QTest::addColumn<QString>("expiry");
    // Stored dates use the yyyy/MM/dd form. The other rows hold a date in another form and text
    // that is no date, which an untouched edit must leave as they are.
    QTest::newRow("no dates") << ""
                              << "";
    QTest::newRow("stored dates") << "1980/02/29"
                                  << "2031/12/01";
    QTest::newRow("date in the shown format") << "1980-02-29"
                                              << "";
    QTest::newRow("text that is no date") << "spring 1980"
                                          << "";
}

void TestWindowFaults::untouchedEditWritesNothing()
{
    QFETCH(QString, birth);
    QFETCH(QString, expiry);
    const QString id = storeCard(9, QStringLiteral("My passport"),
                                 {{20, QStringLiteral("Rossi")}, {kBirthDate, birth}, {kExpiryDate, expiry}});
    QVERIFY(!id.isEmpty());
    const QString path = cardPath(id);
    // Whole file bytes are compared, so an edit with no change must not even rewrite the card.
    const QByteArray before = fileBytes(path);
    QVERIFY(!before.isEmpty());
    Card old;
    QCOMPARE(loadCardById(old, id, dataFolderPath(), m_storageKey), 0);

    auto w = openWindow();
    // With one stored card, the window opens on it, so Edit applies to it.
    QCOMPARE(w->cardForm()->currentCard()->id(), id);
    pressEdit(w.get());
    QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("CardUpdateButton")), Qt::LeftButton);
    QCOMPARE(w->cardForm()->mode(), int(CardForm::ViewMode));

    QCOMPARE(fileBytes(path), before);
    Card stored;
    QCOMPARE(loadCardById(stored, id, dataFolderPath(), m_storageKey), 0);
    // Beyond the bytes, the update date and sync status must stay as stored, both on disk and in
    // the shown card.
    QCOMPARE(stored.lastUpdate(), old.lastUpdate());
    QCOMPARE(stored.syncStatus(), old.syncStatus());
    QCOMPARE(w->cardForm()->currentCard()->lastUpdate(), old.lastUpdate());
}

void TestWindowFaults::chosenDateIsStored()
{
    const QString id = storeCard(9, QStringLiteral("Passport B"), {{kBirthDate, QStringLiteral("1975/06/01")}});
    auto w = openWindow();
    pressEdit(w.get());
    // Birth date is looked up by 17, the id that the stored field of template 23 is read back
    // with.
    auto* birth = qobject_cast<QDateEdit*>(content(w.get(), 17));
    auto* expiry = qobject_cast<QDateEdit*>(content(w.get(), kExpiryDate));
    QVERIFY(birth && expiry);
    // Emptied with Delete over the whole date; the other one set.
    birth->setFocus();
    // Selecting all and pressing Delete empties the date, which must be saved as empty content.
    // The expiry set here must be saved as "2033/04/05", in yyyy/MM/dd.
    birth->selectAll();
    QTest::keyClick(birth, Qt::Key_Delete);
    expiry->setDate(QDate(2033, 4, 5));
    QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("CardUpdateButton")), Qt::LeftButton);
    Card stored;
    QCOMPARE(loadCardById(stored, id, dataFolderPath(), m_storageKey), 0);
    QCOMPARE(contentOf(stored, QStringLiteral("Birth Date")), QString());
    QCOMPARE(contentOf(stored, QStringLiteral("Expiry Date")), QStringLiteral("2033/04/05"));
}

// ---------------------------------------------------------------------------------------------
// Leaving an edit

void TestWindowFaults::escapeAsks_data()
{
    QTest::addColumn<bool>("isNew");
    QTest::addColumn<bool>("answer");
    QTest::newRow("edit, yes saves") << false << true;
    QTest::newRow("edit, no drops") << false << false;
    QTest::newRow("new, yes saves") << true << true;
    QTest::newRow("new, no drops") << true << false;
}

void TestWindowFaults::escapeAsks()
{
    QFETCH(bool, isNew);
    QFETCH(bool, answer);
    // Gym is the only card, so the window opens on it: pressEdit edits it, while openNewCard
    // starts a second card.
    const QString id = storeCard(13, QStringLiteral("Gym"), {});
    auto w = openWindow();
    if (isNew)
        openNewCard(w.get(), QStringLiteral("Membership"));
    else
        pressEdit(w.get());
    auto* name = w->findChild<QPlainTextEdit*>(QStringLiteral("CardName"));
    // The cursor goes to the end so the typed text is appended: "Gym" becomes "Gym and pool".
    name->moveCursor(QTextCursor::End);
    QTest::keyClicks(name, isNew ? QStringLiteral("Pool") : QStringLiteral(" and pool"));

    // The queued answer is what "Save card?" receives. Escape must ask exactly once and leave the
    // form in view mode either way.
    m_hooks.answers << answer;
    QTest::keyClick(name, Qt::Key_Escape);
    QCOMPARE(m_hooks.questions.size(), 1);
    QCOMPARE(m_hooks.questions.first().first, QStringLiteral("Unsaved changes"));
    QCOMPARE(m_hooks.questions.first().second, QStringLiteral("Save card?"));
    QCOMPARE(w->cardForm()->mode(), int(CardForm::ViewMode));
    // A second card exists only when a new card was saved. The stored Gym changes only when its
    // edit was saved.
    QCOMPARE(w->cardIndex().count(), isNew && answer ? 2 : 1);
    Card stored;
    QCOMPARE(loadCardById(stored, id, dataFolderPath(), m_storageKey), 0);
    QCOMPARE(stored.description(), !isNew && answer ? QStringLiteral("Gym and pool") : QStringLiteral("Gym"));
}

void TestWindowFaults::lockHoldsUnsavedCard_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("isNew");
    QTest::newRow("lock command, edit") << "lock" << false;
    QTest::newRow("lock command, new card without a name") << "lock" << true;
    QTest::newRow("idle lock while Save card? is open") << "during-question" << false;
}

void TestWindowFaults::lockHoldsUnsavedCard()
{
    QFETCH(QString, how);
    QFETCH(bool, isNew);
    const QString id = storeCard(1, QStringLiteral("Portal"), {{kPasswordTmpl, QStringLiteral("old-secret")}});
    const QByteArray before = fileBytes(cardPath(id));
    // Text that appears nowhere else, so a search of every file's bytes finds it only if it was
    // written out in clear.
    const QString typed = QStringLiteral("Xylophone-Typed-42");
    {
        // The window lives only inside this block and is destroyed at its end. The second window
        // below must get the held card back.
        auto w = openWindow();
        if (isNew)
            openNewCard(w.get(), QStringLiteral("Web login"));
        else
            pressEdit(w.get());
        auto* password = qobject_cast<QLineEdit*>(content(w.get(), kPasswordTmpl));
        QVERIFY(password);
        // Select all so the typed password replaces what the field held.
        password->selectAll();
        QTest::keyClicks(password, typed);
        if (how == QLatin1String("during-question")) {
            // The lock fires while "Save card?" waits; the box then returns as No.
            MainWindow* win = w.get();
            // Clicking another category while editing asks "Save card?", and the hook locks the
            // window from inside that question.
            m_hooks.onAsk = [win] { win->lockWindow(); };
            auto* cat = w->findChild<QTreeWidget*>(QStringLiteral("CatTree"));
            click(cat, findItem(cat, QStringLiteral("Membership")));
        } else {
            w->lockWindow();
        }
        // The unsaved card is held by LockHandover instead of being written.
        QVERIFY(LockHandover::instance().holdsCard());
        // Nothing written, nothing readable left in the folder.
        QCOMPARE(fileBytes(cardPath(id)), before);
        // Still one card file: a held new card is not saved either.
        QCOMPARE(QDir(dataFolderPath()).entryList({QStringLiteral("*.crd")}, QDir::Files).size(), 1);
        for (const QString& f : QDir(dataFolderPath()).entryList(QDir::Files))
            QVERIFY2(!fileBytes(QDir(dataFolderPath()).filePath(f)).contains(typed.toUtf8()), qPrintable(f));
    }
    // The first window's questions are dropped. The queued yes answers the question the reopened
    // window asks about the held card.
    m_hooks.reset();
    m_hooks.answers << true;
    auto w = openWindow();
    // QTRY_COMPARE because the question comes only after the window has opened.
    QTRY_COMPARE(m_hooks.questions.size(), 1);
    QCOMPARE(m_hooks.questions.first().first, QStringLiteral("Unsaved changes"));
    // The form comes back in the mode it had at the lock, with the typed password in its field,
    // and the handover is emptied.
    QCOMPARE(w->cardForm()->mode(), int(isNew ? CardForm::NewMode : CardForm::EditMode));
    auto* password = qobject_cast<QLineEdit*>(content(w.get(), kPasswordTmpl));
    QVERIFY(password);
    QCOMPARE(password->text(), typed);
    QVERIFY(!LockHandover::instance().holdsCard());
    if (!isNew) {
        // Saving the restored edit must write the typed password to the field whose sequence
        // number is the widget's FieldID.
        QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("CardUpdateButton")), Qt::LeftButton);
        Card stored;
        QCOMPARE(loadCardById(stored, id, dataFolderPath(), m_storageKey), 0);
        QCOMPARE(stored.fieldBySequenceNumber(password->property("FieldID").toInt())->content(), typed);
    }
}

void TestWindowFaults::heldCardNeedsTheSameVault()
{
    Card card(1);
    card.setDescription(QStringLiteral("Held"));
    QVERIFY(LockHandover::instance().holdCard(card, CardForm::NewMode, m_storageKey));
    QByteArray otherKey = m_storageKey;
    // Flipping the low bit of the first byte gives a key that belongs to no vault the card was
    // held for.
    otherKey[0] = char(otherKey[0] ^ 1);
    Card taken;
    int mode = -1;
    // A take with the wrong key fails and drops the held card. The card is then held again so it
    // can be taken with the right key.
    QVERIFY(!LockHandover::instance().takeCard(otherKey, &taken, &mode));
    // Forgotten after a failed take too.
    QVERIFY(!LockHandover::instance().holdsCard());
    QVERIFY(LockHandover::instance().holdCard(card, CardForm::NewMode, m_storageKey));
    QVERIFY(LockHandover::instance().takeCard(m_storageKey, &taken, &mode));
    QCOMPARE(taken.description(), QStringLiteral("Held"));
    QCOMPARE(mode, int(CardForm::NewMode));
}

// ---------------------------------------------------------------------------------------------
// OTP

void TestWindowFaults::hotpFailedSaveShowsNothing()
{
    Card card(CardType::kOtpTypeId);
    card.setDescription(QStringLiteral("Counter card"));
    card.setOtpData(QStringLiteral("00"), 6, 3, QString(), QString(), QStringLiteral("Counter card"),
                    QStringLiteral("alice"), QStringLiteral("20380101"), kRfcSecretHex, false);
    // The card is saved with oic() at 3, the value the checks below expect to stay put when the
    // save fails.
    QCOMPARE(saveCard(card, dataFolderPath(), m_storageKey, CardSaveNew), 0);
    auto w = openWindow();
    QCOMPARE(w->cardForm()->currentCard()->id(), card.id());
    auto* button = w->findChild<QPushButton*>(QStringLiteral("OTPButton"));
    auto* field = w->findChild<QLineEdit*>(QStringLiteral("OTPField"));
    QVERIFY(button && field);

    // The card's file can no longer be replaced: a folder stands in its place.
    const QString path = cardPath(card.id());
    // The file is replaced by a folder with a child inside, so writing the card there fails.
    QVERIFY(QFile::remove(path));
    QVERIFY(QDir().mkpath(path + QStringLiteral("/blocked")));

    // With the save failing, the button must show no password, report one error, and leave oic()
    // at 3 in both the index and the form.
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(field->text(), QString());
    QCOMPARE(m_hooks.messages, QStringList{QStringLiteral("Internal error: could not update OTP counter")});
    QCOMPARE(w->cardIndex().cardById(card.id())->oic(), 3);
    QCOMPARE(w->cardForm()->currentCard()->oic(), 3);

    // Writable again: the password of counter 3 ("969429" in RFC 4226) and 4 on disk.
    QVERIFY(QDir(path).removeRecursively());
    // The file is written back from the local card, still at 3. The flags keep its date, sync
    // status and id.
    QCOMPARE(saveCard(card, dataFolderPath(), m_storageKey,
                      CardSaveUpdate | CardSaveKeepDate | CardSaveKeepStatus | CardSaveKeepId),
             0);
    // Now the password for counter 3 is shown and 4 is stored.
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(field->text(), QStringLiteral("969429"));
    Card stored;
    QCOMPARE(loadCardById(stored, card.id(), dataFolderPath(), m_storageKey), 0);
    QCOMPARE(stored.oic(), 4);
}

// ---------------------------------------------------------------------------------------------
// Masked digit fields

void TestWindowFaults::digitsAfterClickInTheMiddle_data()
{
    QTest::addColumn<int>("templateId");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");
    // Each row gives stored digits, the digits typed after the click, and the expected text.
    // Typing appends, so "12" then "3" gives "123" and "90" then "210" gives "90210". "long PIN"
    // checks that all 12 digits are kept.
    QTest::newRow("empty card number") << kCardNumber << "Card Number"
                                       << ""
                                       << "4000123412341234"
                                       << "4000123412341234";
    QTest::newRow("empty PIN") << kPin << "PIN"
                               << ""
                               << "2468"
                               << "2468";
    QTest::newRow("long PIN") << kPin << "PIN"
                              << ""
                              << "123456789012"
                              << "123456789012";
    QTest::newRow("CVV with digits") << kCvv << "CVV"
                                     << "12"
                                     << "3"
                                     << "123";
    QTest::newRow("PIN with digits") << kPin << "PIN"
                                     << "90"
                                     << "210"
                                     << "90210";
}

void TestWindowFaults::digitsAfterClickInTheMiddle()
{
    QFETCH(int, templateId);
    QFETCH(QString, label);
    QFETCH(QString, stored);
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    const QString id = storeCard(3, QStringLiteral("Visa"), {{templateId, stored}});
    auto w = openWindow();
    pressEdit(w.get());
    auto* edit = qobject_cast<QLineEdit*>(content(w.get(), templateId));
    QVERIFY(edit);
    // The click lands in the middle of the field, past what it holds.
    QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(edit->width() / 2, edit->height() / 2));
    QTest::keyClicks(edit, typed);
    // The edit must show every digit, and the update must store the same text under the row's
    // label.
    QCOMPARE(edit->text(), expected);
    QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("CardUpdateButton")), Qt::LeftButton);
    Card card;
    QCOMPARE(loadCardById(card, id, dataFolderPath(), m_storageKey), 0);
    QCOMPARE(contentOf(card, label), expected);
}

// ---------------------------------------------------------------------------------------------
// The window

void TestWindowFaults::clearedSearchListsAll()
{
    storeCard(1, QStringLiteral("Forum"), {});
    storeCard(2, QStringLiteral("Mailbox"), {});
    storeCard(6, QStringLiteral("Shopping"), {});
    auto w = openWindow();
    auto* cat = w->findChild<QTreeWidget*>(QStringLiteral("CatTree"));
    click(cat, findItem(cat, QStringLiteral("Web login")));
    // With Web login chosen, only Forum is listed.
    QCOMPARE(listedDescriptions(w.get()), QStringList{QStringLiteral("Forum")});
    auto* search = w->findChild<QLineEdit*>(QStringLiteral("SearchField"));
    QTest::keyClicks(search, QStringLiteral("mail"));
    QCOMPARE(listedDescriptions(w.get()), QStringList{QStringLiteral("Mailbox")});
    // Clearing the search must list all three cards, not just the selected category's one. They
    // are sorted because the order is not fixed.
    search->clear();
    QStringList listed = listedDescriptions(w.get());
    listed.sort();
    QCOMPARE(listed, (QStringList{QStringLiteral("Forum"), QStringLiteral("Mailbox"), QStringLiteral("Shopping")}));
}

void TestWindowFaults::settingsSaveFailureIsShown_data()
{
    QTest::addColumn<bool>("lock");
    QTest::newRow("closing the window") << false;
    // A lock leaves at once; the next login says it.
    QTest::newRow("lock") << true;
}

void TestWindowFaults::settingsSaveFailureIsShown()
{
    QFETCH(bool, lock);
    auto w = openWindow();
    // A folder where the settings file goes: the save cannot replace it.
    QFile::remove(QDir(dataFolderPath()).filePath(QLatin1String(kSettingsFileName)));
    // The child makes the folder non-empty.
    QVERIFY(QDir().mkpath(QDir(dataFolderPath()).filePath(QLatin1String(kSettingsFileName)) + QStringLiteral("/x")));
    // Runs once the event loop below has started, so the lock or the exit action ends that loop
    // with its own code.
    QTimer::singleShot(0, w.get(), [&w, lock] {
        if (lock)
            w->lockWindow();
        else
            w->findChild<QAction*>(QStringLiteral("actionExit"))->trigger();
    });
    // Exits with -7 after 3 seconds if the window never ends the loop, so the test fails instead
    // of hanging.
    QTimer guard;
    guard.setSingleShot(true);
    connect(&guard, &QTimer::timeout, qApp, [] { qApp->exit(-7); });
    guard.start(3000);
    const int code = qApp->exec();
    guard.stop();
    // A lock ends the loop with kExitLock; closing ends it with 0.
    QCOMPARE(code, lock ? int(MainWindow::kExitLock) : 0);
    const QLatin1String said("The settings could not be saved");
    if (lock) {
        // On a lock nothing is said at once. The failure is reported by the next window when it
        // opens, and QTRY_VERIFY waits for it.
        QVERIFY(m_hooks.messages.isEmpty());
        w.reset();
        // Shown by hand: openWindow forgets what the window says while opening.
        w = std::make_unique<MainWindow>(dataFolderPath(), QByteArray(), 3, m_objects.masterKey, nullptr, QString());
        w->show();
        QTRY_VERIFY(std::any_of(m_hooks.messages.begin(), m_hooks.messages.end(),
                                [&said](const QString& m) { return m.startsWith(said); }));
    } else {
        QCOMPARE(m_hooks.messages.size(), 1);
        QVERIFY2(m_hooks.messages.first().startsWith(said), qPrintable(m_hooks.messages.first()));
    }
}

void TestWindowFaults::emptySecretShowsEmpty()
{
    storeCard(3, QStringLiteral("Visa"), {{kCardNumber, QStringLiteral("4000123412341234")}});
    auto w = openWindow();
    auto* pin = qobject_cast<QLineEdit*>(content(w.get(), kPin));
    auto* number = qobject_cast<QLineEdit*>(content(w.get(), kCardNumber));
    QVERIFY(pin && number);
    QCOMPARE(pin->text(), QString());
    // The stored number is shown masked, with only its last 3 digits in clear. The empty PIN shows
    // nothing, not a mask.
    QCOMPARE(number->text(), QStringLiteral("*************234"));
}

void TestWindowFaults::searchWithoutMatchSaysSo()
{
    storeCard(1, QStringLiteral("Forum"), {});
    auto w = openWindow();
    QTest::keyClicks(w->findChild<QLineEdit*>(QStringLiteral("SearchField")), QStringLiteral("qqqq"));
    QVERIFY(listedDescriptions(w.get()).isEmpty());
    auto* hint = w->findChild<QLabel*>(QStringLiteral("emptyCardHint"));
    QVERIFY(hint);
    // The hint repeats the search text in quotes.
    QCOMPARE(hint->text(), QStringLiteral("No card matches \"qqqq\"."));
}

void TestWindowFaults::deleteNamesTheCard()
{
    storeCard(1, QStringLiteral("Old Shop"), {});
    auto w = openWindow();
    // The no answer keeps the card, so the count stays 1 after the question is checked.
    m_hooks.answers << false;
    QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("CardDeleteButton")), Qt::LeftButton);
    QCOMPARE(m_hooks.questions.size(), 1);
    QCOMPARE(m_hooks.questions.first().first, QStringLiteral("Delete card"));
    QVERIFY2(m_hooks.questions.first().second.contains(QLatin1String("\"Old Shop\"")),
             qPrintable(m_hooks.questions.first().second));
    QCOMPARE(w->cardIndex().count(), 1);
}

void TestWindowFaults::tagPickerPreselects()
{
    storeCard(6, QStringLiteral("Garden"), {}, QStringLiteral("home,plants"));
    storeCard(6, QStringLiteral("Office"), {}, QStringLiteral("work"));
    auto w = openWindow();
    auto* cards = w->findChild<QTreeWidget*>(QStringLiteral("CardsTree"));
    click(cards, findItem(cards, QStringLiteral("Garden")));
    pressEdit(w.get());
    QStringList selected;
    QStringList listed;
    // The tag dialog is modal and the click below returns only when it closes. A 20 ms timer
    // therefore finds it, reads its list and rejects it.
    QTimer poll;
    connect(&poll, &QTimer::timeout, w.get(), [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        poll.stop();
        if (auto* list = dialog->findChild<QListWidget*>(QStringLiteral("tagsListWidget"))) {
            for (int i = 0; i < list->count(); ++i) {
                listed << list->item(i)->text();
                if (list->item(i)->isSelected())
                    selected << list->item(i)->text();
            }
        }
        dialog->reject();
    });
    poll.start(20);
    QTest::mouseClick(w->findChild<QToolButton*>(QStringLiteral("TagsButton")), Qt::LeftButton);
    // Stopped again in case no dialog appeared.
    poll.stop();
    // The list holds the tags of every card; only Garden's own tags are preselected.
    QCOMPARE(listed, (QStringList{QStringLiteral("home"), QStringLiteral("plants"), QStringLiteral("work")}));
    QCOMPARE(selected, (QStringList{QStringLiteral("home"), QStringLiteral("plants")}));
}

void TestWindowFaults::layoutSurvivesLock()
{
    QList<int> sizes;
    QSize size(1300, 820);
    {
        auto w = openWindow();
        w->resize(size);
        auto* splitter = w->findChild<QSplitter*>(QStringLiteral("CentralSplitter"));
        QVERIFY(splitter);
        splitter->setSizes({300, 330, 600});
        QCoreApplication::processEvents();
        // The sizes the splitter actually took are recorded, along with the window's size after
        // resizing, because both can differ from what was asked.
        sizes = splitter->sizes();
        size = w->size();
        // The window is locked, then destroyed at the end of the block. The new window must come
        // back with the same size and splitter sizes.
        w->lockWindow();
    }
    auto w = openWindow();
    QCOMPARE(w->size(), size);
    QCOMPARE(w->findChild<QSplitter*>(QStringLiteral("CentralSplitter"))->sizes(), sizes);
}

void TestWindowFaults::lockInFileMenu()
{
    auto w = openWindow();
    auto* file = w->findChild<QMenu*>(QStringLiteral("menuFile"));
    QVERIFY(file);
    QAction* lock = nullptr;
    for (QAction* a : file->actions()) {
        if (a->objectName() == QLatin1String("actionLock"))
            lock = a;
    }
    QVERIFY(lock);
    QCOMPARE(lock->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_L));
    // Triggered from inside the event loop so the lock can end it with kExitLock. The guard exits
    // with -7 after 3 seconds otherwise.
    QTimer::singleShot(0, lock, &QAction::trigger);
    QTimer guard;
    guard.setSingleShot(true);
    connect(&guard, &QTimer::timeout, qApp, [] { qApp->exit(-7); });
    guard.start(3000);
    const int code = qApp->exec();
    guard.stop();
    QCOMPARE(code, int(MainWindow::kExitLock));
}

void TestWindowFaults::copiedTipAtTheButton()
{
    // The form alone, small enough to sit on any screen: the tip is not pushed back inside it.
    FormHost host;
    CardForm form(&host);
    form.resize(560, 420);
    Card card(3);
    card.setDescription(QStringLiteral("Visa"));
    for (int i = 0; i < card.fieldCount(); ++i) {
        if (card.fieldAt(i)->templateId() == kPin)
            card.fieldAt(i)->setContent(QStringLiteral("90210"));
    }
    form.viewEditCard(&card, CardForm::ViewMode);
    // Placed 20 pixels inside the primary screen's available area.
    form.move(QGuiApplication::primaryScreen()->availableGeometry().topLeft() + QPoint(20, 20));
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QToolButton* copy = nullptr;
    // Each copy button's FieldID names the field it copies; the one for the PIN is chosen.
    for (QToolButton* b : form.findChildren<QToolButton*>(QStringLiteral("ClipboardFieldButton"))) {
        const CardField* f = card.fieldBySequenceNumber(b->property("FieldID").toInt());
        if (f && f->templateId() == kPin)
            copy = b;
    }
    QVERIFY(copy);
    QToolTip::hideText();
    QTest::mouseClick(copy, Qt::LeftButton);
    QCOMPARE(host.copied, QStringLiteral("90210"));
    // Waits for the tooltip text to appear after the click.
    QTRY_COMPARE(QToolTip::text(), QStringLiteral("Copied to clipboard"));
    QWidget* tip = nullptr;
    // The visible top-level QTipLabel is the tooltip being shown.
    for (QWidget* t : QApplication::topLevelWidgets()) {
        if (t->inherits("QTipLabel") && t->isVisible())
            tip = t;
    }
    QVERIFY(tip);
    // The tip starts just below the button.
    const QRect button(copy->mapToGlobal(QPoint(0, 0)), copy->size());
    // The tip's top-left must lie within the button's rectangle grown by 30 pixels to the left,
    // top and right and by 40 below.
    QVERIFY2(button.adjusted(-30, -30, 30, 40).contains(tip->geometry().topLeft()),
             qPrintable(QStringLiteral("tip at %1,%2, button at %3,%4")
                            .arg(tip->x())
                            .arg(tip->y())
                            .arg(button.x())
                            .arg(button.y())));
    // No tip went through the host, so the form showed it itself.
    QVERIFY(host.tips.isEmpty());
}

void TestWindowFaults::revealToggleWhileEditing()
{
    storeCard(1, QStringLiteral("Portal"), {{kPasswordTmpl, QStringLiteral("Quiet-Harbour-7")}});
    auto w = openWindow();
    pressEdit(w.get());
    auto* password = qobject_cast<QLineEdit*>(content(w.get(), kPasswordTmpl));
    QVERIFY(password);
    QCOMPARE(password->echoMode(), QLineEdit::Password);
    auto* reveal = password->findChild<QAction*>(QStringLiteral("RevealFieldAction"));
    QVERIFY(reveal);
    // Each trigger of RevealFieldAction flips the echo mode, and the text stays the stored
    // password throughout.
    reveal->trigger();
    QCOMPARE(password->echoMode(), QLineEdit::Normal);
    reveal->trigger();
    QCOMPARE(password->echoMode(), QLineEdit::Password);
    QCOMPARE(password->text(), QStringLiteral("Quiet-Harbour-7"));
}

void TestWindowFaults::fieldsCappedOnWideWindow()
{
    storeCard(1, QStringLiteral("Portal"), {{kPasswordTmpl, QStringLiteral("x")}});
    auto w = openWindow();
    w->setMaximumSize(QSize(1600, 1000));
    w->resize(1600, 1000);
    QCoreApplication::processEvents();
    QWidget* password = content(w.get(), kPasswordTmpl);
    QVERIFY(password);
    // Waits until the field is laid out wider than 100 pixels. Even on a 1600-pixel window, its
    // width must still be at most 700.
    QTRY_VERIFY(password->width() > 100);
    QVERIFY2(password->width() <= 700, qPrintable(QString::number(password->width())));
}

QTEST_MAIN(TestWindowFaults)
#include "tst_windowfaults.moc"
