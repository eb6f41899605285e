// Login dialog: show password, the hint box and the quick clipboard buttons.

#include "access/logindialog.h"
#include "tests/common/recordingprompter.h"
#include "ui/prompter.h"
#include "vault/vaultlocation.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

// The dialog is built on the real data folder path, and each check finds its widgets by object
// name.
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
    LoginDialog dialog(dataFolderPath());
    QCOMPARE(dialog.windowTitle(), QStringLiteral("KIVO login"));
    dialog.show();
    auto* field = dialog.findChild<QLineEdit*>(QStringLiteral("passwordLineEdit"));
    auto* show = dialog.findChild<QCheckBox*>(QStringLiteral("checkBox"));
    QVERIFY(field && show);
    QTest::keyClicks(field, QStringLiteral("secret pass"));
    // Typed text starts hidden. Checking "checkBox" switches the field to Normal echo, and
    // unchecking restores Password.
    QCOMPARE(field->echoMode(), QLineEdit::Password);
    show->setChecked(true);
    QCOMPARE(field->echoMode(), QLineEdit::Normal);
    show->setChecked(false);
    QCOMPARE(field->echoMode(), QLineEdit::Password);
    // Return accepts the dialog, and password() gives back exactly what was typed, including the
    // space.
    QTest::keyClick(field, Qt::Key_Return);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.password(), QStringLiteral("secret pass"));
}

void TestLoginDialog::hintBox()
{
    LoginDialog dialog(dataFolderPath());
    // The box shows the provider's text only while hintCheckbox is checked and is emptied again on
    // uncheck. It stays read-only in both states.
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
    // Each row clicks one quick button. listened decides whether the test connects to the request
    // signals before the click.
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("listened");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("dialog");  // the key dialog run, if any
    QTest::addColumn<QString>("message"); // what the command said, if anything
    // With no listener, encrypt runs a dialog named QuickCypherDialog through the ClipboardIo
    // runner and gives no message.
    QTest::newRow("encrypt runs the quick dialog") << "quickEncryptButton" << false << "text"
                                                   << "QuickCypherDialog"
                                                   << "";
    // With no listener, decrypt shows this single message for clipboard text it does not accept,
    // and runs no dialog.
    QTest::newRow("decrypt refuses what is no message") << "quickDecryptButton" << false << "no message here"
                                                        << ""
                                                        << "The clipboard does not contain a valid KVO encoded message";
    // With a listener connected, each button only emits its request signal: no dialog runs and no
    // message appears.
    QTest::newRow("encrypt, feature connected") << "quickEncryptButton" << true << "text"
                                                << ""
                                                << "";
    QTest::newRow("decrypt, feature connected") << "quickDecryptButton" << true << "text"
                                                << ""
                                                << "";
}

void TestLoginDialog::quickButtons()
{
    QFETCH(QString, button);
    QFETCH(bool, listened);
    QFETCH(QString, clipboard);
    QFETCH(QString, dialog);
    QFETCH(QString, message);

    RecordingPrompter prompter;
    LoginDialog login(dataFolderPath());
    // requests counts emissions of either signal, so each row expects at most one.
    int requests = 0;
    if (listened) {
        connect(&login, &LoginDialog::quickEncryptRequested, [&requests] { ++requests; });
        connect(&login, &LoginDialog::quickDecryptRequested, [&requests] { ++requests; });
    }
    QStringList ran;
    int writes = 0;
    // ClipboardIo replaces the real clipboard and dialog execution. readText returns the row's
    // text, writeText counts writes, and runDialog records each dialog's object name.
    ClipboardIo io;
    io.readText = [clipboard] { return clipboard; };
    io.writeText = [&writes](const QString&) { ++writes; };
    io.runDialog = [&ran](QDialog* d) {
        ran << d->objectName();
        // The runner reports Rejected, so the encrypt row's dialog ends without a result; every
        // row then expects zero clipboard writes.
        return int(QDialog::Rejected);
    };
    login.setClipboardIo(io);
    login.show();
    auto* b = login.findChild<QPushButton*>(button);
    QVERIFY(b);
    QTest::mouseClick(b, Qt::LeftButton);
    QCOMPARE(requests, listened ? 1 : 0);
    QCOMPARE(ran, dialog.isEmpty() ? QStringList() : QStringList{dialog});
    QCOMPARE(prompter.messages, message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(writes, 0);
    // No quick button closes the login dialog, whatever path it took.
    QVERIFY(login.isVisible());
}

QTEST_MAIN(TestLoginDialog)
#include "test_logindialog.moc"
