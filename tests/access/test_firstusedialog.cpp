// First-use dialog: the password-choice rules and the key material it produces.

#include "access/firstusedialog.h"
#include "tests/common/recordingprompter.h"

#include "crypto/keyhierarchy.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>
#include <QTextBrowser>

namespace {

// Rated high enough to open the repeat field (row "ok (3)") and reused by the other tests as the
// password to confirm.
const QString kStrong = QStringLiteral("Tr0ub4dor&3xyz");

// Finds the dialog's widgets by object name; any lookup that fails leaves a null pointer, which
// complete() reports.
struct Ui
{
    explicit Ui(FirstUseDialog* d)
        : password(d->findChild<QLineEdit*>(QStringLiteral("passwordLineEdit"))),
          repeat(d->findChild<QLineEdit*>(QStringLiteral("repeatPasswordLineEdit"))),
          strength(d->findChild<QTextBrowser*>(QStringLiteral("strengthTextEdit"))),
          show(d->findChild<QCheckBox*>(QStringLiteral("showPasswordCheckbox"))),
          ok(d->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok))
    {
    }
    bool complete() const { return password && repeat && strength && show && ok; }
    QLineEdit* password;
    QLineEdit* repeat;
    QTextBrowser* strength;
    QCheckBox* show;
    QPushButton* ok;
};

} // namespace

class TestFirstUseDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void repeatFieldFollowsRating_data();
    void repeatFieldFollowsRating();
    void repeatCheck_data();
    void repeatCheck();
    void editingPasswordAfterMatchClosesOk();
    void showPasswordSwitchesBoth();
    void cancelledEntropyMarksFailure();
    void acceptedRunYieldsWorkingKeys();
};

void TestFirstUseDialog::repeatFieldFollowsRating_data()
{
    // Each row pairs a password with whether typing it opens the repeat field; the row names
    // record the rating expected, and too short or single-class passwords stay below the
    // threshold.
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("repeatEnabled");
    QTest::newRow("too short") << "Ab1!x" << false;
    QTest::newRow("one character class") << "abcdefghijklmn" << false;
    QTest::newRow("average (2)") << "12345678!" << true;
    QTest::newRow("ok (3)") << kStrong << true;
}

void TestFirstUseDialog::repeatFieldFollowsRating()
{
    QFETCH(QString, password);
    QFETCH(bool, repeatEnabled);

    FirstUseDialog dialog;
    dialog.show();
    Ui ui(&dialog);
    QVERIFY(ui.complete());
    // Both the repeat field and OK start closed before anything is typed.
    QVERIFY(!ui.repeat->isEnabled());
    QVERIFY(!ui.ok->isEnabled());

    QTest::keyClicks(ui.password, password);
    QCOMPARE(ui.repeat->isEnabled(), repeatEnabled);
    // OK stays off for every rating because the repeat field is still empty, while the strength
    // text is filled in for every row.
    QVERIFY(!ui.ok->isEnabled());
    QVERIFY(!ui.strength->toPlainText().isEmpty());
}

void TestFirstUseDialog::repeatCheck_data()
{
    // Every row types kStrong as the password and this text as the repeat. A prefix counts as
    // still being typed, so it is neither red nor enough for OK; only an exact, case-sensitive
    // match enables OK.
    QTest::addColumn<QString>("repeat");
    QTest::addColumn<bool>("red");
    QTest::addColumn<bool>("okEnabled");
    QTest::newRow("prefix") << kStrong.left(5) << false << false;
    QTest::newRow("equal") << kStrong << false << true;
    // The first three characters match and the fourth does not, so the field turns red before the
    // repeat is complete.
    QTest::newRow("diverges") << kStrong.left(3) + QLatin1Char('x') << true << false;
    QTest::newRow("one char too long") << kStrong + QLatin1Char('z') << true << false;
    QTest::newRow("different case") << kStrong.toUpper() << true << false;
}

void TestFirstUseDialog::repeatCheck()
{
    QFETCH(QString, repeat);
    QFETCH(bool, red);
    QFETCH(bool, okEnabled);

    FirstUseDialog dialog;
    dialog.show();
    Ui ui(&dialog);
    QTest::keyClicks(ui.password, kStrong);
    QTest::keyClicks(ui.repeat, repeat);

    // A red base and the warning tool tip are expected together; a field that is not red must be
    // white with no tool tip.
    QCOMPARE(ui.repeat->palette().color(QPalette::Base), red ? QColor(Qt::red) : QColor(Qt::white));
    QCOMPARE(ui.repeat->toolTip(), red ? QStringLiteral("Warning: passwords do not match") : QString());
    QCOMPARE(ui.ok->isEnabled(), okEnabled);
}

void TestFirstUseDialog::editingPasswordAfterMatchClosesOk()
{
    FirstUseDialog dialog;
    dialog.show();
    Ui ui(&dialog);
    QTest::keyClicks(ui.password, kStrong);
    QTest::keyClicks(ui.repeat, kStrong);
    QVERIFY(ui.ok->isEnabled());
    // Appending one character after a match breaks equality, so OK must close again.
    QTest::keyClicks(ui.password, QStringLiteral("9"));
    QVERIFY(!ui.ok->isEnabled());
    // Cutting the password back to a weak one closes the repeat field as well.
    ui.password->setText(QStringLiteral("abc"));
    QVERIFY(!ui.repeat->isEnabled());
    QVERIFY(!ui.ok->isEnabled());
}

void TestFirstUseDialog::showPasswordSwitchesBoth()
{
    FirstUseDialog dialog;
    dialog.show();
    Ui ui(&dialog);
    QCOMPARE(ui.password->echoMode(), QLineEdit::Password);
    // Clicks 5 px in from the left edge, halfway down, instead of the default centre point.
    QTest::mouseClick(ui.show, Qt::LeftButton, Qt::NoModifier, QPoint(5, ui.show->height() / 2));
    QCOMPARE(ui.password->echoMode(), QLineEdit::Normal);
    QCOMPARE(ui.repeat->echoMode(), QLineEdit::Normal);
    // Unchecking without a mouse click must also restore both fields, so the echo mode follows the
    // check state itself.
    ui.show->setChecked(false);
    QCOMPARE(ui.password->echoMode(), QLineEdit::Password);
    QCOMPARE(ui.repeat->echoMode(), QLineEdit::Password);
}

void TestFirstUseDialog::cancelledEntropyMarksFailure()
{
    RecordingPrompter prompter;
    FirstUseDialog dialog;
    // A collector that returns false models a cancelled collection; the dialog must then end
    // rejected, flag the failure and hold no master key.
    dialog.setEntropyCollector([](QWidget*, QByteArray*) { return false; });
    dialog.show();
    Ui ui(&dialog);
    QTest::keyClicks(ui.password, kStrong);
    QTest::keyClicks(ui.repeat, kStrong);
    QTest::mouseClick(ui.ok, Qt::LeftButton);
    QVERIFY(dialog.generationFailed());
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QVERIFY(dialog.cryptoObjects().masterKey.isEmpty());
}

void TestFirstUseDialog::acceptedRunYieldsWorkingKeys()
{
    RecordingPrompter prompter;
    FirstUseDialog dialog;
    int collectorCalls = 0;
    // Fills 4104 bytes and counts its calls, so the test can confirm one collection per accepted
    // OK.
    dialog.setEntropyCollector([&collectorCalls](QWidget*, QByteArray* bytes) {
        ++collectorCalls;
        *bytes = QByteArray(4104, 'm');
        return true;
    });
    dialog.show();
    Ui ui(&dialog);
    QTest::keyClicks(ui.password, kStrong);
    QTest::keyClicks(ui.repeat, kStrong);
    QTest::mouseClick(ui.ok, Qt::LeftButton);

    QCOMPARE(collectorCalls, 1);
    // A successful run must raise no message through the prompter.
    QVERIFY(prompter.messages.isEmpty());
    QVERIFY(!dialog.generationFailed());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // The fields do not keep the password once the keys exist.
    QVERIFY(ui.password->text().isEmpty());

    // Taking the objects leaves the dialog's own copy empty, which the check on masterKey below
    // confirms.
    const CryptoObjects objects = dialog.takeCryptoObjects();
    // Expected sizes: a 32-byte master key and vk content, 64-byte dbk content and 24-byte rs1
    // content.
    QCOMPARE(objects.masterKey.size(), 32);
    QCOMPARE(objects.vkContent.size(), 32);
    QCOMPARE(objects.dbkContent.size(), 64);
    QCOMPARE(objects.rs1Content.size(), 24);
    QVERIFY(dialog.cryptoObjects().masterKey.isEmpty());

    QByteArray key;
    // Round trip: the password with the rs1 and vk contents must unwrap the same master key, and
    // that key must derive a 32-byte storage key from the dbk content.
    QCOMPARE(unlockMasterKey(kStrong, objects.rs1Content, objects.vkContent, &key), 0);
    QCOMPARE(key, objects.masterKey);
    QCOMPARE(storageKeyFrom(objects.dbkContent, key).size(), 32);
}

QTEST_MAIN(TestFirstUseDialog)
#include "test_firstusedialog.moc"
