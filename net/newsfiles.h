#pragma once
// The news files of the data folder: "dlnews.html" (the page just downloaded),
// "latestnews.html" (the page kept for display) and the empty marker
// "newsnotread", whose presence means the kept page has not been read.

#include <QString>

class NewsFiles
{
public:
    static constexpr const char* kDownloadName = "dlnews.html";
    static constexpr const char* kLatestName = "latestnews.html";
    static constexpr const char* kNotReadName = "newsnotread";
    // Pages of this size or more are not news (the download refuses them too).
    static constexpr qint64 kMaxPageSize = 268435456;

    explicit NewsFiles(const QString& folder);

    QString downloadPath() const;
    QString latestPath() const;
    QString notReadPath() const;

    // After a download: a page of 2 bytes or more that differs from the kept one
    // (or is the first) replaces it and is marked unread; the download is then
    // removed. True when unread news waits (also a mark left from before).
    bool checkNews();
    bool hasUnreadNews() const;
    // The user opened the news. False when the mark could not be removed.
    bool markRead();
    // The kept page up to its first NUL byte; empty when it has 1 byte or less.
    QString latestPage() const;

private:
    bool mark();

    QString m_folder;
};
