/*
 * Puts text on the system clipboard, keeps its own copy, and on a single-shot timer removes the
 * text only if the clipboard still holds exactly that text. copy arms the timer with the delay
 * from the settings, clearIfOurs runs when the timer fires, and clearAll empties the clipboard in
 * every case. On each of these paths the kept copy is overwritten with NULs before it is replaced
 * or dropped.
 */
#include "mainwindow/clipboardguard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QSettings>

ClipboardGuard::ClipboardGuard(QObject* parent) : QObject(parent)
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &ClipboardGuard::clearIfOurs);
}

ClipboardGuard::~ClipboardGuard()
{
    m_copied.fill(QLatin1Char('\0'));
}

int ClipboardGuard::timeoutSeconds() const
{
    bool ok = false;
    const int s = QSettings().value(QLatin1String(kTimeoutKey), kDefaultTimeoutSeconds).toInt(&ok);
    // A missing, non-numeric or negative setting falls back to 30 seconds; 0 is kept, and copy
    // then stops the timer instead of arming it.
    return ok && s >= 0 ? s : kDefaultTimeoutSeconds;
}

void ClipboardGuard::copy(const QString& text)
{
    auto* mime = new QMimeData;
    mime->setText(text);
    // Asks clipboard histories to leave the secret out.
    mime->setData(QStringLiteral("x-kde-passwordManagerHint"), QByteArrayLiteral("secret"));
    QGuiApplication::clipboard()->setMimeData(mime);
    m_copied.fill(QLatin1Char('\0'));
    m_copied = text;
    const int seconds = timeoutSeconds();
    if (seconds > 0)
        m_timer.start(seconds * 1000);
    else
        m_timer.stop();
}

void ClipboardGuard::clearIfOurs()
{
    m_timer.stop();
    if (m_copied.isEmpty())
        return;
    QClipboard* cb = QGuiApplication::clipboard();
    if (cb->text() == m_copied)
        cb->clear();
    m_copied.fill(QLatin1Char('\0'));
    m_copied.clear();
}

void ClipboardGuard::clearAll()
{
    m_timer.stop();
    QGuiApplication::clipboard()->clear();
    m_copied.fill(QLatin1Char('\0'));
    m_copied.clear();
}
