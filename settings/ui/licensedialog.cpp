/*
 * Shows one licence document from a resource path as HTML in a read-only browser that opens links
 * externally, with a Close button. m_loaded is set only when the file opened; otherwise a
 * plain-text notice takes the document's place.
 */
#include "settings/ui/licensedialog.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QTextBrowser>
#include <QVBoxLayout>

LicenseDialog::LicenseDialog(const QString& resourcePath, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("LicenseDialog"));
    setWindowTitle(tr("License Rules"));
    auto* layout = new QVBoxLayout(this);
    auto* view = new QTextBrowser(this);
    view->setObjectName(QStringLiteral("licenseBrowser"));
    view->setOpenExternalLinks(true);
    QFile file(resourcePath);
    if (file.open(QIODevice::ReadOnly)) {
        view->setHtml(QString::fromUtf8(file.readAll()));
        m_loaded = true;
    } else {
        view->setPlainText(tr("The licence text is not available."));
    }
    layout->addWidget(view, 1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // Close emits rejected, so the dialog ends through reject().
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(620, 520);
}
