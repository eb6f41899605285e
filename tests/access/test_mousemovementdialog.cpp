// Entropy dialog: bytes per move and the colour states they reach.

#include "access/firstusemousemovementdialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>

class TestMouseMovementDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void states_data();
    void states();
    void onlyMovesInsideTheBoxCount();
    void cancelRejects();
};

void TestMouseMovementDialog::states_data()
{
    // The rows show 12 bytes per move. 113 moves (1356 bytes) stay red, 114 (1368) turn orange,
    // 341 (4092) stay orange, and 342 (4104) turn green, enable OK and switch mouse tracking off.
    QTest::addColumn<int>("moves");
    QTest::addColumn<QString>("colour");
    QTest::addColumn<bool>("okEnabled");
    QTest::addColumn<bool>("tracking");
    QTest::newRow("start") << 0 << "red" << false << true;
    QTest::newRow("113 moves") << 113 << "red" << false << true;
    QTest::newRow("114 moves") << 114 << "orange" << false << true;
    QTest::newRow("341 moves") << 341 << "orange" << false << true;
    QTest::newRow("342 moves") << 342 << "green" << true << false;
    QTest::newRow("400 moves") << 400 << "green" << true << false;
}

void TestMouseMovementDialog::states()
{
    QFETCH(int, moves);
    QFETCH(QString, colour);
    QFETCH(bool, okEnabled);
    QFETCH(bool, tracking);

    FirstUseMouseMovementDialog dialog;
    dialog.show();
    // The test waits for the window to be exposed so the box's height and mapToGlobal reflect real
    // geometry before any event is sent.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto* box = dialog.findChild<QLabel*>(QStringLiteral("mouseArea"));
    auto* instruction = dialog.findChild<QLabel*>(QStringLiteral("instructionLabel"));
    auto* running = dialog.findChild<QLabel*>(QStringLiteral("runningTextLabel"));
    QPushButton* ok = dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok);
    QVERIFY(box && instruction && running && ok);

    for (int i = 0; i < moves; ++i) {
        // Positions vary on both axes: x runs from 10 to 309 and y steps by 7 modulo 150. For
        // example, i = 3 gives (13, 31).
        const QPointF pos(10 + i % 300, 10 + (i * 7) % 150);
        QMouseEvent move(QEvent::MouseMove, pos, box->mapToGlobal(pos.toPoint()), Qt::LeftButton, Qt::LeftButton,
                         Qt::NoModifier);
        // sendEvent delivers synchronously, so the byte count is final as soon as the loop ends.
        QCoreApplication::sendEvent(box, &move);
    }

    // The 400-move row expects 4800 bytes. Directly sent moves therefore keep adding bytes after
    // the green state turns tracking off.
    QCOMPARE(dialog.collectedBytes().size(), 12 * moves);
    QCOMPARE(instruction->styleSheet(), QStringLiteral("QLabel { color : %1; }").arg(colour));
    QCOMPARE(ok->isEnabled(), okEnabled);
    QCOMPARE(box->hasMouseTracking(), tracking);
    if (colour == QLatin1String("green"))
        QCOMPARE(instruction->text(), QStringLiteral("Enough data collected, thank you"));
    // The running text keeps its newest part and never outgrows the box.
    if (moves > 0) {
        QVERIFY(!running->text().isEmpty());
        // The label may exceed the box's height by at most one line of its font.
        QVERIFY(running->sizeHint().height() <= box->height() + running->fontMetrics().lineSpacing());
    }
}

void TestMouseMovementDialog::onlyMovesInsideTheBoxCount()
{
    FirstUseMouseMovementDialog dialog;
    dialog.show();
    auto* instruction = dialog.findChild<QLabel*>(QStringLiteral("instructionLabel"));
    // This move carries no buttons and is sent to the instruction label instead of mouseArea; 200
    // of them must add no bytes.
    QMouseEvent move(QEvent::MouseMove, QPointF(3, 3), QPointF(3, 3), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    for (int i = 0; i < 200; ++i)
        QCoreApplication::sendEvent(instruction, &move);
    QCOMPARE(dialog.collectedBytes().size(), 0);
}

void TestMouseMovementDialog::cancelRejects()
{
    FirstUseMouseMovementDialog dialog;
    dialog.show();
    QPushButton* cancel =
        dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Cancel);
    QTest::mouseClick(cancel, Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
}

QTEST_MAIN(TestMouseMovementDialog)
#include "test_mousemovementdialog.moc"
