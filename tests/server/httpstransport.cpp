/*
 * Sync transport and one-shot HTTPS helpers built on cpp-httplib's SSLClient, each verifying the
 * server against one CA file. httpsTransport builds one client and captures it in the returned
 * lambda, so forms sent through it share a kept-alive connection. httpsGet and httpsPostRaw build
 * a new client on every call.
 */
#include "tests/server/httpstransport.h"

#include "tests/server/servicekit.h"

#include <httplib.h>

#include <memory>

namespace {

const char* const kPath = "/KVOsync-dev/KVOsync.php";
const char* const kType = "application/x-www-form-urlencoded;charset=utf-8";

std::shared_ptr<httplib::SSLClient> client(const std::string& host, int port, const std::string& caFile)
{
    auto c = std::make_shared<httplib::SSLClient>(host, port);
    c->set_ca_cert_path(caFile.c_str());
    // With verification on, a server whose certificate does not chain to caFile fails the request,
    // and the caller sees that as a null result.
    c->enable_server_certificate_verification(true);
    c->set_keep_alive(true);
    c->set_connection_timeout(10);
    c->set_read_timeout(120);
    c->set_write_timeout(120);
    return c;
}

} // namespace

SyncTransport httpsTransport(const std::string& host, int port, const std::string& caFile)
{
    auto c = client(host, port, caFile);
    return [c](const SyncForm& form) {
        const auto res = c->Post(kPath, encodeForm(form), kType);
        // A failed request and any status other than 200 both give empty fields, so callers see
        // the same value they get from an unreadable reply.
        if (!res || res->status != 200)
            return SyncFields();
        return parseReply(res->body);
    };
}

int httpsGet(const std::string& host, int port, const std::string& caFile, const std::string& path, std::string* body)
{
    auto c = client(host, port, caFile);
    const auto res = c->Get(path.c_str());
    // -1 means no response arrived at all, kept apart from any HTTP status; the body is copied
    // only when one came.
    if (!res)
        return -1;
    if (body)
        *body = res->body;
    return res->status;
}

int httpsPostRaw(const std::string& host, int port, const std::string& caFile, const std::string& body,
                 std::string* reply)
{
    auto c = client(host, port, caFile);
    const auto res = c->Post(kPath, body, kType);
    if (!res)
        return -1;
    if (reply)
        *reply = res->body;
    return res->status;
}
