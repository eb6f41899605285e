#pragma once
// A SyncDriver transport over HTTPS to a running kivo-syncd, trusting one CA file;
// one kept-alive connection per transport.

#include "tests/server/syncdriver.h"

#include <string>

SyncTransport httpsTransport(const std::string& host, int port, const std::string& caFile);
// GET path; the HTTP status, or -1 when no answer came.
int httpsGet(const std::string& host, int port, const std::string& caFile, const std::string& path,
             std::string* body = nullptr);
// POST a raw body to the sync endpoint; the HTTP status, or -1.
int httpsPostRaw(const std::string& host, int port, const std::string& caFile, const std::string& body,
                 std::string* reply = nullptr);
