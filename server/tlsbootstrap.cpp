/*
 * On first start, creates a private P-256 certificate authority and a server certificate signed by
 * it, and stores both as PEM files in the data folder. ensureServerCertificate does nothing when
 * the CA certificate, the server certificate and the server key all exist. Otherwise it makes both
 * keys, builds the self-signed CA and the server certificate with makeCert, adds the subject
 * alternative names and writes four files through writePem. files reports the paths, and created
 * tells the caller that new files were made.
 */
#include "server/tlsbootstrap.h"

#include "server/privatedirs.h"

#include <openssl/bn.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using KeyPtr = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using CertPtr = std::unique_ptr<X509, decltype(&X509_free)>;

bool exists(const std::string& path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0;
}

KeyPtr newKey()
{
    return KeyPtr(EVP_EC_gen("P-256"), &EVP_PKEY_free);
}

// The context carries issuer and subject, which the key identifier extensions read. The extension
// is appended after any already present.
bool addExtension(X509* cert, X509* issuer, int nid, const char* value)
{
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    X509V3_set_ctx(&ctx, issuer, cert, nullptr, nullptr, 0);
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
    if (!ext)
        return false;
    const bool ok = X509_add_ext(cert, ext, -1) == 1;
    X509_EXTENSION_free(ext);
    return ok;
}

CertPtr makeCert(EVP_PKEY* key, const std::string& commonName, X509* issuer, EVP_PKEY* issuerKey, long days)
{
    CertPtr cert(X509_new(), &X509_free);
    if (!cert)
        return cert;
    // A 127-bit random serial stays positive and under the 20-byte limit for certificate serial
    // numbers.
    BIGNUM* serial = BN_new();
    // Version value 2 means X.509 v3, which extensions need. notBefore is set one hour back so a
    // client whose clock is slightly behind still accepts a fresh certificate.
    bool ok = serial && BN_rand(serial, 127, BN_RAND_TOP_ANY, BN_RAND_BOTTOM_ANY) == 1 &&
              BN_to_ASN1_INTEGER(serial, X509_get_serialNumber(cert.get())) && X509_set_version(cert.get(), 2) == 1 &&
              X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600) &&
              X509_gmtime_adj(X509_getm_notAfter(cert.get()), days * 86400L) && X509_set_pubkey(cert.get(), key) == 1;
    BN_free(serial);
    X509_NAME* name = X509_get_subject_name(cert.get());
    ok = ok && X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_UTF8,
                                          reinterpret_cast<const unsigned char*>(commonName.c_str()), -1, -1, 0) == 1;
    // With no issuer the certificate signs itself: its issuer name is its own subject, and the
    // signing key falls back to key.
    X509* signer = issuer ? issuer : cert.get();
    ok = ok && X509_set_issuer_name(cert.get(), X509_get_subject_name(signer)) == 1;
    if (ok && !issuer) {
        ok = addExtension(cert.get(), signer, NID_basic_constraints, "critical,CA:TRUE,pathlen:0") &&
             addExtension(cert.get(), signer, NID_key_usage, "critical,keyCertSign,cRLSign") &&
             addExtension(cert.get(), signer, NID_subject_key_identifier, "hash");
    } else if (ok) {
        // keyid:always copies the CA's subject key identifier, which the CA got in the branch
        // above.
        ok = addExtension(cert.get(), signer, NID_basic_constraints, "critical,CA:FALSE") &&
             addExtension(cert.get(), signer, NID_key_usage, "critical,digitalSignature") &&
             addExtension(cert.get(), signer, NID_ext_key_usage, "serverAuth") &&
             addExtension(cert.get(), signer, NID_subject_key_identifier, "hash") &&
             addExtension(cert.get(), signer, NID_authority_key_identifier, "keyid:always");
    }
    ok = ok && X509_sign(cert.get(), issuerKey ? issuerKey : key, EVP_sha256()) > 0;
    if (!ok)
        cert.reset();
    return cert;
}

// Writes through a temporary and a rename, so a crash leaves either nothing or the whole file.
bool writePem(const std::string& path, mode_t mode, const std::function<bool(FILE*)>& write)
{
    const std::string tmp = path + ".tmp";
    const int fd = open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, mode);
    if (fd < 0)
        return false;
    FILE* f = fdopen(fd, "w");
    if (!f) {
        close(fd);
        return false;
    }
    // The data is flushed and synced before the rename, so the new name never points at partly
    // written data. fclose runs even after a failed write.
    bool ok = write(f) && fflush(f) == 0 && fsync(fileno(f)) == 0;
    ok = fclose(f) == 0 && ok;
    ok = ok && rename(tmp.c_str(), path.c_str()) == 0;
    if (!ok)
        unlink(tmp.c_str());
    return ok;
}

} // namespace

std::string localHostName()
{
    char buf[256] = {};
    // One byte is held back so buf stays NUL-terminated even when gethostname truncates a long
    // name.
    if (gethostname(buf, sizeof buf - 1) != 0 || !buf[0])
        return "localhost";
    return buf;
}

bool ensureServerCertificate(const std::string& dataDir, const std::string& hostName, TlsFiles* files,
                             std::string* error)
{
    files->caCert = dataDir + "/ca.pem";
    files->cert = dataDir + "/server.pem";
    files->key = dataDir + "/server.key";
    const std::string caKeyPath = dataDir + "/ca.key";
    // ca.key is not part of this check, and an existing set is reused without being read or
    // validated.
    if (exists(files->caCert) && exists(files->cert) && exists(files->key))
        return true;
    // The database may live elsewhere (--db), so nothing may have made the folder yet.
    if (!makePrivateDirs(dataDir, error))
        return false;

    KeyPtr caKey = newKey();
    KeyPtr serverKey = newKey();
    if (!caKey || !serverKey) {
        *error = "cannot make keys";
        return false;
    }
    CertPtr ca = makeCert(caKey.get(), "kivo-syncd private CA " + hostName, nullptr, nullptr, 3650);
    // Without a CA the server certificate is not attempted, and both failures end in the same
    // error below.
    CertPtr server =
        ca ? makeCert(serverKey.get(), hostName, ca.get(), caKey.get(), 825) : CertPtr(nullptr, &X509_free);
    if (server) {
        // A host name of localhost would otherwise be listed twice.
        std::string san = "DNS:" + hostName + ",DNS:localhost,IP:127.0.0.1,IP:::1";
        if (hostName == "localhost")
            san = "DNS:localhost,IP:127.0.0.1,IP:::1";
        // Re-sign after adding the names.
        if (!addExtension(server.get(), ca.get(), NID_subject_alt_name, san.c_str()) ||
            X509_sign(server.get(), caKey.get(), EVP_sha256()) <= 0)
            server.reset();
    }
    if (!server) {
        *error = "cannot make certificates";
        return false;
    }
    // The CA certificate is written last. It is one of the three files checked at the top, so a
    // run cut short before it regenerates everything on the next start. server.pem holds the
    // server certificate followed by the CA, so clients receive the chain.
    const bool ok =
        writePem(caKeyPath, 0600,
                 [&](FILE* f) {
                     return PEM_write_PrivateKey(f, caKey.get(), nullptr, nullptr, 0, nullptr, nullptr) == 1;
                 }) &&
        writePem(files->key, 0600,
                 [&](FILE* f) {
                     return PEM_write_PrivateKey(f, serverKey.get(), nullptr, nullptr, 0, nullptr, nullptr) == 1;
                 }) &&
        writePem(files->cert, 0644,
                 [&](FILE* f) { return PEM_write_X509(f, server.get()) == 1 && PEM_write_X509(f, ca.get()) == 1; }) &&
        writePem(files->caCert, 0644, [&](FILE* f) { return PEM_write_X509(f, ca.get()) == 1; });
    if (!ok) {
        *error = "cannot write certificates to " + dataDir;
        return false;
    }
    files->created = true;
    return true;
}
