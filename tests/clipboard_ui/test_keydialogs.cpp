/*
 * Drives the clipboard key dialogs and ClipboardCommands through simulated clicks and typing. Each
 * test gets a fresh RecordingPrompter, whose messages list collects the refusals the dialogs
 * report. It also gets two cards: one with a filled and an empty shared-key field, one with no
 * such fields. Dialog tests check titles, labels, which widgets exist in each mode and what Ok
 * does. Command tests replace the clipboard and every dialog run with FakeDesk callbacks, so a
 * whole encrypt or decrypt runs without a real clipboard and each dialog is answered by the next
 * queued step.
 */
#include "cards/card.h"
#include "cards/cardfield.h"
#include "clipboard/clipmessage.h"
#include "clipboard/ui/choosekeydialog.h"
#include "clipboard/ui/clipboardcommands.h"
#include "clipboard/ui/clipboardcypherdialog.h"
#include "clipboard/ui/decryptresultdialog.h"
#include "clipboard/ui/quickcypherdialog.h"
#include "passwords/ui/suggestpassworddialog.h"
#include "tests/common/recordingprompter.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

namespace {

// A card of type 1 with shared-key fields holding the given contents (empty allowed).
Card cardWithKeys(const QString& description, const QStringList& keys)
{
    Card c(1);
    c.setDescription(description);
    // Each key becomes a field from the "Shared Key" template. An empty string still adds the
    // field, only without content, which emptySharedKeyCannotBeChosen relies on.
    for (const QString& k : keys) {
        CardField f = CardField::fromTemplate(34, QStringLiteral("Shared Key"), true);
        f.setContent(k);
        c.appendField(f);
    }
    return c;
}

QTreeWidgetItem* findItem(QTreeWidget* tree, const QString& text)
{
    // MatchRecursive searches child items too. The function returns nullptr when no item has
    // exactly this text, which tests use to check that a card is not offered.
    const auto items = tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    return items.isEmpty() ? nullptr : items.first();
}

void clickOk(QDialog& d)
{
    // Relies on each dialog naming its button box "buttonBox".
    QTest::mouseClick(d.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok),
                      Qt::LeftButton);
}

void clickItem(QTreeWidget* tree, QTreeWidgetItem* item)
{
    // Trees made while the dialog shows get their size on the next event round.
    QApplication::processEvents();
    // The second event round lets the scroll take effect, so visualItemRect gives the item's place
    // in the viewport where the click lands.
    tree->scrollToItem(item);
    QApplication::processEvents();
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, tree->visualItemRect(item).center());
}

} // namespace

class TestKeyDialogs : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void clipboardDialogTexts_data();
    void clipboardDialogTexts();
    void refusals_data();
    void refusals();
    void keyFromCard();
    void emptySharedKeyCannotBeChosen();
    void noCardsDisablesCheckBox();
    void untickRestoresTypedKey();
    void generatedKeyLandsAndCanBeEdited();
    void chooseKeyDialog_data();
    void chooseKeyDialog();
    void decryptResultDialog();
    void commandsRoundTrip();
    void commandsRefuse_data();
    void commandsRefuse();

private:
    // Created in init and deleted in cleanup, so messages hold only the current test's refusals.
    RecordingPrompter* m_prompter = nullptr;
    QVector<Card> m_cards;
};

void TestKeyDialogs::init()
{
    m_prompter = new RecordingPrompter;
    // Alice has two shared-key fields, "alice-key" and an empty one. The second card has none and
    // is checked not to appear in the card tree.
    m_cards = {cardWithKeys(QStringLiteral("Alice"), {QStringLiteral("alice-key"), QString()}),
               cardWithKeys(QStringLiteral("No keys here"), {})};
}

void TestKeyDialogs::cleanup()
{
    delete m_prompter;
}

void TestKeyDialogs::clipboardDialogTexts_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("quick");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("keyLabel");
    QTest::newRow("encrypt") << "E" << false << "KIVO - Encrypt clipboard text"
                             << "Encryption key:";
    QTest::newRow("decrypt, lower-case d") << "d" << false << "KIVO - Decrypt clipboard text"
                                           << "Decryption key:";
    QTest::newRow("quick encrypt") << "e" << true << "KIVO - Encrypt clipboard text"
                                   << "Encryption key:";
    QTest::newRow("quick decrypt") << "D" << true << "KIVO - Decrypt clipboard text"
                                   << "Decryption key:";
}

void TestKeyDialogs::clipboardDialogTexts()
{
    QFETCH(QString, mode);
    QFETCH(bool, quick);
    QFETCH(QString, title);
    QFETCH(QString, keyLabel);
    // The mode character is passed as given, so the lower- and upper-case rows check that both
    // dialogs accept either case.
    QScopedPointer<QDialog> d(quick ? static_cast<QDialog*>(new QuickCypherDialog(nullptr, mode.at(0), "clip text"))
                                    : new ClipboardCypherDialog(nullptr, mode.at(0), &m_cards, "clip text"));
    QCOMPARE(d->windowTitle(), title);
    QCOMPARE(d->findChild<QLabel*>("keyLabel")->text(), keyLabel);
    QCOMPARE(d->findChild<QTextEdit*>("clipcontent_TextBrowser")->toPlainText(), QStringLiteral("clip text"));
    QVERIFY(d->findChild<QPushButton*>("GeneratePasswordButton"));
    // Only the full dialog has the cards check box.
    QCOMPARE(d->findChild<QCheckBox*>("CardsCheckbox") == nullptr, quick);
    const auto* box = d->findChild<QDialogButtonBox*>("buttonBox");
    QCOMPARE(box->button(QDialogButtonBox::Ok)->text(), QStringLiteral("Ok"));
    QCOMPARE(box->button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Cancel"));
    QVERIFY(!(d->windowFlags() & Qt::WindowContextHelpButtonHint));
    // toUpper lets both the "d" and the "D" rows check the decrypt label.
    if (mode.toUpper() == QLatin1String("D"))
        QCOMPARE(d->findChild<QLabel*>("textLabel")->text(),
                 QStringLiteral("Clipboard content to be decrypted (editable)"));
}

void TestKeyDialogs::refusals_data()
{
    QTest::addColumn<bool>("quick");
    QTest::addColumn<QString>("content");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("tick");
    QTest::addColumn<QString>("message");
    QTest::newRow("whitespace-only content") << false << " \n\t "
                                             << "k" << false << "Empty content: unable to proceed";
    QTest::newRow("no key typed") << false << "text"
                                  << "" << false << "No key typed: unable to proceed";
    QTest::newRow("ticked, nothing selected") << false << "text"
                                              << "k" << true << "No key selected: unable to proceed";
    QTest::newRow("quick, whitespace") << true << "   "
                                       << "k" << false << "Empty content: unable to proceed";
    // The quick dialog reports a missing key as "No key", while the full dialog says "No key
    // typed".
    QTest::newRow("quick, no key") << true << "text"
                                   << "" << false << "No key: unable to proceed";
}

void TestKeyDialogs::refusals()
{
    QFETCH(bool, quick);
    QFETCH(QString, content);
    QFETCH(QString, key);
    QFETCH(bool, tick);
    QFETCH(QString, message);
    QScopedPointer<QDialog> d(quick ? static_cast<QDialog*>(new QuickCypherDialog(nullptr, 'E', content))
                                    : new ClipboardCypherDialog(nullptr, 'E', &m_cards, content));
    d->show();
    QTest::keyClicks(d->findChild<QLineEdit*>("PasswordLineEdit"), key);
    // Ticking the box with nothing selected in the card tree gives the "No key selected" refusal
    // even though a key was typed.
    if (tick)
        QTest::mouseClick(d->findChild<QCheckBox*>("CardsCheckbox"), Qt::LeftButton);
    clickOk(*d);
    QCOMPARE(m_prompter->messages, QStringList{message});
    // A refusal leaves the dialog open.
    QVERIFY(d->isVisible());
    // result() is still 0, so Ok neither accepted nor closed the dialog.
    QCOMPARE(d->result(), 0);
}

void TestKeyDialogs::keyFromCard()
{
    ClipboardCypherDialog d(nullptr, 'E', &m_cards, QStringLiteral("to encrypt"));
    d.show();
    // Ticking the box swaps the typed key for two trees: the cards, then the shared-key fields of
    // the card that was clicked.
    QTest::mouseClick(d.findChild<QCheckBox*>("CardsCheckbox"), Qt::LeftButton);
    QVERIFY(!d.findChild<QLineEdit*>("PasswordLineEdit")->isVisible());
    QCOMPARE(d.findChild<QLabel*>("SelectPasswordLabel")->text(),
             QStringLiteral("Select shared key field from cards:"));
    auto* cardTree = d.findChild<QTreeWidget*>("CardTree");
    QVERIFY(cardTree);
    QVERIFY(cardTree->isHeaderHidden());
    QCOMPARE(cardTree->columnCount(), 3);
    // The hidden column holds the card's id, which is compared with the first card's id below.
    QVERIFY(cardTree->isColumnHidden(2));
    // Only cards that hold a shared key are offered.
    QVERIFY(!findItem(cardTree, QStringLiteral("No keys here")));
    QTreeWidgetItem* alice = findItem(cardTree, QStringLiteral("Alice"));
    QVERIFY(alice);
    QCOMPARE(alice->text(2), m_cards.first().id());
    clickItem(cardTree, alice);
    auto* fields = d.findChild<QTreeWidget*>("PasswordFieldTree");
    QVERIFY(fields);
    // Both of Alice's fields are listed, the empty one included; only the first holds a key.
    QCOMPARE(fields->topLevelItemCount(), 2);
    clickItem(fields, fields->topLevelItem(0));
    clickOk(d);
    QVERIFY(m_prompter->messages.isEmpty());
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(d.keyText(), QStringLiteral("alice-key"));
    QCOMPARE(d.messageText(), QStringLiteral("to encrypt"));
    d.clearTexts();
    QVERIFY(d.keyText().isEmpty() && d.messageText().isEmpty());
}

void TestKeyDialogs::emptySharedKeyCannotBeChosen()
{
    ClipboardCypherDialog d(nullptr, 'E', &m_cards, QStringLiteral("x"));
    d.show();
    QTest::mouseClick(d.findChild<QCheckBox*>("CardsCheckbox"), Qt::LeftButton);
    auto* cardTree = d.findChild<QTreeWidget*>("CardTree");
    clickItem(cardTree, findItem(cardTree, QStringLiteral("Alice")));
    auto* fields = d.findChild<QTreeWidget*>("PasswordFieldTree");
    QTreeWidgetItem* empty = fields->topLevelItem(1);
    // The empty field is listed but not enabled, so clicking it selects nothing and Ok is refused.
    QVERIFY(!(empty->flags() & Qt::ItemIsEnabled));
    clickItem(fields, empty);
    clickOk(d);
    QCOMPARE(m_prompter->messages, QStringList{"No key selected: unable to proceed"});
    // Reached anyway, the field is refused as an internal error that closes the dialog.
    QTreeWidgetItem reached(QStringList{QString(), QString(), empty->text(2)});
    // Calls the slot directly with an item whose column 2 matches the empty field, as a click
    // would if that row were enabled. The dialog then reports an internal error and rejects
    // itself.
    d.passwordFieldTree_itemClicked(&reached, 0);
    QCOMPARE(m_prompter->messages.last(), QStringLiteral("Internal error: selected field does not contain a key"));
    QCOMPARE(d.result(), int(QDialog::Rejected));
    QVERIFY(!d.isVisible());
}

void TestKeyDialogs::noCardsDisablesCheckBox()
{
    const QVector<Card> none;
    // An empty card vector leaves the check box and its label disabled, and empty content shows as
    // an empty text box.
    ClipboardCypherDialog d(nullptr, 'E', &none, QString());
    QVERIFY(!d.findChild<QCheckBox*>("CardsCheckbox")->isEnabled());
    QVERIFY(!d.findChild<QLabel*>("CardsLabel")->isEnabled());
    QVERIFY(d.findChild<QTextEdit*>("clipcontent_TextBrowser")->toPlainText().isEmpty());
}

void TestKeyDialogs::untickRestoresTypedKey()
{
    ClipboardCypherDialog d(nullptr, 'D', &m_cards, QStringLiteral("x"));
    d.show();
    auto* box = d.findChild<QCheckBox*>("CardsCheckbox");
    QTest::mouseClick(box, Qt::LeftButton);
    QVERIFY(d.findChild<QTreeWidget*>("CardTree"));
    QTest::mouseClick(box, Qt::LeftButton);
    // QTRY_VERIFY processes events and retries until the tree is gone, so the removal may finish
    // after the click returns.
    QTRY_VERIFY(!d.findChild<QTreeWidget*>("CardTree"));
    QVERIFY(!d.findChild<QLabel*>("SelectPasswordLabel"));
    QVERIFY(d.findChild<QLineEdit*>("PasswordLineEdit")->isVisible());
    QVERIFY(d.findChild<QLabel*>("keyLabel")->isVisible());
}

void TestKeyDialogs::generatedKeyLandsAndCanBeEdited()
{
    QuickCypherDialog d(nullptr, 'E', QStringLiteral("x"));
    d.show();
    QString proposed;
    // The generator is modal: accept it once it shows.
    QTimer::singleShot(0, this, [&proposed] {
        auto* g = qobject_cast<SuggestPasswordDialog*>(QApplication::activeModalWidget());
        QVERIFY(g);
        proposed = g->findChild<QLineEdit*>("proposalLineEdit")->text();
        g->accept();
    });
    QTest::mouseClick(d.findChild<QPushButton*>("GeneratePasswordButton"), Qt::LeftButton);
    auto* key = d.findChild<QLineEdit*>("PasswordLineEdit");
    QCOMPARE(proposed.size(), 12);
    QCOMPARE(key->text(), proposed);
    // Typed characters are appended after the proposal, so a generated key can be edited before
    // Ok.
    QTest::keyClicks(key, QStringLiteral("!x"));
    clickOk(d);
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(d.keyText(), proposed + QStringLiteral("!x"));
}

void TestKeyDialogs::chooseKeyDialog_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("doNotEncrypt");
    QTest::newRow("E") << "E"
                       << "KIVO - Select encryption key"
                       << "Enter encryption key" << true;
    QTest::newRow("e") << "e"
                       << "KIVO - Select encryption key"
                       << "Enter encryption key" << false;
    QTest::newRow("D") << "D"
                       << "KIVO - Select decryption key"
                       << "Enter decryption key" << false;
}

void TestKeyDialogs::chooseKeyDialog()
{
    QFETCH(QString, mode);
    QFETCH(QString, title);
    QFETCH(QString, label);
    QFETCH(bool, doNotEncrypt);
    ChooseKeyDialog d(nullptr, mode.at(0), &m_cards);
    d.show();
    QCOMPARE(d.windowTitle(), title);
    QCOMPARE(d.findChild<QLabel*>("keyLabel")->text(), label);
    QCOMPARE(d.findChild<QLabel*>("CardsLabel")->text(), QStringLiteral("Or select one from existing cards"));
    // Only upper-case "E" adds the "Do not encrypt" button; lower-case "e" and "D" do not.
    auto* skip = d.findChild<QPushButton*>("doNotEncryptButton");
    QCOMPARE(skip != nullptr, doNotEncrypt);
    // Ok with no key typed is refused in each mode before any key is entered.
    clickOk(d);
    QCOMPARE(m_prompter->messages, QStringList{"No key typed: unable to proceed"});
    if (skip) {
        QCOMPARE(skip->text(), QStringLiteral("Do not encrypt"));
        QTest::keyClicks(d.findChild<QLineEdit*>("PasswordLineEdit"), QStringLiteral("typed"));
        // Skipping sets ChooseKeyDialog::Aborted and drops the typed key, so keyText is empty.
        QTest::mouseClick(skip, Qt::LeftButton);
        QCOMPARE(d.result(), int(ChooseKeyDialog::Aborted));
        QVERIFY(d.keyText().isEmpty());
    } else {
        QTest::keyClicks(d.findChild<QLineEdit*>("PasswordLineEdit"), QStringLiteral("typed key"));
        clickOk(d);
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(d.keyText(), QStringLiteral("typed key"));
    }
}

void TestKeyDialogs::decryptResultDialog()
{
    DecryptResultDialog d(nullptr, QStringLiteral("the secret"));
    QCOMPARE(d.windowTitle(), QStringLiteral("Decrypted message"));
    QCOMPARE(d.findChild<QTextEdit*>()->toPlainText(), QStringLiteral("the secret"));
    QVERIFY(d.findChild<QTextEdit*>()->isReadOnly());
    auto* copy = d.findChild<QPushButton*>("copyButton");
    QCOMPARE(copy->text(), QStringLiteral("Copy to clipboard"));
    d.show();
    QTest::mouseClick(copy, Qt::LeftButton);
    // The copy button closes the dialog as accepted.
    QCOMPARE(d.result(), int(QDialog::Accepted));
}

namespace {

// The clipboard and the dialogs of one command run: each dialog is answered by the
// next step (fill it and return a result).
struct FakeDesk
{
    QString clipboard;
    QStringList tips;
    int writes = 0;
    // Steps are used once each, first to last. When none remain, runDialog returns Rejected, so an
    // extra dialog reads as a cancel.
    QVector<std::function<int(QDialog*)>> steps;

    // Each callback captures this, so the returned Io must not outlive the FakeDesk.
    ClipboardCommands::Io io()
    {
        ClipboardCommands::Io io;
        io.readText = [this] { return clipboard; };
        io.writeText = [this](const QString& t) {
            clipboard = t;
            // writes counts every clipboard write, so tests can tell a clipboard that was never
            // written from one rewritten with the same text.
            ++writes;
        };
        io.showTip = [this](const QString& t) { tips << t; };
        io.runDialog = [this](QDialog* d) {
            if (steps.isEmpty())
                return int(QDialog::Rejected);
            auto step = steps.takeFirst();
            return step(d);
        };
        return io;
    }
};

std::function<int(QDialog*)> typeKeyAndOk(const QString& key)
{
    // Shows the dialog so key clicks reach the field, types the key and presses Ok. It returns
    // whatever result the dialog then holds, which stays 0 if Ok was refused.
    return [key](QDialog* d) {
        d->show();
        QTest::keyClicks(d->findChild<QLineEdit*>("PasswordLineEdit"), key);
        clickOk(*d);
        return d->result();
    };
}

// Answers a dialog without touching it, as if the user had closed it with the given result.
std::function<int(QDialog*)> answer(int result)
{
    return [result](QDialog*) { return result; };
}

} // namespace

void TestKeyDialogs::commandsRoundTrip()
{
    FakeDesk desk;
    desk.clipboard = QStringLiteral("Meet me at 10");
    desk.steps = {typeKeyAndOk(QStringLiteral("shared secret"))};
    // One step serves the single key dialog of an encryption. Afterwards the clipboard holds a
    // message and exactly one tip is shown.
    QCOMPARE(ClipboardCommands::encryptClipboard(nullptr, &m_cards, desk.io()), int(ClipboardCommands::Done));
    QVERIFY(desk.clipboard.startsWith(QLatin1String(kMessageBeginLine)));
    QCOMPARE(desk.tips.size(), 1);
    QVERIFY(desk.tips.first().contains(QLatin1String("Encrypted content has been copied to clipboard")));

    // The receiver, before login, copies the decrypted text.
    QString shown;
    // Decryption runs two dialogs in order: the key dialog, then the result dialog, whose text is
    // read before it is accepted.
    desk.steps = {typeKeyAndOk(QStringLiteral("shared secret")), [&shown](QDialog* d) {
                      shown = d->findChild<QTextEdit*>()->toPlainText();
                      return int(QDialog::Accepted);
                  }};
    QCOMPARE(ClipboardCommands::decryptClipboard(nullptr, nullptr, desk.io()), int(ClipboardCommands::Done));
    QCOMPARE(shown, QStringLiteral("Meet me at 10"));
    // On success the plaintext is written back to the clipboard, and the last tip says so.
    QCOMPARE(desk.clipboard, QStringLiteral("Meet me at 10"));
    QVERIFY(desk.tips.last().contains(QLatin1String("Decrypted content has been copied to clipboard")));
    QVERIFY(m_prompter->messages.isEmpty());
}

void TestKeyDialogs::commandsRefuse_data()
{
    QString message;
    QVERIFY(ClipMessage::encrypt(QStringLiteral("hello"), QStringLiteral("right"), &message) == ClipMessage::Ok);
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("key"); // empty: no dialog expected
    QTest::addColumn<QString>("expected");
    QTest::newRow("empty clipboard") << ""
                                     << ""
                                     << "Empty or non-textual content: cannot decrypt";
    QTest::newRow("whitespace") << "  \n "
                                << ""
                                << "Empty or non-textual content: cannot decrypt";
    // Clipboard text with no message body is refused before any key dialog, which the empty key
    // column marks.
    QTest::newRow("not a message") << "hello there"
                                   << ""
                                   << "The clipboard does not contain a valid KVO encoded message";
    // Only this row reaches the key dialog; the wrong key then fails at decryption.
    QTest::newRow("wrong key") << message << "wrong"
                               << "Unsuccessful decryption";
}

void TestKeyDialogs::commandsRefuse()
{
    QFETCH(QString, clipboard);
    QFETCH(QString, key);
    QFETCH(QString, expected);
    FakeDesk desk;
    desk.clipboard = clipboard;
    bool asked = false;
    // The step records that a dialog ran before typing the key, so asked shows whether
    // decryptClipboard got as far as asking for a key.
    desk.steps = {[&asked, key](QDialog* d) {
        asked = true;
        return typeKeyAndOk(key)(d);
    }};
    QCOMPARE(ClipboardCommands::decryptClipboard(nullptr, &m_cards, desk.io()), int(ClipboardCommands::Failed));
    QCOMPARE(asked, !key.isEmpty());
    QCOMPARE(m_prompter->messages, QStringList{expected});
    // The clipboard only changes on success.
    QCOMPARE(desk.writes, 0);
    QCOMPARE(desk.clipboard, clipboard);
    QVERIFY(desk.tips.isEmpty());

    // Cancelling the key dialog of an encryption leaves the clipboard alone too.
    desk.steps = {answer(QDialog::Rejected)};
    QCOMPARE(ClipboardCommands::encryptClipboard(nullptr, &m_cards, desk.io()), int(ClipboardCommands::Cancelled));
    QCOMPARE(desk.writes, 0);
}

QTEST_MAIN(TestKeyDialogs)
#include "test_keydialogs.moc"
