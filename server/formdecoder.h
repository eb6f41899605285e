#pragma once
// Streaming decoder of application/x-www-form-urlencoded bodies. The body arrives in
// chunks of any size; only decoded values are kept, each within its own cap, so a
// huge field costs at most its cap in memory and the rest of the body is skipped.

#include <cstddef>
#include <functional>
#include <map>
#include <string>

class FormDecoder
{
public:
    enum Status {
        Ok = 0,
        Malformed = 1, // a broken %-escape, an empty or duplicated key, too many fields
        TooLarge = 2,  // a key or value over its cap (see oversizedKey()); that pair alone is dropped
    };

    // capFor(key) is the largest decoded value kept for that key.
    explicit FormDecoder(std::function<size_t(const std::string&)> capFor, size_t maxFields = 64,
                         size_t maxKeyLength = 64);

    // Feeds the next chunk; decoding goes on after an error only to skip the body.
    void feed(const char* data, size_t len);
    // Ends the body; returns the final status.
    [[nodiscard]] Status finish();

    Status status() const { return m_status; }
    // The first key whose value went over its cap.
    const std::string& oversizedKey() const { return m_oversizedKey; }
    const std::map<std::string, std::string>& fields() const { return m_fields; }
    std::map<std::string, std::string> takeFields() { return std::move(m_fields); }

private:
    void putByte(char c);
    void endPair();
    void fail(Status s);

    std::function<size_t(const std::string&)> m_capFor;
    size_t m_maxFields;
    size_t m_maxKeyLength;
    std::map<std::string, std::string> m_fields;
    std::string m_key;
    std::string m_value;
    std::string m_oversizedKey;
    size_t m_valueCap = 0;
    bool m_inValue = false;
    bool m_skipValue = false; // the current pair is oversized and dropped
    bool m_finished = false;
    int m_escapeDigits = -1; // -1 outside an escape, else how many hex digits were read
    int m_escapeValue = 0;
    Status m_status = Ok;
};
