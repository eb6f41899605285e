#pragma once
// Without --cert, kivo-syncd makes its own private CA and a server certificate for the
// host name, once, in the data folder: "ca.pem" (to give to the clients), "ca.key",
// "server.pem" (server then CA certificate) and "server.key". Later starts reuse them.

#include <string>

struct TlsFiles
{
    std::string caCert;
    std::string cert; // chain
    std::string key;
    bool created = false;
};

// Makes the files when missing. hostName goes into the server certificate with
// "localhost", 127.0.0.1 and ::1.
bool ensureServerCertificate(const std::string& dataDir, const std::string& hostName, TlsFiles* files,
                             std::string* error);
// The machine's host name, or "localhost".
std::string localHostName();
