// The main window and card form driven through their widgets, on a vault in a
// temporary data folder.

#include "cards/card.h"
#include "cards/cardstore.h"
#include "crypto/keyhierarchy.h"
#include "mainwindow/cardform.h"
#include "mainwindow/mainwindow.h"
#include "vault/keyfiles.h"
#include "vault/vaultlocation.h"
#include "windowtestbase.h"

#include <QApplication>
#include <QClipboard>
#include <QDateEdit>
#include <QDir>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QToolButton>
#include <QToolTip>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

namespace {

// Master password of the vault created in initTestCase.
const char* const kPassword = "Tr0ub4dor&3-horse";

// Template ids used below.
constexpr int kUserName = 0;
// Template ids whose content widgets the tests look up through content().
constexpr int kPasswordTmpl = 2;
constexpr int kUrl = 3;
constexpr int kPin = 9;

} // namespace

class TestMainWindow : public WindowTestBase
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void newWebLoginIsStoredEncrypted();
    void search_data();
    void search();
    void duplicateDescription_data();
    void duplicateDescription();
    void descriptionCutAt64();
    void tagsRefuseOtherCharacters_data();
    void tagsRefuseOtherCharacters();
    void unsavedChangesQuestion_data();
    void unsavedChangesQuestion();
    void maskedPinCopiesRealValue();
    void categoryCounters();
    void deleteLeavesTombstone();
    void editKeepsOtherRowsWhenDeletingField();
    void leavingTheLoop_data();
    void leavingTheLoop();
    void construction_data();
    void construction();

private:
    // Score 3 opens without weak-password advice; construction shows score 1 giving it.
    std::unique_ptr<MainWindow> openWindow(int score = 3);
    // Saves a card straight into the store, as an earlier session would have.
    QString storeCard(int type, const QString& description, const QMap<int, QString>& contents,
                      const QString& tags = QString());
    QWidget* content(MainWindow* w, int templateId);
    void openNewCard(MainWindow* w, const QString& category);
};

void TestMainWindow::initTestCase()
{
    // The vault is created once; init and cleanup open and close the data folder around each test
    // and row.
    createVault(QString::fromLatin1(kPassword), 37, 11);
}

void TestMainWindow::init()
{
    openDataFolder();
}

void TestMainWindow::cleanup()
{
    closeDataFolder();
}

std::unique_ptr<MainWindow> TestMainWindow::openWindow(int score)
{
    // No translator and no translation path, so the window shows the English texts the tests
    // compare against.
    auto w =
        std::make_unique<MainWindow>(dataFolderPath(), QByteArray(), score, m_objects.masterKey, nullptr, QString());
    showWindow(w.get());
    return w;
}

QString TestMainWindow::storeCard(int type, const QString& description, const QMap<int, QString>& contents,
                                  const QString& tags)
{
    Card card(type);
    card.setDescription(description);
    card.setTags(tags);
    // Fields whose template id is not in contents keep what Card(type) gave them.
    for (int i = 0; i < card.fieldCount(); ++i) {
        CardField* f = card.fieldAt(i);
        if (contents.contains(f->templateId()))
            f->setContent(contents.value(f->templateId()));
    }
    // Any non-zero save result gives an empty id, which callers check with isEmpty.
    if (saveCard(card, dataFolderPath(), m_storageKey, CardSaveNew) != 0)
        return QString();
    return card.id();
}

// The content widget of the first field made from templateId in the shown card.
QWidget* TestMainWindow::content(MainWindow* w, int templateId)
{
    // In view mode the shown fields are those of the stored card; in new and edit mode they are
    // those of the working copy being edited.
    const Card* card =
        w->cardForm()->mode() == CardForm::ViewMode ? w->cardForm()->currentCard() : w->cardForm()->tempCard();
    if (!card)
        return nullptr;
    int seq = -1;
    for (const CardField& f : card->fields()) {
        if (f.templateId() == templateId) {
            // The first field from the template is taken; its sequence number is what the widgets
            // carry as "FieldID".
            seq = f.sequenceNumber();
            break;
        }
    }
    const auto widgets = w->findChildren<QWidget*>(QStringLiteral("CardFieldContent"));
    for (QWidget* c : widgets) {
        if (c->property("FieldID").toInt() == seq)
            return c;
    }
    // Null when the card has no such field or no widget carries its number.
    return nullptr;
}

void TestMainWindow::openNewCard(MainWindow* w, const QString& category)
{
    auto* cat = w->findChild<QTreeWidget*>(QStringLiteral("CatTree"));
    QTreeWidgetItem* item = findItem(cat, category);
    QVERIFY(item);
    click(cat, item);
    auto* cards = w->findChild<QTreeWidget*>(QStringLiteral("CardsTree"));
    // The "New Card" entry of the card list switches the form to NewMode for the selected
    // category.
    QTreeWidgetItem* newCard = findItem(cards, QStringLiteral("New Card"));
    QVERIFY(newCard);
    click(cards, newCard);
    QCOMPARE(w->cardForm()->mode(), int(CardForm::NewMode));
}

void TestMainWindow::newWebLoginIsStoredEncrypted()
{
    auto w = openWindow();
    openNewCard(w.get(), QStringLiteral("Web login"));
    auto* name = w->findChild<QPlainTextEdit*>(QStringLiteral("CardName"));
    QVERIFY(name);
    QTest::keyClicks(name, QStringLiteral("Riverside Library"));
    QTest::keyClicks(qobject_cast<QLineEdit*>(content(w.get(), kUrl)), QStringLiteral("library.example.org"));
    QTest::keyClicks(qobject_cast<QLineEdit*>(content(w.get(), kUserName)), QStringLiteral("reader77"));
    QTest::keyClicks(qobject_cast<QLineEdit*>(content(w.get(), kPasswordTmpl)), QStringLiteral("Zebra-Quartz-991"));
    QTest::keyClicks(w->findChild<QPlainTextEdit*>(QStringLiteral("TagsTextEdit")), QStringLiteral("Books; Town"));
    QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("CardSaveButton")), Qt::LeftButton);
    // The prompter records every message box; an empty list means saving raised none, and on
    // failure their texts are shown.
    QVERIFY2(m_prompter.messages.isEmpty(), qPrintable(m_prompter.messages.join(QLatin1Char('|'))));

    // The form shows the stored card; the list of its category holds it.
    QCOMPARE(w->cardForm()->mode(), int(CardForm::ViewMode));
    QCOMPARE(listedDescriptions(w.get()), QStringList{QStringLiteral("Riverside Library")});
    QCOMPARE(w->cardIndex().count(), 1);

    const QStringList files = QDir(dataFolderPath()).entryList({QStringLiteral("*.crd")}, QDir::Files);
    QCOMPARE(files.size(), 1);
    QFile f(QDir(dataFolderPath()).filePath(files.first()));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray raw = f.readAll();
    // Neither the plain text nor its base64 form appears in the file; "books" is lower-case
    // because tags are stored that way.
    for (const char* plain : {"Riverside", "reader77", "Zebra-Quartz-991", "library.example.org", "books"}) {
        QVERIFY2(!raw.contains(plain), plain);
        // Base64 of the plain text is checked too, so text that is only encoded and not encrypted
        // also fails.
        QVERIFY2(!raw.contains(QString::fromLatin1(plain).toUtf8().toBase64()), plain);
    }

    Card stored;
    QCOMPARE(loadCardById(stored, w->cardForm()->currentCard()->id(), dataFolderPath(), m_storageKey), 0);
    QCOMPARE(stored.description(), QStringLiteral("Riverside Library"));
    // "Books; Town" is stored as "books,town": lower-cased, separators turned to commas, spaces
    // dropped.
    QCOMPARE(stored.tags(), QStringLiteral("books,town"));
    // A new card is stored with sync status 'N'; toUpper accepts either case.
    QCOMPARE(stored.syncStatus().toUpper(), QChar(QLatin1Char('N')));
    bool foundPassword = false;
    for (const CardField& field : stored.fields())
        foundPassword = foundPassword || field.content() == QLatin1String("Zebra-Quartz-991");
    QVERIFY(foundPassword);
    // Shown masked in view mode.
    QCOMPARE(qobject_cast<QLineEdit*>(content(w.get(), kPasswordTmpl))->text(), QStringLiteral("****"));
}

void TestMainWindow::search_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("found");
    const QStringList all{QStringLiteral("Harbour Bank"), QStringLiteral("Mountain Mail"), QStringLiteral("Old Forum")};
    // Search reads field contents that are shown masked: "quartz-7" finds "Quartz-77x".
    QTest::newRow("part of a masked password") << "quartz-7" << QStringList{QStringLiteral("Mountain Mail")};
    // Matching ignores letter case.
    QTest::newRow("other letter case") << "QUARTZ-7" << QStringList{QStringLiteral("Mountain Mail")};
    // Field labels and card type names are not searched.
    QTest::newRow("field label only") << "UserName" << QStringList();
    QTest::newRow("type name only") << "Web Login Card" << QStringList();
    QTest::newRow("description") << "harbour" << QStringList{QStringLiteral("Harbour Bank")};
    QTest::newRow("tag") << "archive" << QStringList{QStringLiteral("Old Forum")};
    // The two fields read as joined by one space: "alice" then "forum.example", so text across
    // them matches only with that space.
    QTest::newRow("across two fields with one space")
        << "alice forum.example" << QStringList{QStringLiteral("Old Forum")};
    QTest::newRow("across two fields without the space") << "aliceforum.example" << QStringList();
    // The PIN is found by its digits, although view mode shows it as "****".
    QTest::newRow("masked PIN digits") << "4711" << QStringList{QStringLiteral("Harbour Bank")};
    // Clearing the field after text was typed lists all three cards again.
    QTest::newRow("cleared again") << "" << all;
}

void TestMainWindow::search()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, found);
    // The three cards are of different types, so each lands in its own category.
    QVERIFY(!storeCard(4, QStringLiteral("Harbour Bank"), {{kPin, QStringLiteral("4711")}}).isEmpty());
    QVERIFY(!storeCard(2, QStringLiteral("Mountain Mail"), {{kPasswordTmpl, QStringLiteral("Quartz-77x")}}).isEmpty());
    // Web login fields in order: URL, UserName, Password, Note.
    QVERIFY(!storeCard(1, QStringLiteral("Old Forum"),
                       {{kUrl, QStringLiteral("alice")}, {kUserName, QStringLiteral("forum.example")}},
                       QStringLiteral("archive"))
                 .isEmpty());
    auto w = openWindow();
    auto* field = w->findChild<QLineEdit*>(QStringLiteral("SearchField"));
    QVERIFY(field);
    QTest::keyClicks(field, QStringLiteral("zz")); // something first, so that clearing is a change
    field->clear();
    QTest::keyClicks(field, typed);
    QStringList listed = listedDescriptions(w.get());
    listed.sort();
    QCOMPARE(listed, found);
    // The first card found is shown in the form.
    if (!found.isEmpty())
        QCOMPARE(w->cardForm()->currentCard()->description(), found.first());
}

void TestMainWindow::duplicateDescription_data()
{
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("description");
    QTest::addColumn<bool>("accepted");
    // Saving is refused when a card of the same type has exactly the same description.
    QTest::newRow("same description, same type") << "Web login"
                                                 << "Town Hall" << false;
    // The comparison is case-sensitive, and a trailing space makes the description differ.
    QTest::newRow("differs only in case") << "Web login"
                                          << "town hall" << true;
    QTest::newRow("trailing space is another description") << "Web login"
                                                           << "Town Hall " << true;
    // A card of another type may share the description.
    QTest::newRow("same description, other type") << "eMail login"
                                                  << "Town Hall" << true;
    // An empty description is refused whatever the other cards hold.
    QTest::newRow("empty description") << "Web login"
                                       << "" << false;
}

void TestMainWindow::duplicateDescription()
{
    QFETCH(QString, category);
    QFETCH(QString, description);
    QFETCH(bool, accepted);
    // The card every row is measured against: type 1, "Town Hall".
    QVERIFY(!storeCard(1, QStringLiteral("Town Hall"), {}).isEmpty());
    auto w = openWindow();
    openNewCard(w.get(), category);
    QTest::keyClicks(w->findChild<QPlainTextEdit*>(QStringLiteral("CardName")), description);
    QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("CardSaveButton")), Qt::LeftButton);
    // Both the index and the files on disk grow by one on success and stay at one on refusal.
    QCOMPARE(w->cardIndex().count(), accepted ? 2 : 1);
    QCOMPARE(QDir(dataFolderPath()).entryList({QStringLiteral("*.crd")}, QDir::Files).size(), accepted ? 2 : 1);
    if (accepted) {
        QVERIFY(m_prompter.messages.isEmpty());
        QCOMPARE(w->cardForm()->mode(), int(CardForm::ViewMode));
    } else {
        QCOMPARE(m_prompter.messages.size(), 1);
        // The refused rows hit either rule, so either message is accepted.
        QVERIFY(m_prompter.messages.first() ==
                    QLatin1String("Description already assigned to another card of the same type") ||
                m_prompter.messages.first() == QLatin1String("You must assign a card description before saving"));
        QCOMPARE(w->cardForm()->mode(), int(CardForm::NewMode)); // the user keeps his input
    }
}

void TestMainWindow::descriptionCutAt64()
{
    const QString id = storeCard(6, QStringLiteral("Shopping"), {});
    auto w = openWindow();
    // With one stored card the window opens showing it, so Edit applies to that card.
    QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("CardEditButton")), Qt::LeftButton);
    auto* name = w->findChild<QPlainTextEdit*>(QStringLiteral("CardName"));
    name->selectAll();
    const QString text64 = QString(60, QLatin1Char('x')) + QStringLiteral("abcd");
    // 64 characters are taken in full.
    QTest::keyClicks(name, text64);
    QCOMPARE(name->toPlainText(), text64);
    QTest::keyClicks(name, QStringLiteral("Z"));
    // The 65th character is refused: the text is unchanged and the cursor stays at the end,
    // position 64.
    QCOMPARE(name->toPlainText(), text64);
    QCOMPARE(name->textCursor().position(), 64);
    QTRY_COMPARE(QToolTip::text(), QStringLiteral("Card description is too long"));
    // Saved as cut.
    QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("CardUpdateButton")), Qt::LeftButton);
    Card stored;
    QCOMPARE(loadCardById(stored, id, dataFolderPath(), m_storageKey), 0);
    // The stored description is the 64-character text, unchanged by the refused key.
    QCOMPARE(stored.description(), text64);
}

void TestMainWindow::tagsRefuseOtherCharacters_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<bool>("paste");
    QTest::newRow("hyphen typed") << "home-work"
                                  << "homework" << true << false;
    QTest::newRow("separators and digits") << "a1, b2; c3 d4"
                                           << "a1, b2; c3 d4" << false << false;
    // Typing simulates only ASCII keys; other letters arrive as pasted text.
    QTest::newRow("accented letters pasted")
        << QString::fromUtf8("caffè; città") << QString::fromUtf8("caffè; città") << false << true;
    QTest::newRow("hyphen pasted in the middle") << "one-two three"
                                                 << "onetwo three" << true << true;
    QTest::newRow("slash and dot typed") << "x/y.z"
                                         << "xyz" << true << false;
}

void TestMainWindow::tagsRefuseOtherCharacters()
{
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    QFETCH(bool, refused);
    QFETCH(bool, paste);
    storeCard(6, QStringLiteral("Garden"), {});
    auto w = openWindow();
    // A tooltip left from an earlier row would satisfy the refused check or break the not-refused
    // check, so it is hidden first.
    QToolTip::hideText();
    QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("CardEditButton")), Qt::LeftButton);
    auto* tags = w->findChild<QPlainTextEdit*>(QStringLiteral("TagsTextEdit"));
    QVERIFY(tags);
    // insertPlainText puts text in without key events; the "one-two three" row shows the filter
    // catches such text too.
    if (paste)
        tags->insertPlainText(typed);
    else
        QTest::keyClicks(tags, typed);
    QCOMPARE(tags->toPlainText(), kept);
    if (refused)
        QTRY_COMPARE(QToolTip::text(), QStringLiteral("Non-alphanumeric chars not allowed"));
    else
        QVERIFY(QToolTip::text() != QLatin1String("Non-alphanumeric chars not allowed"));
}

void TestMainWindow::unsavedChangesQuestion_data()
{
    QTest::addColumn<bool>("answer");
    QTest::addColumn<QString>("storedDescription");
    QTest::newRow("yes saves") << true << "Gym Locker 2";
    QTest::newRow("no drops") << false << "Gym Locker";
}

void TestMainWindow::unsavedChangesQuestion()
{
    QFETCH(bool, answer);
    QFETCH(QString, storedDescription);
    const QString id = storeCard(13, QStringLiteral("Gym Locker"), {});
    auto w = openWindow();
    QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("CardEditButton")), Qt::LeftButton);
    auto* name = w->findChild<QPlainTextEdit*>(QStringLiteral("CardName"));
    // The text is added at the end: "Gym Locker" becomes "Gym Locker 2".
    name->moveCursor(QTextCursor::End);
    QTest::keyClicks(name, QStringLiteral(" 2"));

    // The queued answer is used by the unsaved-changes question that the category click raises.
    m_prompter.answers << answer;
    auto* cat = w->findChild<QTreeWidget*>(QStringLiteral("CatTree"));
    click(cat, findItem(cat, QStringLiteral("Membership")));
    // Only one question is asked, with this title and text.
    QCOMPARE(m_prompter.questions.size(), 1);
    QCOMPARE(m_prompter.questions.first().first, QStringLiteral("Unsaved changes"));
    QCOMPARE(m_prompter.questions.first().second, QStringLiteral("Save card?"));
    // Either way the form returns to view mode: Yes stores "Gym Locker 2", No keeps the stored
    // "Gym Locker".
    QCOMPARE(w->cardForm()->mode(), int(CardForm::ViewMode));
    QCOMPARE(listedDescriptions(w.get()), QStringList{storedDescription});
    Card stored;
    QCOMPARE(loadCardById(stored, id, dataFolderPath(), m_storageKey), 0);
    QCOMPARE(stored.description(), storedDescription);

    // In view mode nothing is asked.
    click(cat, findItem(cat, QStringLiteral("All cards")));
    // In view mode, changing category leaves the question count unchanged.
    QCOMPARE(m_prompter.questions.size(), 1);
}

void TestMainWindow::maskedPinCopiesRealValue()
{
    storeCard(3, QStringLiteral("Visa"), {{kPin, QStringLiteral("90210")}, {11, QStringLiteral("4000123412341234")}});
    auto w = openWindow();
    auto* pin = qobject_cast<QLineEdit*>(content(w.get(), kPin));
    auto* number = qobject_cast<QLineEdit*>(content(w.get(), 11));
    QVERIFY(pin && number);
    // A PIN shows as four asterisks whatever its length; "90210" has five digits.
    QCOMPARE(pin->text(), QStringLiteral("****"));
    // The 16-digit number shows its last three digits: 13 asterisks and "234".
    QCOMPARE(number->text(), QStringLiteral("*************234"));

    const auto buttons = w->findChildren<QToolButton*>(QStringLiteral("ClipboardFieldButton"));
    QToolButton* copyPin = nullptr;
    for (QToolButton* b : buttons) {
        // Each copy button shares its field's "FieldID" property, which picks the PIN's button.
        if (b->property("FieldID") == pin->property("FieldID"))
            copyPin = b;
    }
    QVERIFY(copyPin);
    QTest::mouseClick(copyPin, Qt::LeftButton);
    // The copy holds the real PIN, not the masked text in the widget.
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("90210"));
    QTRY_COMPARE(QToolTip::text(), QStringLiteral("Copied to clipboard"));

    auto* mask = w->findChild<QPushButton*>(QStringLiteral("FieldMaskUnmaskButton"));
    // One button toggles masking for the card, and its label names the next action.
    QCOMPARE(mask->text(), QStringLiteral("Unmask data"));
    QTest::mouseClick(mask, Qt::LeftButton);
    QCOMPARE(pin->text(), QStringLiteral("90210"));
    QCOMPARE(mask->text(), QStringLiteral("Mask data"));
    QTest::mouseClick(mask, Qt::LeftButton);
    QCOMPARE(pin->text(), QStringLiteral("****"));

    // Closing the window takes the secret off the clipboard.
    w.reset();
    // Destroying the window empties the clipboard of the copied PIN.
    QCOMPARE(QApplication::clipboard()->text(), QString());
}

void TestMainWindow::categoryCounters()
{
    storeCard(1, QStringLiteral("A"), {});
    storeCard(1, QStringLiteral("B"), {});
    storeCard(16, QStringLiteral("Coins"), {});
    auto w = openWindow();
    auto* cat = w->findChild<QTreeWidget*>(QStringLiteral("CatTree"));
    QCOMPARE(cat->topLevelItem(0)->text(0), QStringLiteral("All cards"));
    // "All cards" counts all three cards, "Coins" included, though its type has no category entry.
    QCOMPARE(cat->topLevelItem(0)->text(1), QStringLiteral("3"));
    QCOMPARE(findItem(cat, QStringLiteral("Web login"))->text(1), QStringLiteral("2"));
    // Types without cards still get an entry, with count 0.
    QCOMPARE(findItem(cat, QStringLiteral("Passport"))->text(1), QStringLiteral("0"));
    QVERIFY(!findItem(cat, QStringLiteral("Bitcoin")));
    // Apart from "All cards" the tree has 15 type entries, and none is named "Bitcoin".
    QCOMPARE(cat->topLevelItemCount(), 1 + 15); // "All cards" and types 1..15
    QStringList names;
    for (int i = 1; i < cat->topLevelItemCount(); ++i)
        names << cat->topLevelItem(i)->text(0);
    QStringList sorted = names;
    // The type entries after "All cards" are sorted by name, ignoring letter case.
    std::sort(sorted.begin(), sorted.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    QCOMPARE(names, sorted);
}

void TestMainWindow::deleteLeavesTombstone()
{
    const QString id = storeCard(1, QStringLiteral("Old Shop"), {}, QStringLiteral("retail"));
    storeCard(1, QStringLiteral("New Shop"), {});
    auto w = openWindow();
    auto* cards = w->findChild<QTreeWidget*>(QStringLiteral("CardsTree"));
    click(cards, findItem(cards, QStringLiteral("Old Shop")));
    QCOMPARE(w->cardForm()->currentCard()->id(), id);

    // The first answer is No: the delete question is declined and both cards stay.
    m_prompter.answers << false;
    QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("CardDeleteButton")), Qt::LeftButton);
    QCOMPARE(w->cardIndex().count(), 2);

    m_prompter.answers << true;
    QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("CardDeleteButton")), Qt::LeftButton);
    QCOMPARE(m_prompter.questions.last().first, QStringLiteral("Delete card"));
    // After Yes the card leaves the index and the list.
    QCOMPARE(w->cardIndex().count(), 1);
    QCOMPARE(listedDescriptions(w.get()), QStringList{QStringLiteral("New Shop")});
    auto* tags = w->findChild<QTreeWidget*>(QStringLiteral("TagsTree"));
    // The deleted card's tag is no longer listed in the tags tree.
    QVERIFY(!findItem(tags, QStringLiteral("retail")));
    // The file stays as a tombstone for the sync.
    Card stored;
    QCOMPARE(loadCardById(stored, id, dataFolderPath(), m_storageKey), 0);
    // Sync status 'D' marks the card as deleted while its file stays on disk.
    QCOMPARE(stored.syncStatus().toUpper(), QChar(QLatin1Char('D')));
}

void TestMainWindow::editKeepsOtherRowsWhenDeletingField()
{
    const QString id = storeCard(1, QStringLiteral("Portal"), {{kUserName, QStringLiteral("old")}});
    auto w = openWindow();
    QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("CardEditButton")), Qt::LeftButton);
    auto* user = qobject_cast<QLineEdit*>(content(w.get(), kUserName));
    // Text typed before the delete must still be in the form after the field rows are rebuilt.
    user->selectAll();
    QTest::keyClicks(user, QStringLiteral("typed-before-delete"));
    // The field's sequence number links it to its delete button through "FieldID".
    const int noteId = content(w.get(), 6)->property("FieldID").toInt();
    QToolButton* del = nullptr;
    for (QToolButton* b : w->findChildren<QToolButton*>(QStringLiteral("DeleteFieldButton"))) {
        if (b->property("FieldID").toInt() == noteId)
            del = b;
    }
    QVERIFY(del);
    // The queued Yes answers the "Delete field" question.
    m_prompter.answers << true;
    QTest::mouseClick(del, Qt::LeftButton);
    QCOMPARE(m_prompter.questions.last().first, QStringLiteral("Delete field"));
    // The card had four fields; one goes and three stay in the working copy.
    QCOMPARE(w->cardForm()->tempCard()->fieldCount(), 3);
    QCOMPARE(qobject_cast<QLineEdit*>(content(w.get(), kUserName))->text(), QStringLiteral("typed-before-delete"));
    QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("CardUpdateButton")), Qt::LeftButton);
    Card stored;
    QCOMPARE(loadCardById(stored, id, dataFolderPath(), m_storageKey), 0);
    QCOMPARE(stored.fieldCount(), 3);
    // The updated card is stored with the three fields and sync status 'N'.
    QCOMPARE(stored.syncStatus().toUpper(), QChar(QLatin1Char('N')));
}

void TestMainWindow::leavingTheLoop_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("exitCode");
    // Each way of leaving ends the event loop with its own exit code; -7 comes only from the guard
    // timer, and declining the restart is expected to reach it.
    QTest::newRow("lock shortcut") << "ctrl+l" << 2;
    QTest::newRow("lock command") << "lock" << 2;
    QTest::newRow("exit action") << "exit" << 0;
    QTest::newRow("language, restart accepted") << "language-yes" << 42;
    QTest::newRow("language, restart declined") << "language-no" << -7;
}

void TestMainWindow::leavingTheLoop()
{
    QFETCH(QString, how);
    QFETCH(int, exitCode);
    auto w = openWindow();
    MainWindow* win = w.get();
    // A zero-delay timer fires only after exec() below has started the loop, so the action ends
    // that loop.
    QTimer::singleShot(0, win, [this, win, how] {
        if (how == QLatin1String("ctrl+l")) {
            QTest::keyClick(win, Qt::Key_L, Qt::ControlModifier);
        } else if (how == QLatin1String("lock")) {
            win->lockWindow();
        } else if (how == QLatin1String("exit")) {
            win->findChild<QAction*>(QStringLiteral("actionExit"))->trigger();
        } else {
            // The queued answer is used by the restart question the language action raises.
            m_prompter.answers << how.endsWith(QLatin1String("yes"));
            win->findChild<QAction*>(QStringLiteral("actionLanguage_it_IT"))->trigger();
        }
    });
    // Nothing else may end the loop: a guard ends it with a code no path uses. It
    // goes with this row, or it would end a later row's loop.
    QTimer guard;
    // The 3000 ms guard runs only for this row's loop.
    guard.setSingleShot(true);
    connect(&guard, &QTimer::timeout, qApp, [] { qApp->exit(-7); });
    guard.start(3000);
    const int code = qApp->exec();
    // Stopped at once, so it cannot end a loop in a later row.
    guard.stop();
    QCOMPARE(code, exitCode);
    // None of these ways of leaving counts as an error exit.
    QVERIFY(!win->errorExit());
    if (how.startsWith(QLatin1String("language"))) {
        QCOMPARE(m_prompter.questions.last().first, QStringLiteral("Changes need restarting"));
        w.reset(); // the settings are stored when the window goes
        QSettings s;
        // The new language is stored as "it_IT", also when the restart was declined.
        QCOMPARE(s.value(QStringLiteral("language")).toString(), QStringLiteral("it_IT"));
    }
}

void TestMainWindow::construction_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("score");
    QTest::addColumn<bool>("failed");
    QTest::addColumn<QString>("messageTitle");
    // Score 3 gives no advice; score 1 gives the "Weak password" question checked at the end.
    QTest::newRow("login, strong password") << "login" << 3 << false << "";
    QTest::newRow("login, weak password") << "login" << 1 << false << "Weak password";
    // Without the DBK file the window cannot get the storage key and reports a failed start.
    QTest::newRow("login without DBK file") << "login-nodbk" << 3 << true << "KIVO";
    QTest::newRow("first use writes key files") << "firstuse" << 3 << false << "";
    // A nested folder that does not exist is used as data folder, so writing the key files fails.
    QTest::newRow("first use, folder not writable") << "firstuse-nofolder" << 3 << true << "KIVO";
}

void TestMainWindow::construction()
{
    QFETCH(QString, mode);
    QFETCH(int, score);
    QFETCH(bool, failed);
    QFETCH(QString, messageTitle);
    QDir dir(dataFolderPath());
    std::unique_ptr<MainWindow> w;
    if (mode.startsWith(QLatin1String("login"))) {
        if (mode.endsWith(QLatin1String("nodbk")))
            QVERIFY(dir.remove(QString::fromLatin1(kDbkFileName)));
        w = std::make_unique<MainWindow>(dataFolderPath(), QByteArray(), score, m_objects.masterKey, nullptr,
                                         QString());
    } else {
        // Removing all three key files sets the folder up as on first use.
        for (const char* name : {kDbkFileName, kVkFileName, kRsFileName})
            QVERIFY(dir.remove(QString::fromLatin1(name)));
        if (mode.endsWith(QLatin1String("nofolder")))
            setDataFolderOverride(m_dir->path() + QStringLiteral("/missing/deeper"));
        // The first-use constructor takes the key contents and writes them to the data folder.
        w = std::make_unique<MainWindow>(dataFolderPath(), m_objects.masterKey, m_objects.vkContent,
                                         m_objects.dbkContent, m_objects.rs1Content, nullptr, QString());
        if (!failed) {
            // Each key file holds exactly the content passed in.
            QCOMPARE(readKeyFile(dataFolderPath(), kVkFileName), m_objects.vkContent);
            QCOMPARE(readKeyFile(dataFolderPath(), kRsFileName), m_objects.rs1Content);
            QCOMPARE(readKeyFile(dataFolderPath(), kDbkFileName), m_objects.dbkContent);
        }
    }
    QCOMPARE(w->initFailed(), failed);
    if (mode == QLatin1String("login-nodbk"))
        QCOMPARE(m_prompter.messages, QStringList{QStringLiteral("Internal error with storage key")});
    if (mode == QLatin1String("firstuse-nofolder"))
        QCOMPARE(m_prompter.messages, QStringList{QStringLiteral("Internal error storing cryptographic objects")});
    if (!failed) {
        // First start of the folder: the settings file is new.
        QVERIFY(m_prompter.messages.contains(QStringLiteral("No existing settings: defaults used")));
        // A successful start derives the same storage key that saveCard uses in these tests.
        QCOMPARE(w->storageKey(), m_storageKey);
        QVERIFY(w->findChild<QTreeWidget*>(QStringLiteral("CatTree"))->topLevelItemCount() > 0);
    }
    // The weak-password advice asks whether to open the settings (answered No here).
    const bool advised = !m_prompter.questions.isEmpty() && m_prompter.questions.first().first == "Weak password";
    // The advice appears only in the weak-password row.
    QCOMPARE(advised, messageTitle == QLatin1String("Weak password"));
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
