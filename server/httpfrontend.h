#pragma once
// The HTTPS side of kivo-syncd over cpp-httplib: TLS 1.2 or newer, the sync endpoint
// whose body goes through our streaming form decoder (the library's own form parser
// stops at 8 KiB), and /healthz.

#include "server/serverconfig.h"

#include <memory>
#include <string>

class Storage;
class SyncService;
namespace httplib {
class SSLServer;
}

class HttpFrontend
{
public:
    HttpFrontend(SyncService& service, Storage& storage, const ServerConfig& config);
    ~HttpFrontend();

    // Loads the certificate and binds the port; false with error set.
    bool bind(const std::string& certChain, const std::string& key, std::string* error);
    // Serves until stop(); returns when the workers have finished.
    void run();
    // Safe from any thread.
    void stop();

private:
    SyncService& m_service;
    Storage& m_storage;
    ServerConfig m_config;
    std::unique_ptr<httplib::SSLServer> m_server;
};
