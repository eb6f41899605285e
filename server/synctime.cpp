/*
 * Converts between 14-digit UTC sync stamps and milliseconds since the epoch, and reads the system
 * clock in milliseconds.
 */
#include "server/synctime.h"

#include <chrono>
#include <ctime>

bool parseSyncStamp(const std::string& text, int64_t* ms)
{
    if (text.size() != 14)
        return false;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return false;
    }
    auto num = [&](size_t pos, size_t len) { return std::stoi(text.substr(pos, len)); };
    struct tm t = {};
    t.tm_year = num(0, 4) - 1900;
    t.tm_mon = num(4, 2) - 1;
    t.tm_mday = num(6, 2);
    t.tm_hour = num(8, 2);
    t.tm_min = num(10, 2);
    t.tm_sec = num(12, 2);
    // Digits cannot be negative, so only upper bounds and a zero month or day need checks. Years
    // before 1970 are refused.
    if (t.tm_year < 70 || t.tm_mon < 0 || t.tm_mon > 11 || t.tm_mday < 1 || t.tm_hour > 23 || t.tm_min > 59 ||
        t.tm_sec > 59)
        return false;
    struct tm copy = t;
    const time_t secs = timegm(&copy);
    // timegm folds 31 February into March: refuse what it had to move.
    if (secs < 0 || copy.tm_mday != t.tm_mday || copy.tm_mon != t.tm_mon)
        return false;
    *ms = int64_t(secs) * 1000;
    return true;
}

std::string formatSyncStamp(int64_t ms)
{
    // Milliseconds below a second are dropped, so parsing the result gives back ms rounded down to
    // a whole second.
    const time_t secs = time_t(ms / 1000);
    struct tm t;
    gmtime_r(&secs, &t);
    char buf[32];
    strftime(buf, sizeof buf, "%Y%m%d%H%M%S", &t);
    return buf;
}

int64_t systemNowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}
