/*
 * Gathers entropy from pointer moves over a box label. An event filter on the box turns each
 * MouseMove into two 6-byte records that mix elapsed time, two random values and the position. The
 * records are appended to m_collected and shown as Base64 text scrolling over the box. After each
 * move, updateState compares the byte count with kOrangeBytes and kEnoughBytes and changes the
 * instruction and the OK button only when the band changes. The caller reads collectedBytes()
 * after an accepted run, and the destructor wipes the buffer.
 */
#include "access/firstusemousemovementdialog.h"

#include "crypto/cryptobytes.h"
#include "crypto/randombytes.h"

#include <QDataStream>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The two 6-byte records written for one move: 32-bit and 16-bit big-endian integers.
QByteArray record(qint64 a, qint64 b)
{
    QByteArray out;
    QDataStream s(&out, QIODevice::WriteOnly);
    // Each record is six bytes. Only the low 32 bits of a and the low 16 bits of b survive, so a b
    // of 70000 is written as 4464.
    s.setByteOrder(QDataStream::BigEndian);
    // Truncated on purpose: the values only stir the entropy pool.
    s << qint32(quint32(quint64(a))) << qint16(quint16(quint64(b)));
    return out;
}

qint64 randomValue()
{
    return qint64(randomBelow(0x80000000u));
}

} // namespace

FirstUseMouseMovementDialog::FirstUseMouseMovementDialog(QWidget* parent) : QDialog(parent)
{
    m_clock.start();
    setObjectName(QStringLiteral("FirstUseMouseMovementDialog"));
    setWindowTitle(tr("KIVO") + tr(" - ") + tr("First use"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 16);
    layout->setSpacing(12);

    m_instruction = new QLabel(this);
    m_instruction->setObjectName(QStringLiteral("instructionLabel"));
    m_instruction->setTextFormat(Qt::RichText);
    m_instruction->setWordWrap(true);
    layout->addWidget(m_instruction);

    auto* group = new QGroupBox(tr("Move the mouse with (left) button pressed"), this);
    group->setObjectName(QStringLiteral("mouseGroupBox"));
    auto* groupLayout = new QVBoxLayout(group);
    m_box = new QLabel(group);
    m_box->setObjectName(QStringLiteral("mouseArea"));
    m_box->setMinimumSize(420, 220);
    m_box->setFrameShape(QFrame::StyledPanel);
    m_box->setStyleSheet(QStringLiteral("QLabel#mouseArea { background-color: #f4f6f9; }"));
    m_box->setCursor(Qt::CrossCursor);
    // Tracking makes the box report moves even with no button held. It is switched off once enough
    // bytes have been collected.
    m_box->setMouseTracking(true);
    m_box->installEventFilter(this);
    groupLayout->addWidget(m_box);

    // The running text sits on top of the box so the user sees the bytes pile up.
    auto* boxLayout = new QVBoxLayout(m_box);
    m_running = new QLabel(m_box);
    m_running->setObjectName(QStringLiteral("runningTextLabel"));
    m_running->setWordWrap(true);
    m_running->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_running->setStyleSheet(QStringLiteral("QLabel { color: #8c99a6; font-family: monospace; }"));
    // The overlay ignores the mouse so that events still reach the box and its filter.
    m_running->setAttribute(Qt::WA_TransparentForMouseEvents);
    boxLayout->addWidget(m_running);
    layout->addWidget(group, 1);

    m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_buttons->setObjectName(QStringLiteral("buttonBox"));
    m_buttons->button(QDialogButtonBox::Ok)->setText(tr("Ok"));
    m_buttons->button(QDialogButtonBox::Cancel)->setText(tr("Cancel"));
    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(m_buttons);

    updateState();
    resize(500, 420);
}

FirstUseMouseMovementDialog::~FirstUseMouseMovementDialog()
{
    wipeBytes(m_collected);
}

bool FirstUseMouseMovementDialog::eventFilter(QObject* watched, QEvent* event)
{
    // The event is never consumed; the base filter's answer is returned unchanged.
    if (watched == m_box && event->type() == QEvent::MouseMove)
        addMove(static_cast<QMouseEvent*>(event)->localPos().toPoint());
    return QDialog::eventFilter(watched, event);
}

void FirstUseMouseMovementDialog::addMove(const QPoint& pos)
{
    const qint64 t = m_clock.elapsed();
    const qint64 r1 = randomValue();
    const qint64 r2 = randomValue();
    const qint64 x = pos.x();
    const qint64 y = pos.y();
    // Each move adds 12 bytes. With t = 5000, x = 10 and y = 3, the second value of the first
    // record is 5000 + 2000 + 3 = 7003.
    const QByteArray first = record(t - 1000 * r1, t + 200 * x + y);
    const QByteArray second = record(t + 1000 * r2, x - t + 300 * y);
    m_collected += first;
    m_collected += second;
    // Each 6-byte record becomes 8 Base64 characters, so one move adds 18 characters including the
    // two spaces.
    appendRunningText(QString::fromLatin1(first.toBase64()) + QLatin1Char(' ') +
                      QString::fromLatin1(second.toBase64()) + QLatin1Char(' '));
    updateState();
}

void FirstUseMouseMovementDialog::appendRunningText(const QString& text)
{
    m_runningText += text;
    // The overflow estimate assumes full lines. With an advance of 1200 px, a width of 400 and a
    // line spacing of 16, it gives (3 + 1) × 16 = 64. At a height of 60 that is too tall, so 17
    // characters are dropped and the test runs again. The qMax calls avoid dividing by zero before
    // the label has been laid out.
    const QFontMetrics fm(m_running->font());
    const int width = qMax(1, m_running->width());
    const int height = qMax(1, m_running->height());
    // Keep the newest part visible: drop from the front while the wrapped text would overflow.
    while (!m_runningText.isEmpty() && (fm.horizontalAdvance(m_runningText) / width + 1) * fm.lineSpacing() >= height)
        m_runningText.remove(0, qMin(m_runningText.size(), 17));
    m_running->setText(m_runningText);
}

void FirstUseMouseMovementDialog::updateState()
{
    const int n = m_collected.size();
    // At 12 bytes per move, 114 moves (1368 bytes) reach orange and 342 moves (4104 bytes) reach
    // green.
    const int state = n < kOrangeBytes ? 0 : (n < kEnoughBytes ? 1 : 2);
    // m_state starts at -1, so the constructor's first call always applies band 0 and disables OK.
    if (state == m_state)
        return;
    m_state = state;
    QPushButton* ok = m_buttons->button(QDialogButtonBox::Ok);
    switch (state) {
    case 0:
        m_instruction->setStyleSheet(QStringLiteral("QLabel { color : red; }"));
        m_instruction->setText(tr("<p align=justify>Please move the mouse inside the box for a while, while pressing "
                                  "the button: this will help securing your data</p>\n"));
        ok->setEnabled(false);
        break;
    case 1:
        m_instruction->setStyleSheet(QStringLiteral("QLabel { color : orange; }"));
        m_instruction->setText(tr("<p align=justify>Please keep moving the mouse a bit more, keeping the button "
                                  "pressed</p>\n"));
        ok->setEnabled(false);
        break;
    default:
        m_instruction->setStyleSheet(QStringLiteral("QLabel { color : green; }"));
        m_instruction->setText(tr("Enough data collected, thank you"));
        ok->setEnabled(true);
        ok->setDefault(true);
        ok->setFocus();
        // Without tracking, the box only receives moves while a mouse button is held.
        m_box->setMouseTracking(false);
        break;
    }
}
