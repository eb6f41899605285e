/*
 * Ties the news feed to the main window. start reads the URL from settings and hands it to a
 * NewsDownloader, whose success and failure signals come back to the two slots connected in the
 * constructor. After a download, checkNews decides whether a page waits unread, and showState
 * turns that answer into the toolbar icon and a settings value. showNews marks the page read,
 * updates the same state and shows the latest page in a NewsDialog through the injected dialog
 * runner. Settings are fetched through the callback on each use rather than held.
 */
#include "mainwindow/newscontroller.h"

#include "mainwindow/newsdialog.h"
#include "net/newsdownloader.h"
#include "net/newsfiles.h"
#include "settings/settings.h"

#include <QDebug>
#include <QIcon>
#include <QToolBar>
#include <QToolButton>
#include <QWidget>

NewsController::NewsController(QWidget* window, const QString& folder, SettingsSource settings, DialogRunner runDialog,
                               Message message, QObject* parent)
    : QObject(parent), m_window(window), m_folder(folder), m_settings(std::move(settings)),
      m_runDialog(std::move(runDialog)), m_message(std::move(message)), m_downloader(new NewsDownloader(nullptr, this))
{
    connect(m_downloader, &NewsDownloader::signalDownloadOK, this, &NewsController::on_newsDownloaded);
    connect(m_downloader, &NewsDownloader::signalDownloadFailed, this, &NewsController::on_newsFailed);
}

void NewsController::refresh()
{
    showState(NewsFiles(m_folder).hasUnreadNews());
}

void NewsController::start()
{
    const NewsFiles files(m_folder);
    Settings* settings = m_settings ? m_settings() : nullptr;
    // A missing settings source, a null settings object or a blank URL all give an empty string,
    // and no request is made.
    const QString url = settings ? settings->value(QLatin1String(Settings::kNewsUrlKey)).trimmed() : QString();
    if (url.isEmpty())
        return;
    // Only a RefusedUrl result is logged here; failures of an accepted download arrive later
    // through signalDownloadFailed.
    if (m_downloader->downloadFile(QUrl(url), files.downloadPath()) == NewsDownloader::RefusedUrl)
        qDebug() << "News: not an https address, not fetched:" << url;
}

void NewsController::on_newsDownloaded()
{
    showState(NewsFiles(m_folder).checkNews());
}

void NewsController::on_newsFailed(const QString& error)
{
    // Nothing to tell the user at start-up: the last page stays as it was.
    qDebug() << "News:" << error;
}

void NewsController::showState(bool unread)
{
    if (auto* bar = m_window->findChild<QToolBar*>(QStringLiteral("MainToolbar"))) {
        if (auto* button = bar->findChild<QToolButton*>(QStringLiteral("NewsButton")))
            button->setIcon(QIcon(QLatin1String(unread ? kOnIcon : kOffIcon)));
    }
    // The setting gets the literal strings true or false, and it is written even when the toolbar
    // or the button is not found.
    if (Settings* settings = m_settings ? m_settings() : nullptr)
        settings->setValue(QLatin1String(Settings::kNewsNotReadKey),
                           unread ? QStringLiteral("true") : QStringLiteral("false"));
}

void NewsController::showNews()
{
    auto* bar = m_window->findChild<QToolBar*>(QStringLiteral("MainToolbar"));
    if (!bar) {
        m_message(tr("Internal error: Toolbar not found"));
        return;
    }
    auto* button = bar->findChild<QToolButton*>(QStringLiteral("NewsButton"));
    if (!button) {
        m_message(tr("Internal error: News button not found"));
        return;
    }
    NewsFiles files(m_folder);
    files.markRead();
    // The unread state is read again after markRead rather than assumed to be false.
    showState(files.hasUnreadNews());
    const QString page = files.latestPage();
    // With no kept page nothing is shown, although the page has already been marked read.
    if (page.isEmpty())
        return;
    NewsDialog dialog(page, m_window);
    // Without a runner the dialog runs modally through exec.
    if (m_runDialog)
        m_runDialog(&dialog);
    else
        dialog.exec();
}
