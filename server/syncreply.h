#pragma once
// One reply document: a "KVOsync" root with one child element per field, in the
// order they were added. Values are escaped; nothing else is interpreted.

#include <string>
#include <utility>
#include <vector>

class SyncReply
{
public:
    // A reply for the given step ("STEP12", ...) with trid, err and errmsg filled in.
    SyncReply(const std::string& oper, const std::string& trid, int err, const std::string& errmsg = std::string());

    SyncReply& add(const std::string& name, const std::string& value);
    SyncReply& add(const std::string& name, long long value);

    int err() const { return m_err; }
    // The value of the first element of that name, or empty.
    std::string value(const std::string& name) const;
    std::string toXml() const;

private:
    int m_err;
    std::vector<std::pair<std::string, std::string>> m_fields;
};
