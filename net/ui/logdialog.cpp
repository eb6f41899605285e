/*
 * Shows a log file's text in a read-only, non-wrapping editor inside a dialog with OK, Cancel and
 * a copy button; the file is read once, in the constructor, and text() and the copy slot both take
 * whatever the editor holds.
 */
#include "net/ui/logdialog.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolTip>
#include <QVBoxLayout>

LogDialog::LogDialog(const QString& logPath, QWidget* parent)
    : QDialog(parent), m_text(new QPlainTextEdit(this)), m_copyButton(new QPushButton(tr("Copy to clipboard"), this))
{
    setObjectName(QStringLiteral("LogDialog"));
    setWindowTitle(tr("KIVO Sync log"));
    m_text->setObjectName(QStringLiteral("logTextEdit"));
    m_text->setReadOnly(true);
    m_text->setLineWrapMode(QPlainTextEdit::NoWrap);
    QFile file(logPath);
    // A file that cannot be opened leaves the editor empty and shows no error; the bytes that are
    // read are decoded as UTF-8.
    if (file.open(QIODevice::ReadOnly))
        m_text->setPlainText(QString::fromUtf8(file.readAll()));
    m_copyButton->setObjectName(QStringLiteral("copyToClipboardButton"));
    connect(m_copyButton, &QPushButton::released, this, &LogDialog::onCopyToClipboardButton_released);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    // With ActionRole the copy button sits among OK and Cancel but neither accepts nor rejects the
    // dialog.
    buttons->addButton(m_copyButton, QDialogButtonBox::ActionRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_text);
    layout->addWidget(buttons);
    resize(720, 420);
}

QString LogDialog::text() const
{
    return m_text->toPlainText();
}

void LogDialog::onCopyToClipboardButton_released()
{
    QApplication::clipboard()->setText(m_text->toPlainText());
    // The tooltip is anchored at the button's lower-left corner and disappears after 2500 ms.
    QToolTip::showText(m_copyButton->mapToGlobal(QPoint(0, m_copyButton->height())), tr("Copied to clipboard"),
                       m_copyButton, QRect(), 2500);
}
