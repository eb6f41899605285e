#include "server/httpfrontend.h"

#include "server/serverlog.h"
#include "server/syncservice.h"

#include <httplib.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <sys/socket.h>

#include <chrono>

namespace {

const char* const kSyncPath = "/KVOsync-dev/KVOsync.php";

} // namespace

HttpFrontend::HttpFrontend(SyncService& service, Storage& storage, const ServerConfig& config)
    : m_service(service), m_storage(storage), m_config(config)
{
}

HttpFrontend::~HttpFrontend() = default;

bool HttpFrontend::bind(const std::string& certChain, const std::string& key, std::string* error)
{
    std::string tlsError;
    m_server = std::make_unique<httplib::SSLServer>([&](SSL_CTX& ctx) {
        SSL_CTX_set_min_proto_version(&ctx, TLS1_2_VERSION);
        SSL_CTX_set_options(&ctx, SSL_OP_NO_COMPRESSION | SSL_OP_NO_RENEGOTIATION);
        if (SSL_CTX_use_certificate_chain_file(&ctx, certChain.c_str()) != 1 ||
            SSL_CTX_use_PrivateKey_file(&ctx, key.c_str(), SSL_FILETYPE_PEM) != 1 ||
            SSL_CTX_check_private_key(&ctx) != 1) {
            char buf[256];
            ERR_error_string_n(ERR_get_error(), buf, sizeof buf);
            tlsError = buf;
            return false;
        }
        return true;
    });
    if (!m_server->is_valid()) {
        *error = "cannot load the certificate " + certChain + " and key " + key + ": " + tlsError;
        return false;
    }
    const int threads = m_config.threads;
    // One worker per connection: 50 clients keeping their connections alive need 50 workers.
    m_server->new_task_queue = [threads] { return new httplib::ThreadPool(size_t(threads)); };
    // httplib sends a reply's head and body in two writes: with Nagle the body waited for
    // the client's delayed ACK of the head, some 40 ms per request.
    m_server->set_tcp_nodelay(true);
    m_server->set_keep_alive_max_count(10000);
    m_server->set_keep_alive_timeout(10);
    m_server->set_read_timeout(60);
    m_server->set_write_timeout(60);
    m_server->set_payload_max_length(SyncService::maxBodyBytes());

    m_server->Post(kSyncPath,
                   [this](const httplib::Request& req, httplib::Response& res, const httplib::ContentReader& reader) {
                       FormDecoder form = SyncService::newForm();
                       const bool complete = reader([&form](const char* data, size_t len) {
                           form.feed(data, len);
                           return true;
                       });
                       if (!complete) {
                           // A cut body is never acted on: part of a form can look like a whole one.
                           serverLog("info", "body_cut", {{"addr", req.remote_addr}});
                           res.status = 400;
                           return;
                       }
                       res.set_content(m_service.handleForm(form, req.remote_addr), "text/xml; charset=utf-8");
                   });
    m_server->Get("/healthz", [this](const httplib::Request&, httplib::Response& res) {
        const bool ok = m_storage.ping() == 0;
        res.status = ok ? 200 : 503;
        res.set_content(ok ? "ok\n" : "unavailable\n", "text/plain");
    });
    m_server->set_error_handler([](const httplib::Request&, httplib::Response& res) {
        if (res.body.empty())
            res.set_content("error " + std::to_string(res.status) + "\n", "text/plain");
    });
    m_server->set_logger([](const httplib::Request& req, const httplib::Response& res) {
        if (res.status != 200)
            serverLog("info", "http",
                      {{"method", req.method},
                       {"path", req.path.substr(0, 100)},
                       {"status", std::to_string(res.status)},
                       {"addr", req.remote_addr}});
    });

    // SO_REUSEADDR lets a restart bind while the old connections linger in TIME_WAIT. Not the
    // library's default SO_REUSEPORT: with it a second server starts on a port in use, and
    // the kernel hands each new connection to either of the two (and their databases).
    m_server->set_socket_options([](socket_t sock) {
        int yes = 1;
        setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
    });
    if (!m_server->bind_to_port(m_config.listenHost, m_config.port)) {
        *error = "cannot listen on " + m_config.listenHost + ":" + std::to_string(m_config.port);
        return false;
    }
    return true;
}

void HttpFrontend::run()
{
    m_server->listen_after_bind();
}

void HttpFrontend::stop()
{
    if (m_server)
        m_server->stop();
}
