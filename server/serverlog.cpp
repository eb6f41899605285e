/*
 * Writes one line per call to standard error: a UTC timestamp, level and event, then each field as
 * key=value with its value escaped by appendValue. The line is built in full before the mutex is
 * taken and written with one fwrite, so lines from concurrent callers never interleave.
 */
#include "server/serverlog.h"

#include <atomic>
#include <cstdio>
#include <ctime>
#include <mutex>

namespace {

std::atomic<bool> g_enabled{true};
std::mutex g_mutex;

// Values are cut and quoted so that one field can never forge another or a new line.
void appendValue(std::string& out, const std::string& value)
{
    const size_t maxLen = 200;
    // An empty value is quoted so it shows as "" instead of vanishing; a space, quote, '=' or
    // control byte also forces quotes, so a b is written as "a b".
    bool quote = value.empty();
    for (const char c : value) {
        if (c == ' ' || c == '"' || c == '=' || static_cast<unsigned char>(c) < 0x20)
            quote = true;
    }
    if (quote)
        out += '"';
    // At most 200 bytes are copied and "..." marks the cut: a 250-byte value gives 200 bytes plus
    // the marker.
    for (size_t i = 0; i < value.size() && i < maxLen; ++i) {
        const unsigned char c = static_cast<unsigned char>(value[i]);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += char(c);
        } else if (c < 0x20 || c == 0x7f) {
            out += '?';
        } else {
            out += char(c);
        }
    }
    if (value.size() > maxLen)
        out += "...";
    if (quote)
        out += '"';
}

} // namespace

void setServerLogEnabled(bool enabled)
{
    g_enabled = enabled;
}

void serverLog(const char* level, const char* event, std::initializer_list<LogField> fields)
{
    if (!g_enabled)
        return;
    char ts[32];
    const time_t now = time(nullptr);
    struct tm t;
    gmtime_r(&now, &t);
    strftime(ts, sizeof ts, "%Y-%m-%dT%H:%M:%SZ", &t);
    std::string line = std::string("ts=") + ts + " level=" + level + " event=" + event;
    for (const auto& f : fields) {
        line += ' ';
        line += f.first;
        line += '=';
        appendValue(line, f.second);
    }
    line += '\n';
    std::lock_guard<std::mutex> lock(g_mutex);
    fwrite(line.data(), 1, line.size(), stderr);
    fflush(stderr);
}
