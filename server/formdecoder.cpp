/*
 * Decodes a form body byte by byte: feed routes '&', '=', '%' and '+' and hands each data byte to
 * putByte, which caps keys and values, while endPair files each finished pair into the map. Errors
 * go through fail, and finish closes the last pair and empties the map when the body was
 * malformed.
 */
#include "server/formdecoder.h"

namespace {

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

FormDecoder::FormDecoder(std::function<size_t(const std::string&)> capFor, size_t maxFields, size_t maxKeyLength)
    : m_capFor(std::move(capFor)), m_maxFields(maxFields), m_maxKeyLength(maxKeyLength)
{
}

void FormDecoder::fail(Status s)
{
    // A malformed body outranks an oversized field: nothing of it is trusted.
    if (m_status == Ok || s == Malformed)
        m_status = s;
}

void FormDecoder::putByte(char c)
{
    if (m_skipValue)
        return;
    if (!m_inValue) {
        // An overlong key is remembered cut to its cap, and the whole pair, the rest of the key
        // included, is skipped until the next '&'.
        if (m_key.size() >= m_maxKeyLength) {
            if (m_oversizedKey.empty())
                m_oversizedKey = m_key;
            fail(TooLarge);
            m_skipValue = true;
            return;
        }
        m_key.push_back(c);
        return;
    }
    if (m_value.size() >= m_valueCap) {
        if (m_oversizedKey.empty())
            m_oversizedKey = m_key;
        fail(TooLarge);
        m_skipValue = true;
        // Swapping with an empty string frees the buffer, not just its contents.
        std::string().swap(m_value);
        return;
    }
    m_value.push_back(c);
}

void FormDecoder::endPair()
{
    if (m_escapeDigits >= 0) {
        fail(Malformed);
        m_escapeDigits = -1;
    }
    // A pair with neither key nor '=', as between the two '&' of "a=1&&b=2", is ignored, while
    // "=x" has an empty key and is malformed.
    const bool empty = m_key.empty() && !m_inValue;
    // An oversized pair is dropped; the other fields stay, so the reply can still name the transaction.
    if (!empty && !m_skipValue && m_status != Malformed) {
        if (m_key.empty() || m_fields.count(m_key) || m_fields.size() >= m_maxFields)
            fail(Malformed);
        else
            m_fields.emplace(std::move(m_key), std::move(m_value));
    }
    m_key.clear();
    m_value.clear();
    m_inValue = false;
    m_skipValue = false;
}

void FormDecoder::feed(const char* data, size_t len)
{
    if (m_finished)
        return;
    for (size_t i = 0; i < len; ++i) {
        const char c = data[i];
        if (m_escapeDigits >= 0) {
            const int v = hexValue(c);
            if (v < 0) {
                fail(Malformed);
                m_escapeDigits = -1;
                // The bad byte is dropped, but an '&' still closes the pair so the next one starts
                // clean.
                if (c == '&')
                    endPair();
                continue;
            }
            // Example: "%4A" gives 4*16+10 = 74; decoded bytes go through putByte, so an escaped
            // '&' or '=' is plain data.
            m_escapeValue = m_escapeValue * 16 + v;
            if (++m_escapeDigits == 2) {
                m_escapeDigits = -1;
                putByte(char(m_escapeValue));
            }
            continue;
        }
        switch (c) {
        case '&':
            endPair();
            break;
        case '=':
            if (!m_inValue) {
                m_inValue = true;
                // After a malformed error every value gets a cap of zero, so no more of the body
                // is kept.
                m_valueCap = m_status == Malformed ? 0 : m_capFor(m_key);
            } else {
                putByte(c);
            }
            break;
        case '%':
            m_escapeDigits = 0;
            m_escapeValue = 0;
            break;
        case '+':
            putByte(' ');
            break;
        default:
            putByte(c);
        }
    }
}

FormDecoder::Status FormDecoder::finish()
{
    if (!m_finished) {
        endPair();
        m_finished = true;
    }
    // Only Malformed discards the fields; after TooLarge the other pairs survive.
    if (m_status == Malformed)
        m_fields.clear();
    return m_status;
}
