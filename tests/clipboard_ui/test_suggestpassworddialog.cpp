/*
 * Exercises SuggestPasswordDialog through its child widgets, found by object name: the proposal
 * field, the preset and custom length controls, the four charset check boxes and the symbol set.
 * Before each test, init installs a getter and a setter as the dialog class's symbol store, backed
 * by m_stored and m_saved. A test can then seed the symbols the dialog starts with and see what it
 * writes back when OK is clicked. cleanup detaches the store again. A fresh RecordingPrompter
 * exists for each test, and refusals such as a bad length or no charset are expected in its
 * messages list.
 */
#include "passwords/ui/suggestpassworddialog.h"
#include "tests/common/recordingprompter.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest>

class TestSuggestPasswordDialog : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void firstState();
    void lengthButtons_data();
    void lengthButtons();
    void customLength_data();
    void customLength();
    void onlyDigits();
    void noSetChosen();
    void duplicateSymbolsCollapseAndAreStored();
    void specialSymbolsWork();

private:
    // Looks a descendant up by object name and aborts the whole run with qFatal when it is absent,
    // so a renamed widget in the form stops the tests instead of giving a null pointer to the
    // checks.
    template <typename T> T* child(QDialog& d, const char* name)
    {
        T* w = d.findChild<T*>(QLatin1String(name));
        if (!w)
            qFatal("missing widget %s", name);
        return w;
    }
    // Text of the read-only proposal field; tests check its length and, with a regular expression,
    // its characters.
    QString proposal(QDialog& d) { return child<QLineEdit>(d, "proposalLineEdit")->text(); }

    // Created in init and deleted in cleanup for every test function, so messages from one test
    // never reach the next.
    RecordingPrompter* m_prompter = nullptr;
    // What the symbol-store getter hands to the dialog; a test must set it before constructing the
    // dialog for it to take effect.
    QString m_stored;
    // Receives what the dialog passes to the store's setter; cleared in init so each test sees
    // only its own save.
    QString m_saved;
};

void TestSuggestPasswordDialog::init()
{
    m_prompter = new RecordingPrompter;
    m_stored.clear();
    m_saved.clear();
    // The store is set on the class, not on an instance, and both lambdas capture this, so it must
    // be detached in cleanup before the fixture goes away.
    SuggestPasswordDialog::setSymbolStore([this] { return m_stored; }, [this](const QString& s) { m_saved = s; });
}

void TestSuggestPasswordDialog::cleanup()
{
    // Null for both functions so no dialog built later can call into this fixture's members.
    SuggestPasswordDialog::setSymbolStore(nullptr, nullptr);
    delete m_prompter;
}

void TestSuggestPasswordDialog::firstState()
{
    SuggestPasswordDialog d;
    d.show();
    // With nothing seeded the dialog shows this symbol set, the 12-character button is checked and
    // the custom length field stays disabled until its button is chosen.
    QCOMPARE(child<QLineEdit>(d, "symbolsLineEdit")->text(), QStringLiteral("$.,!%^*"));
    QVERIFY(child<QPushButton>(d, "buttonPwdLen12")->isChecked());
    QVERIFY(!child<QLineEdit>(d, "customLengthLineEdit")->isEnabled());
    QVERIFY(child<QLineEdit>(d, "proposalLineEdit")->isReadOnly());
    QCOMPARE(proposal(d).size(), 12);
    // Cursor at 0 keeps the start of the proposal in view.
    QCOMPARE(child<QLineEdit>(d, "proposalLineEdit")->cursorPosition(), 0);
    for (const char* box : {"lowerCheckBox", "upperCheckBox", "digitsCheckBox", "symbolsCheckBox"})
        QVERIFY(child<QCheckBox>(d, box)->isChecked());
    QVERIFY(!child<QLabel>(d, "strengthLabel")->text().isEmpty());
    // The title-bar help button must be removed from the dialog's window flags.
    QVERIFY(!(d.windowFlags() & Qt::WindowContextHelpButtonHint));

    // OK hands over the proposal and stores the symbols.
    const QString shown = proposal(d);
    // Clicking the box's real OK button runs the dialog's accept handling, which must both set
    // password() and call the store's setter with the current symbols.
    QTest::mouseClick(child<QDialogButtonBox>(d, "buttonBox")->button(QDialogButtonBox::Ok), Qt::LeftButton);
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QCOMPARE(d.password(), shown);
    QCOMPARE(m_saved, QStringLiteral("$.,!%^*"));
    QVERIFY(m_prompter->messages.isEmpty());
}

void TestSuggestPasswordDialog::lengthButtons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("length");
    // Each row names a preset button and the length it must produce; the default of 12 is covered
    // by firstState.
    QTest::newRow("8") << "buttonPwdLen8" << 8;
    QTest::newRow("10") << "buttonPwdLen10" << 10;
    QTest::newRow("14") << "buttonPwdLen14" << 14;
}

void TestSuggestPasswordDialog::lengthButtons()
{
    QFETCH(QString, button);
    QFETCH(int, length);
    SuggestPasswordDialog d;
    d.show();
    // The button name arrives as a QString data column, so findChild is called with it directly.
    QTest::mouseClick(d.findChild<QPushButton*>(button), Qt::LeftButton);
    QCOMPARE(proposal(d).size(), length);
    // length() must report the chosen length as well as the proposal having it.
    QCOMPARE(d.length(), length);
    // Regenerate keeps the length and proposes anew.
    const QString first = proposal(d);
    QTest::mouseClick(child<QPushButton>(d, "regeneratePwdButton"), Qt::LeftButton);
    QCOMPARE(proposal(d).size(), length);
    // Regenerate must keep the length and replace the proposal with a different string.
    QVERIFY(proposal(d) != first);
}

void TestSuggestPasswordDialog::customLength_data()
{
    QTest::addColumn<QString>("typed");
    // Rows with 0 must be refused, and the message column gives the first prompt expected.
    QTest::addColumn<int>("length"); // 0: refused
    QTest::addColumn<QString>("message");
    // These lengths lie inside 1-64, yet with all four charsets on the rows expect 3 to be refused
    // as too short and 4 to be accepted.
    QTest::newRow("1 with four sets") << "1" << 0 << "Password too short for selected charsets";
    QTest::newRow("3 with four sets") << "3" << 0 << "Password too short for selected charsets";
    QTest::newRow("4") << "4" << 4 << "";
    QTest::newRow("64") << "64" << 64 << "";
    // 65, 0 and empty text all fall outside the accepted range and share one message.
    QTest::newRow("65") << "65" << 0 << "Please enter a valid password length (1-64)";
    QTest::newRow("0") << "0" << 0 << "Please enter a valid password length (1-64)";
    QTest::newRow("nothing") << "" << 0 << "Please enter a valid password length (1-64)";
}

void TestSuggestPasswordDialog::customLength()
{
    QFETCH(QString, typed);
    QFETCH(int, length);
    QFETCH(QString, message);
    SuggestPasswordDialog d;
    d.show();
    // The custom length field only becomes enabled after its button is clicked.
    QTest::mouseClick(child<QPushButton>(d, "buttonPwdCustomLen"), Qt::LeftButton);
    auto* edit = child<QLineEdit>(d, "customLengthLineEdit");
    QVERIFY(edit->isEnabled());
    // Selecting everything first makes the typed text replace the field's content, so the row's
    // text is all that is submitted.
    edit->selectAll();
    QTest::keyClicks(edit, typed);
    QTest::keyClick(edit, Qt::Key_Return);
    if (length > 0) {
        QVERIFY(m_prompter->messages.isEmpty());
        QCOMPARE(proposal(d).size(), length);
    } else {
        QVERIFY(!m_prompter->messages.isEmpty());
        QCOMPARE(m_prompter->messages.first(), message);
        // After an out-of-range value the field's text is selected again from position 0, so the
        // user can retype at once.
        if (message.startsWith(QLatin1String("Please enter")))
            QVERIFY(edit->hasSelectedText() && edit->selectionStart() == 0);
    }
}

void TestSuggestPasswordDialog::onlyDigits()
{
    SuggestPasswordDialog d;
    d.show();
    // Each click toggles a box off, leaving digits as the only set before the length is set to 8.
    QTest::mouseClick(child<QCheckBox>(d, "lowerCheckBox"), Qt::LeftButton);
    QTest::mouseClick(child<QCheckBox>(d, "upperCheckBox"), Qt::LeftButton);
    QTest::mouseClick(child<QCheckBox>(d, "symbolsCheckBox"), Qt::LeftButton);
    QTest::mouseClick(child<QPushButton>(d, "buttonPwdLen8"), Qt::LeftButton);
    // Fifty regenerations must each give exactly eight digits, so no character of a cleared set
    // may ever be drawn.
    for (int i = 0; i < 50; ++i) {
        QVERIFY2(QRegularExpression(QStringLiteral("^[0-9]{8}$")).match(proposal(d)).hasMatch(),
                 qPrintable(proposal(d)));
        QTest::mouseClick(child<QPushButton>(d, "regeneratePwdButton"), Qt::LeftButton);
    }
    QVERIFY(m_prompter->messages.isEmpty());
}

void TestSuggestPasswordDialog::noSetChosen()
{
    SuggestPasswordDialog d;
    d.show();
    for (const char* box : {"lowerCheckBox", "upperCheckBox", "digitsCheckBox", "symbolsCheckBox"})
        QTest::mouseClick(child<QCheckBox>(d, box), Qt::LeftButton);
    // last() takes the message raised by the final click, when no set remains.
    QCOMPARE(m_prompter->messages.last(), QStringLiteral("Please select at least a charset"));
    // With no set the proposal is emptied and OK is disabled, so an empty password cannot be
    // accepted.
    QVERIFY(proposal(d).isEmpty());
    QVERIFY(!child<QDialogButtonBox>(d, "buttonBox")->button(QDialogButtonBox::Ok)->isEnabled());
}

void TestSuggestPasswordDialog::duplicateSymbolsCollapseAndAreStored()
{
    // Seeded before construction because the dialog reads the store when built; "##@@##" must show
    // as "#@", each symbol once in first-seen order.
    m_stored = QStringLiteral("##@@##");
    SuggestPasswordDialog d;
    d.show();
    QCOMPARE(child<QLineEdit>(d, "symbolsLineEdit")->text(), QStringLiteral("#@"));
    auto* symbols = child<QLineEdit>(d, "symbolsLineEdit");
    // The field is changed directly, with no check-box toggle; the click on the next line is what
    // rebuilds the set.
    symbols->setText(QStringLiteral("~~!!~~??"));
    // Any toggle rebuilds the pool and writes the set back without repeats.
    QTest::mouseClick(child<QCheckBox>(d, "digitsCheckBox"), Qt::LeftButton);
    QCOMPARE(symbols->text(), QStringLiteral("~!?"));
    QTest::mouseClick(child<QDialogButtonBox>(d, "buttonBox")->button(QDialogButtonBox::Ok), Qt::LeftButton);
    // OK saves the collapsed set, not the text that was typed.
    QCOMPARE(m_saved, QStringLiteral("~!?"));
}

void TestSuggestPasswordDialog::specialSymbolsWork()
{
    // These four characters are special inside a regular-expression character class; the dialog
    // must still draw proposals from exactly them.
    m_stored = QStringLiteral("]\\^-");
    SuggestPasswordDialog d;
    d.show();
    QTest::mouseClick(child<QCheckBox>(d, "lowerCheckBox"), Qt::LeftButton);
    QTest::mouseClick(child<QCheckBox>(d, "upperCheckBox"), Qt::LeftButton);
    QTest::mouseClick(child<QCheckBox>(d, "digitsCheckBox"), Qt::LeftButton);
    QVERIFY(m_prompter->messages.isEmpty());
    // Each of ], \, ^ and - is escaped in the class, so the pattern matches only 12 characters
    // taken from these four symbols.
    QVERIFY2(QRegularExpression(QStringLiteral("^[\\]\\\\^\\-]{12}$")).match(proposal(d)).hasMatch(),
             qPrintable(proposal(d)));
}

QTEST_MAIN(TestSuggestPasswordDialog)
#include "test_suggestpassworddialog.moc"
