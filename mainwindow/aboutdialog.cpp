/*
 * Builds the About dialog: a logo beside a rich-text label with the app version and the crypto
 * library's version, then a tab for each of the licence and OpenSSL notice documents that could be
 * read from the Qt resources, then a Close button.
 */
#include "mainwindow/aboutdialog.h"

#include "crypto/cryptobytes.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QTabWidget>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

// An empty string doubles as "not available": the constructor skips any document that comes back
// empty, whether it failed to open or is itself empty.
QString readDoc(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(f.readAll());
}

} // namespace

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("AboutDialog"));
    setWindowTitle(tr("About KIVO"));
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    auto* logo = new QLabel(this);
    logo->setPixmap(QIcon(QStringLiteral(":/Icons/kivo_logo.png")).pixmap(72, 72));
    top->addWidget(logo, 0, Qt::AlignTop);
    auto* text = new QLabel(this);
    text->setObjectName(QStringLiteral("aboutVersionLabel"));
    text->setTextFormat(Qt::RichText);
    // The library version is HTML-escaped because the label is rich text, so any markup characters
    // in it are shown rather than interpreted.
    text->setText(QStringLiteral("<h2>KIVO Desktop</h2><p>") + tr("Version") + QStringLiteral(" 1.11</p><p>") +
                  tr("Your personal vault for passwords, cards and one-time passwords.") +
                  QStringLiteral("</p><p><small>") + cryptoLibraryVersion().toHtmlEscaped() +
                  QStringLiteral("</small></p>"));
    text->setWordWrap(true);
    top->addWidget(text, 1);
    layout->addLayout(top);

    const QString licence = readDoc(QStringLiteral(":/Docs/KIVOLicense_v1.0.1_UTF8.htm"));
    const QString notice = readDoc(QStringLiteral(":/Docs/OpenSSL_Notice.htm"));
    // The tab widget exists only when at least one document loaded; with neither, the dialog has
    // no tabs at all.
    if (!licence.isEmpty() || !notice.isEmpty()) {
        auto* tabs = new QTabWidget(this);
        auto addDoc = [tabs](const QString& html, const QString& title) {
            if (html.isEmpty())
                return;
            auto* b = new QTextBrowser(tabs);
            b->setOpenExternalLinks(true);
            b->setHtml(html);
            tabs->addTab(b, title);
        };
        addDoc(licence, tr("Licence"));
        addDoc(notice, tr("OpenSSL notice"));
        layout->addWidget(tabs, 1);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // A Close button carries the reject role, so it arrives as rejected() and closes the dialog
    // through reject().
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(560, 480);
}
