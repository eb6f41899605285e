// Login dialog: show password, the hint box and the quick clipboard buttons.

#include "access/logindialog.h"
#include "recordingprompter.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

class TestLoginDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void titleAndPassword();
    void hintBox();
    void quickButtons_data();
    void quickButtons();
};

void TestLoginDialog::titleAndPassword()
{
    LoginDialog dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("KIVO login"));
    dialog.show();
    auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("passwordLineEdit"));
    auto* show = dialog.findChild<QCheckBox*>(QStringLiteral("checkBox"));
    QVERIFY(field && show);
    QTest::keyClicks(field, QStringLiteral("secret pass"));
    QCOMPARE(field->echoMode(), QLineEdit::Password);
    show->setChecked(true);
    QCOMPARE(field->echoMode(), QLineEdit::Normal);
    show->setChecked(false);
    QCOMPARE(field->echoMode(), QLineEdit::Password);
    QTest::keyClick(field, Qt::Key_Return);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.password(), QStringLiteral("secret pass"));
}

void TestLoginDialog::hintBox()
{
    LoginDialog dialog;
    dialog.setHintProvider([] { return QStringLiteral("the name of the first cat"); });
    dialog.show();
    auto* hint = dialog.findChild<QCheckBox*>(QStringLiteral("hintCheckbox"));
    auto* box = dialog.findChild<QPlainTextEdit*>(QStringLiteral("hintTextEdit"));
    QVERIFY(hint && box);
    QVERIFY(box->isReadOnly());
    hint->setChecked(true);
    QCOMPARE(box->toPlainText(), QStringLiteral("the name of the first cat"));
    hint->setChecked(false);
    QVERIFY(box->toPlainText().isEmpty());
}

void TestLoginDialog::quickButtons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("listened");
    QTest::newRow("encrypt, no clipboard feature") << "quickEncryptButton" << false;
    QTest::newRow("decrypt, no clipboard feature") << "quickDecryptButton" << false;
    QTest::newRow("encrypt, feature connected") << "quickEncryptButton" << true;
    QTest::newRow("decrypt, feature connected") << "quickDecryptButton" << true;
}

void TestLoginDialog::quickButtons()
{
    QFETCH(QString, button);
    QFETCH(bool, listened);

    RecordingPrompter prompter;
    LoginDialog dialog;
    int requests = 0;
    if (listened) {
        connect(&dialog, &LoginDialog::quickEncryptRequested, [&requests] { ++requests; });
        connect(&dialog, &LoginDialog::quickDecryptRequested, [&requests] { ++requests; });
    }
    dialog.show();
    auto* b = dialog.findChild<QPushButton*>(button);
    QVERIFY(b);
    QTest::mouseClick(b, Qt::LeftButton);
    QCOMPARE(requests, listened ? 1 : 0);
    QCOMPARE(prompter.messages,
             listened ? QStringList() : QStringList{QStringLiteral("This feature is not available yet")});
    QVERIFY(dialog.isVisible());
}

QTEST_MAIN(TestLoginDialog)
#include "test_logindialog.moc"
