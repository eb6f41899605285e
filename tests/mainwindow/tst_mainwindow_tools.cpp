// The window's clipboard messages, CSV export and import, the password generator
// of the card form and phone authenticator exports, through the real window.

#include "cards/card.h"
#include "cards/cardcsv.h"
#include "cards/cardfield.h"
#include "cards/cardstore.h"
#include "cards/cardtype.h"
#include "clipboard/clipmessage.h"
#include "clipboard/ui/choosekeydialog.h"
#include "codes/migration.h"
#include "codes/ui/sqcodedialog.h"
#include "mainwindow/cardform.h"
#include "mainwindow/mainwindow.h"
#include "otp/timecheck.h"
#include "passwords/ui/suggestpassworddialog.h"
#include "tests/common/recordingprompter.h"
#include "ui/prompter.h"
#include "vault/vaultlocation.h"
#include "windowtestbase.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QToolButton>
#include <QUrl>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// Master password of the vault made once in initTestCase; the windows are opened with the master
// key taken from that vault, not with this text.
const char* const kPassword = "Corr3ct-Horse-Battery";

using Step = std::function<int(QDialog*)>;

// Step for a key dialog: shows it, types the key into its PasswordLineEdit when it has one,
// presses Ok and returns the result the dialog took from that press. With no such edit, only Ok is
// pressed.
Step typeKey(const QString& key)
{
    return [key](QDialog* d) {
        d->show();
        if (auto* edit = d->findChild<QLineEdit*>(QStringLiteral("PasswordLineEdit")))
            QTest::keyClicks(edit, key);
        QTest::mouseClick(d->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok),
                          Qt::LeftButton);
        return d->result();
    };
}

// Step for a file dialog: selects the path without showing the dialog and reports it accepted, so
// the window reads the chosen file from it. Any other dialog class gets -1, which is not Accepted,
// so a dialog that comes out of order ends the action and shows up in m_dialogsRun.
Step chooseFile(const QString& path)
{
    return [path](QDialog* d) {
        auto* f = qobject_cast<QFileDialog*>(d);
        if (!f)
            return -1;
        f->setOption(QFileDialog::DontUseNativeDialog);
        f->selectFile(path);
        return int(QDialog::Accepted);
    };
}

// Step for the question the CSV import asks about a duplicate: it puts the new description in the
// input dialog and accepts it. Other dialog classes get -1.
Step rename(const QString& to)
{
    return [to](QDialog* d) {
        auto* input = qobject_cast<QInputDialog*>(d);
        if (!input)
            return -1;
        input->setTextValue(to);
        return int(QDialog::Accepted);
    };
}

// Step that answers with a fixed result and touches no widget. With Rejected, it cancels a dialog
// as the user would.
Step answer(int result)
{
    return [result](QDialog*) { return result; };
}

// A type-1 card with one shared-key field.
Card webCard(const QString& description, const QString& sharedKey = QString())
{
    // An empty sharedKey appends nothing, so the card holds only what Card(1) starts with.
    Card c(1);
    c.setDescription(description);
    if (!sharedKey.isEmpty()) {
        CardField f = CardField::fromTemplate(34, QStringLiteral("Shared Key"), true);
        f.setContent(sharedKey);
        c.appendField(f);
    }
    return c;
}

} // namespace

// Each test drives one tool of a MainWindow over the vault made in initTestCase, pressing its
// buttons with the mouse. Every modal dialog the window runs goes to the next Step in m_script, so
// a test queues its steps in the order the window will open the dialogs.
class TestMainWindowTools : public WindowTestBase
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void encryptedCsvRoundTripRenamesDuplicate();
    void cancelledKeyDialogWritesClearFile();
    void wrongKeyAndBadFiles_data();
    void wrongKeyAndBadFiles();
    void clipboardMessageWithCardKey();
    void generateButtonFillsSecretField();
    void authenticatorExportImportsEveryAccount();

private:
    std::unique_ptr<MainWindow> openWindow();
    QString store(const Card& card);
    QVector<Card> storedCards();
    void press(MainWindow* w, const char* button);

    // Steps are taken from the front by the window's dialog runner. Once the list is empty, any
    // further dialog is rejected.
    QList<Step> m_script;
    // Class names of the dialogs the runner received, in order. They show which dialogs a tool
    // opened.
    QStringList m_dialogsRun;
};

void TestMainWindowTools::initTestCase()
{
    createVault(QString::fromLatin1(kPassword), 41, 3);
}

void TestMainWindowTools::init()
{
    openDataFolder();
    // Steps left over from a tool that stopped early must not answer the next test's dialogs.
    m_script.clear();
    m_dialogsRun.clear();
}

void TestMainWindowTools::cleanup()
{
    closeDataFolder();
}

std::unique_ptr<MainWindow> TestMainWindowTools::openWindow()
{
    auto w = std::make_unique<MainWindow>(dataFolderPath(), QByteArray(), 3, m_objects.masterKey, nullptr, QString());
    w->setTimeCheck([](TimeDriftStore&) { return false; });
    // The runner stands in for running each dialog. It records the class name and returns the
    // result of the next Step, or Rejected when none is queued, so no dialog waits for a user.
    w->setDialogRunner([this](QDialog* d) {
        m_dialogsRun << QString::fromLatin1(d->metaObject()->className());
        return m_script.isEmpty() ? int(QDialog::Rejected) : m_script.takeFirst()(d);
    });
    // A clock confirmed just now: time-based passwords ask nothing.
    PlatformTimeDriftStore().storeTimeDrift(0,
                                            QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMddHHmmss")));
    showWindow(w.get());
    return w;
}

QString TestMainWindowTools::store(const Card& card)
{
    // A copy is saved and its id is read back after saveCard. An empty string marks a failed save,
    // which each caller checks with QVERIFY.
    Card c = card;
    if (saveCard(c, dataFolderPath(), m_storageKey, CardSaveNew) != 0)
        return QString();
    return c.id();
}

QVector<Card> TestMainWindowTools::storedCards()
{
    QVector<Card> cards;
    QVector<Card> live;
    // A load failure gives an empty list, so the count checks fail rather than pass.
    if (loadCardsFromStorage(dataFolderPath(), m_storageKey, cards, nullptr) != 0)
        return live;
    // Cards whose sync status is 'D' are left out. Counts then cover only the cards a test expects
    // to see.
    for (const Card& c : cards) {
        if (c.syncStatus() != QLatin1Char('D'))
            live << c;
    }
    return live;
}

void TestMainWindowTools::press(MainWindow* w, const char* button)
{
    // Buttons are found by object name. A missing one fails the check, with the name as its
    // message.
    auto* b = w->findChild<QToolButton*>(QLatin1String(button));
    QVERIFY2(b, button);
    QTest::mouseClick(b, Qt::LeftButton);
}

void TestMainWindowTools::encryptedCsvRoundTripRenamesDuplicate()
{
    // The comma and quotes in this description must survive the CSV round trip: the stored list
    // below expects it back unchanged.
    QVERIFY(!store(webCard(QStringLiteral("Alpha, \"the first\""))).isEmpty());
    QVERIFY(!store(webCard(QStringLiteral("Beta"))).isEmpty());
    auto w = openWindow();
    const QString chosen = m_dir->filePath(QStringLiteral("cards.csv"));
    // An encrypted export writes to the chosen name with ".enc" appended, as the message and the
    // file read below show.
    const QString written = chosen + QStringLiteral(".enc");

    // Export asks for the key first and the file second, so the steps are queued in that order.
    m_script << typeKey(QStringLiteral("csv key")) << chooseFile(chosen);
    press(w.get(), "CardExportButton");
    QCOMPARE(m_dialogsRun, (QStringList{"ChooseKeyDialog", "QFileDialog"}));
    QCOMPARE(m_prompter.messages, QStringList{"2 cards exported to " + written});
    QFile f(written);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // The encrypted file starts with kCsvFileMagic, read here as its first 12 bytes.
    QCOMPARE(f.read(12), QByteArray(kCsvFileMagic));
    f.close();

    // Both cards come back as duplicates: the first renamed, the second skipped.
    m_prompter.messages.clear();
    m_dialogsRun.clear();
    // Import asks for the file before the key. Each duplicate then gets a rename question: the
    // first is answered "Alpha again" and imported, the second is rejected and skipped. That
    // leaves 1 card imported and 3 stored.
    m_script << chooseFile(written) << typeKey(QStringLiteral("csv key")) << rename(QStringLiteral("Alpha again"))
             << answer(QDialog::Rejected);
    press(w.get(), "CardImportButton");
    QCOMPARE(m_dialogsRun, (QStringList{"QFileDialog", "ChooseKeyDialog", "QInputDialog", "QInputDialog"}));
    // The card left out (which one comes second depends on the store's order) is named, with why.
    QCOMPARE(m_prompter.messages.size(), 1);
    const QString head = QStringLiteral("1 cards imported from CSV\n\nNot imported:\n");
    QVERIFY2(m_prompter.messages.first() == head + "Beta: " + csvDuplicateReason() ||
                 m_prompter.messages.first() == head + "Alpha, \"the first\": " + csvDuplicateReason(),
             qPrintable(m_prompter.messages.first()));
    // The two originals plus the renamed copy. The list is sorted because the store's order is not
    // fixed.
    QStringList stored;
    for (const Card& c : storedCards())
        stored << c.description();
    stored.sort();
    QCOMPARE(stored, (QStringList{"Alpha again", "Alpha, \"the first\"", "Beta"}));
    // The trees show the new card at once.
    QVERIFY(listedDescriptions(w.get()).contains(QStringLiteral("Alpha again")));
}

void TestMainWindowTools::cancelledKeyDialogWritesClearFile()
{
    QVERIFY(!store(webCard(QStringLiteral("Gamma"))).isEmpty());
    auto w = openWindow();
    // Rejecting the key dialog still exports, unencrypted. The chosen "plain.csv.csv" is written
    // as "plain.csv", as the message below shows.
    m_script << answer(QDialog::Rejected) << chooseFile(m_dir->filePath(QStringLiteral("plain.csv.csv")));
    press(w.get(), "CardExportButton");
    const QString written = m_dir->filePath(QStringLiteral("plain.csv"));
    QCOMPARE(m_prompter.messages, QStringList{"1 cards exported to " + written});
    QFile f(written);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // A clear export begins with the quoted header row.
    QVERIFY(f.readAll().startsWith("\"CardDescription\",\"CardType\",\"IconType\",\"Tags\","));

    // "Do not encrypt" gives a clear file too, and no file name ends the export.
    m_prompter.messages.clear();
    // The step returns the result the button left on the dialog, or -1 if the button is missing.
    // The rejected file dialog after it ends the export.
    m_script << [](QDialog* d) {
        d->show();
        auto* skip = d->findChild<QPushButton*>(QStringLiteral("doNotEncryptButton"));
        if (!skip)
            return -1;
        QTest::mouseClick(skip, Qt::LeftButton);
        return d->result();
    } << answer(QDialog::Rejected);
    press(w.get(), "CardExportButton");
    QCOMPARE(m_prompter.messages, QStringList{"No output file specified: cards not exported"});
}

void TestMainWindowTools::wrongKeyAndBadFiles_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("key"); // empty: no key dialog expected
    QTest::addColumn<QString>("expected");
    // Rows with their own content are judged without a key dialog: 31 bytes is too short, and a
    // header whose first name is wrong is refused.
    QTest::newRow("31 bytes") << QByteArray(31, 'x') << ""
                              << "CSV file too short. Check source format";
    QTest::newRow("damaged header") << QByteArray("\"CardDescr\",\"CardType\",\"IconType\",\"Tags\",\"x\",\"y\"\n\r")
                                    << ""
                                    << "Invalid CSV header. Check source format";
    // Empty content means the file is a real encrypted export made in the test. A key of "-"
    // rejects the key dialog; any other text is typed as the key.
    QTest::newRow("wrong key") << QByteArray() << "not the key"
                               << "Unsuccessful CSV decryption (wrong key?)";
    QTest::newRow("no key given") << QByteArray() << "-"
                                  << "No decryption key provided: cannot decode encrypted CSV";
}

void TestMainWindowTools::wrongKeyAndBadFiles()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, key);
    QFETCH(QString, expected);
    QVERIFY(!store(webCard(QStringLiteral("Delta"))).isEmpty());
    // Every row uses the .enc name. The rows with an empty key therefore show the window judging
    // those files without asking for a key: a key dialog would meet an empty script, be rejected,
    // and give the no-key message instead.
    const QString file = m_dir->filePath(QStringLiteral("in.csv.enc"));
    if (content.isEmpty()) {
        int exported = 0;
        // Encrypted with "right key", so both typing another key and giving none must fail.
        QCOMPARE(
            exportCsv(file, {webCard(QStringLiteral("Epsilon"))}, true, true, QStringLiteral("right key"), exported),
            0);
    } else {
        // The file closes at the end of this block, before the window reads it.
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    auto w = openWindow();
    m_script << chooseFile(file);
    if (key == QLatin1String("-"))
        m_script << answer(QDialog::Rejected);
    else if (!key.isEmpty())
        m_script << typeKey(key);
    press(w.get(), "CardImportButton");
    QCOMPARE(m_prompter.messages, QStringList{expected});
    // Only Delta, stored before the import, remains: a failed import adds no card.
    QCOMPARE(storedCards().size(), 1);
}

void TestMainWindowTools::clipboardMessageWithCardKey()
{
    // The card's shared-key field lets the key dialog take the key from the card instead of having
    // it typed.
    QVERIFY(!store(webCard(QStringLiteral("Friend"), QStringLiteral("our shared key"))).isEmpty());
    auto w = openWindow();
    QApplication::clipboard()->setText(QStringLiteral("see you at nine"));
    // The key comes from the card's shared-key field.
    m_script << [](QDialog* d) {
        d->show();
        QTest::mouseClick(d->findChild<QCheckBox*>(QStringLiteral("CardsCheckbox")), Qt::LeftButton);
        auto* cards = d->findChild<QTreeWidget*>(QStringLiteral("CardTree"));
        // Lets the card tree fill after the checkbox click, before the Friend item is searched
        // for.
        QApplication::processEvents();
        QTreeWidgetItem* card = cards->findItems(QStringLiteral("Friend"), Qt::MatchRecursive).value(0);
        if (!card)
            return -1;
        // itemClicked is emitted directly, not simulated with the mouse. The card's single field
        // is then the field tree's first item.
        emit cards->itemClicked(card, 0);
        auto* fields = d->findChild<QTreeWidget*>(QStringLiteral("PasswordFieldTree"));
        emit fields->itemClicked(fields->topLevelItem(0), 0);
        QTest::mouseClick(d->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok),
                          Qt::LeftButton);
        return d->result();
    };
    press(w.get(), "EncryptButton");
    // Encrypting replaces the clipboard text with the armored message, which begins with
    // kMessageBeginLine.
    const QString armored = QApplication::clipboard()->text();
    QVERIFY2(armored.startsWith(QLatin1String(kMessageBeginLine)), qPrintable(armored));
    QVERIFY(m_prompter.messages.isEmpty());

    // Decrypting with a typed key: the result dialog's copy puts the text back.
    QString shown;
    // Decrypt asks for the key, then shows the result in a dialog. The second step reads that
    // dialog's text and accepts it; afterwards the clipboard holds the plain text again.
    m_script << typeKey(QStringLiteral("our shared key")) << [&shown](QDialog* d) {
        shown = d->findChild<QTextEdit*>()->toPlainText();
        return int(QDialog::Accepted);
    };
    press(w.get(), "DecryptButton");
    QCOMPARE(shown, QStringLiteral("see you at nine"));
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("see you at nine"));

    // A wrong key: one message, the clipboard as it was.
    QApplication::clipboard()->setText(armored);
    m_script << typeKey(QStringLiteral("guess"));
    press(w.get(), "DecryptButton");
    QCOMPARE(m_prompter.messages, QStringList{"Unsuccessful decryption"});
    QCOMPARE(QApplication::clipboard()->text(), armored);
}

void TestMainWindowTools::generateButtonFillsSecretField()
{
    QVERIFY(!store(webCard(QStringLiteral("Keyed"), QStringLiteral("old key"))).isEmpty());
    auto w = openWindow();
    auto* cards = w->findChild<QTreeWidget*>(QStringLiteral("CardsTree"));
    click(cards, findItem(cards, QStringLiteral("Keyed")));
    // GeneratePasswordButton is looked up only after Edit has put the form into editing.
    QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("CardEditButton")), Qt::LeftButton);
    auto* generate = w->findChild<QToolButton*>(QStringLiteral("GeneratePasswordButton"));
    QVERIFY(generate);
    QString proposed;
    m_script << [&proposed](QDialog* d) {
        // Read before show: the proposal is already in the dialog when the runner receives it.
        proposed = d->findChild<QLineEdit*>(QStringLiteral("proposalLineEdit"))->text();
        d->show();
        QTest::mouseClick(d->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok),
                          Qt::LeftButton);
        return d->result();
    };
    QTest::mouseClick(generate, Qt::LeftButton);
    QVERIFY2(m_prompter.messages.isEmpty(), qPrintable(m_prompter.messages.join('|')));
    QCOMPARE(m_dialogsRun, QStringList{"SuggestPasswordDialog"});
    QCOMPARE(proposed.size(), 12);
    QStringList texts;
    // Accepting puts the proposal into one of the form's line edits. Which edit is not checked,
    // only that some edit holds it.
    for (auto* edit : w->cardForm()->findChildren<QLineEdit*>())
        texts << edit->text();
    QVERIFY2(texts.contains(proposed), qPrintable(texts.join('|')));
}

void TestMainWindowTools::authenticatorExportImportsEveryAccount()
{
    // Two accounts: one SHA1 (imported), one SHA256 (refused by name).
    auto account = [](const QByteArray& name, int algorithm) {
        QByteArray a;
        auto field = [&a](int n, const QByteArray& v) {
            // Each length-delimited field is a tag byte (the field number shifted left by 3, with
            // 2 in the low bits) followed by a single length byte. Every value must therefore stay
            // below 128 bytes.
            a += char(n << 3 | 2);
            a += char(v.size());
            a += v;
        };
        field(1, QByteArray("12345678901234567890"));
        field(2, name);
        field(3, QByteArray("Shop"));
        // Fields 4 and 6 are each a tag byte followed by one value byte. Field 4 carries the
        // algorithm passed in.
        a += char(4 << 3);
        a += char(algorithm);
        a += char(6 << 3);
        a += char(2);
        return a;
    };
    QByteArray payload;
    for (const QByteArray& acc : {account("anna", 1), account("bert", 2)}) {
        // Each account is wrapped as field 1 of the outer payload, under the same one-byte length
        // rule.
        payload += char(1 << 3 | 2);
        payload += char(acc.size());
        payload += acc;
    }
    // The base64 text is percent-encoded so its '+', '/' and '=' survive as a URL query value.
    const QString uri = QStringLiteral("otpauth-migration://offline?data=") +
                        QString::fromLatin1(QUrl::toPercentEncoding(QString::fromLatin1(payload.toBase64())));
    auto w = openWindow();
    QApplication::clipboard()->setText(uri);
    // The code dialog is accepted without being shown.
    m_script << [](QDialog* d) {
        auto* box = d->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        QTest::mouseClick(box->button(QDialogButtonBox::Ok), Qt::LeftButton);
        return d->result();
    };
    press(w.get(), "SQImportButton");
    QCOMPARE(m_dialogsRun, QStringList{"SQCodeDialog"});
    QCOMPARE(m_prompter.pages.size(), 1);
    // One message only: the window's, none from the code dialog.
    QCOMPARE(m_prompter.messages.size(), 1);
    QVERIFY2(m_prompter.messages.first().startsWith(
                 QLatin1String("Shop: bert: OTP authenticator: unsupported algorithm SHA256")),
             qPrintable(m_prompter.messages.first()));
    // Only anna's account is stored, with field 3's "Shop" as its description and the name as its
    // uid.
    const QVector<Card> stored = storedCards();
    QCOMPARE(stored.size(), 1);
    QCOMPARE(stored.first().uid(), QStringLiteral("anna"));
    QCOMPARE(stored.first().description(), QStringLiteral("Shop"));
}

QTEST_MAIN(TestMainWindowTools)
#include "tst_mainwindow_tools.moc"
