#pragma once
// The window's news: starts the download of the page named by the "newsurl"
// setting (https only; none set, no request), keeps what arrived, lights the
// toolbar's news button while a page waits unread, and shows the page.

#include <QObject>
#include <QString>

#include <functional>

class NewsDownloader;
class QDialog;
class QWidget;
class Settings;

class NewsController : public QObject
{
    Q_OBJECT
public:
    static constexpr const char* kOnIcon = ":/Icons/icn_sys_news_on.png";
    static constexpr const char* kOffIcon = ":/Icons/icn_sys_news_off.png";

    // window holds the toolbar; settings gives the window's current settings object.
    using SettingsSource = std::function<Settings*()>;
    using DialogRunner = std::function<int(QDialog* dialog)>;
    using Message = std::function<void(const QString& text)>;
    NewsController(QWidget* window, const QString& folder, SettingsSource settings, DialogRunner runDialog,
                   Message message, QObject* parent = nullptr);

    // Lights the button when the marker says a kept page waits unread.
    void refresh();
    // Starts the download when a usable URL is set; none set, no request.
    void start();
    // The news button: marks the page read and shows it.
    void showNews();

    NewsDownloader* downloader() const { return m_downloader; }

public slots:
    void on_newsDownloaded();
    void on_newsFailed(const QString& error);

private:
    // The button's icon and the per-user mirror follow the marker.
    void showState(bool unread);

    QWidget* m_window;
    QString m_folder;
    SettingsSource m_settings;
    DialogRunner m_runDialog;
    Message m_message;
    NewsDownloader* m_downloader;
};
