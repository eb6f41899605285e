/*
 * Test-side glue that carries a form through the sync service as the HTTP layer would. encodeForm
 * percent-encodes a form as the client does. runBody feeds those bytes to the service's form
 * decoder in chunks and passes the decoder to handleForm. parseReply turns the XML reply into
 * element names and texts, and serviceTransport joins these into an in-process transport.
 */
#include "tests/server/servicekit.h"

#include <QXmlStreamReader>

std::string encodeForm(const SyncForm& form)
{
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    for (const auto& kv : form) {
        if (!out.empty())
            out += '&';
        for (int part = 0; part < 2; ++part) {
            const std::string& s = part == 0 ? kv.first : kv.second;
            // Reserves an extra eighth for escapes; this only affects allocation, not the output.
            out.reserve(out.size() + s.size() + s.size() / 8);
            for (const char ch : s) {
                const unsigned char c = static_cast<unsigned char>(ch);
                // '=' stays literal only in values. In a name it becomes %3D, so the pair ("a b",
                // "x=y") encodes as a%20b=x=y.
                if (isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~' || c == '/' || (c == '=' && part == 1)) {
                    out += char(c);
                } else {
                    out += '%';
                    // High nibble first, so '+' (0x2B) becomes %2B.
                    out += hex[c >> 4];
                    out += hex[c & 15];
                }
            }
            if (part == 0)
                out += '=';
        }
    }
    return out;
}

SyncFields parseReply(const std::string& xml)
{
    SyncFields fields;
    QXmlStreamReader reader(QByteArray::fromStdString(xml));
    // A missing root element, or a root with any other name, gives empty fields.
    if (!reader.readNextStartElement() || reader.name() != QLatin1String("KVOsync"))
        return fields;
    while (reader.readNextStartElement()) {
        const std::string name = reader.name().toString().toStdString();
        const std::string text = reader.readElementText().toStdString();
        fields.emplace(name, text);
    }
    // An XML error anywhere discards everything read, so a truncated reply reads as empty, not as
    // partial.
    if (reader.hasError())
        fields.clear();
    return fields;
}

SyncFields runBody(SyncService& service, const std::string& body, size_t chunkSize)
{
    FormDecoder form = SyncService::newForm();
    // The last chunk is shorter: with 10 bytes and a chunk size of 4 the decoder gets 4, 4, then 2
    // bytes.
    for (size_t i = 0; i < body.size(); i += chunkSize)
        form.feed(body.data() + i, std::min(chunkSize, body.size() - i));
    return parseReply(service.handleForm(form, "127.0.0.1"));
}

SyncTransport serviceTransport(SyncService& service)
{
    // The service is captured by reference and must outlive the transport.
    return [&service](const SyncForm& form) { return runBody(service, encodeForm(form), 1 << 20); };
}
