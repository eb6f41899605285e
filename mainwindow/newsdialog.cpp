#include "mainwindow/newsdialog.h"

#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>

namespace {

// The page comes from outside: it may name files on this computer or servers
// that would learn the page was read. The document itself would read local
// files when the view declines, so it is the document that refuses.
class InertDocument : public QTextDocument
{
public:
    using QTextDocument::QTextDocument;

protected:
    QVariant loadResource(int type, const QUrl& name) override
    {
        Q_UNUSED(type)
        Q_UNUSED(name)
        return QVariant();
    }
};

} // namespace

NewsDialog::NewsDialog(const QString& html, QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("NewsDialog"));
    setWindowTitle(tr("KIVO News"));
    auto* layout = new QVBoxLayout(this);
    m_browser = new QTextBrowser(this);
    m_browser->setDocument(new InertDocument(m_browser));
    m_browser->setObjectName(QStringLiteral("newsBrowser"));
    m_browser->setOpenLinks(false);
    m_browser->setOpenExternalLinks(false);
    m_browser->setHtml(html);
    connect(m_browser, &QTextBrowser::anchorClicked, this, &NewsDialog::linkClicked);
    layout->addWidget(m_browser, 1);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(640, 520);
}

bool NewsDialog::isOpenableLink(const QUrl& url)
{
    const QString scheme = url.scheme();
    return url.isValid() && (scheme == QLatin1String("https") || scheme == QLatin1String("http")) &&
           !url.host().isEmpty();
}

void NewsDialog::linkClicked(const QUrl& url)
{
    if (!isOpenableLink(url))
        return;
    if (m_openLink)
        m_openLink(url);
    else
        QDesktopServices::openUrl(url);
}
