// The sync log viewer shows the log read-only and copies it whole.

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include "net/ui/logdialog.h"

class TestLogDialog : public QObject
{
    Q_OBJECT
private slots:
    void showsAndCopiesTheLog();
};

// Writes a one-line log into a temporary folder, opens the dialog on it, finds its widgets by
// object name and checks that clicking the copy button puts exactly the shown text on the
// clipboard. The clipboard is cleared first so earlier content cannot pass the comparison. A
// dialog opened on a file that does not exist must show empty text.
void TestLogDialog::showsAndCopiesTheLog()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("kvosync.log");
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("a|1|1.11|Windows|2026-01-01T00:00:00Z|-500 = Sync timeout\n");
    f.close();

    LogDialog dialog(path);
    QCOMPARE(dialog.windowTitle(), QString("KIVO Sync log"));
    auto* text = dialog.findChild<QPlainTextEdit*>("logTextEdit");
    QVERIFY(text);
    QVERIFY(text->isReadOnly());
    QVERIFY(text->toPlainText().contains("-500 = Sync timeout"));
    auto* copy = dialog.findChild<QPushButton*>("copyToClipboardButton");
    QVERIFY(copy);
    QCOMPARE(copy->text(), QString("Copy to clipboard"));
    QApplication::clipboard()->clear();
    QTest::mouseClick(copy, Qt::LeftButton);
    QCOMPARE(QApplication::clipboard()->text(), text->toPlainText());

    LogDialog empty(dir.filePath("none.log"));
    QVERIFY(empty.text().isEmpty());
}

QTEST_MAIN(TestLogDialog)
#include "tst_logdialog.moc"
