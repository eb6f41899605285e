#pragma once
// "KIVO News": shows the kept news page as rich text. Nothing in the page runs
// and nothing it names is loaded (no images, no style sheets, local or remote);
// a link opens in the user's browser, and only when it is http or https.

#include <QDialog>
#include <QString>
#include <QUrl>

#include <functional>

class QTextBrowser;

class NewsDialog : public QDialog
{
    Q_OBJECT
public:
    explicit NewsDialog(const QString& html, QWidget* parent = nullptr);

    // Opens a link outside the program; QDesktopServices unless replaced (tests).
    using LinkOpener = std::function<void(const QUrl& url)>;
    void setLinkOpener(LinkOpener opener) { m_openLink = std::move(opener); }

    static bool isOpenableLink(const QUrl& url);

    QTextBrowser* browser() const { return m_browser; }

public slots:
    void linkClicked(const QUrl& url);

private:
    QTextBrowser* m_browser = nullptr;
    LinkOpener m_openLink;
};
