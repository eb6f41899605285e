/*
 * Builds a reply as an ordered list of name and value pairs and writes it as an XML document under
 * a KVOsync root. The constructor adds oper, trid, err and errmsg first, so those four always
 * lead. Later add calls append in call order.
 */
#include "server/syncreply.h"

namespace {

// Escapes the characters that would break markup. The apostrophe passes unchanged, since toXml
// places values only as element text.
void appendEscaped(std::string& out, const std::string& text)
{
    for (const char c : text) {
        switch (c) {
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '&':
            out += "&amp;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            // Control characters other than tab and line ends are not allowed in XML 1.0.
            if (static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n' && c != '\r')
                out += ' ';
            else
                out += c;
        }
    }
}

} // namespace

SyncReply::SyncReply(const std::string& oper, const std::string& trid, int err, const std::string& errmsg) : m_err(err)
{
    add("oper", oper);
    add("trid", trid);
    add("err", err);
    add("errmsg", errmsg);
}

SyncReply& SyncReply::add(const std::string& name, const std::string& value)
{
    m_fields.emplace_back(name, value);
    return *this;
}

SyncReply& SyncReply::add(const std::string& name, long long value)
{
    return add(name, std::to_string(value));
}

// A linear scan, so if a name was added twice the first value wins.
std::string SyncReply::value(const std::string& name) const
{
    for (const auto& f : m_fields) {
        if (f.first == name)
            return f.second;
    }
    return std::string();
}

std::string SyncReply::toXml() const
{
    // The estimate counts the two tags of each field and the raw value. Escaping can make the
    // output longer, and then the string simply grows past the reservation.
    size_t size = 64;
    for (const auto& f : m_fields)
        size += 2 * f.first.size() + f.second.size() + 8;
    std::string out;
    out.reserve(size);
    out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<KVOsync>";
    for (const auto& f : m_fields) {
        out += '<';
        out += f.first;
        out += '>';
        appendEscaped(out, f.second);
        out += "</";
        out += f.first;
        out += '>';
    }
    out += "</KVOsync>\n";
    return out;
}
