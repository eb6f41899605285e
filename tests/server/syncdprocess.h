#pragma once
// Runs the real kivo-syncd for the process tests: a test CA and server certificate made
// with the openssl command, a free loopback port, and a data folder in a temporary home.

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

class SyncdProcess
{
public:
    explicit SyncdProcess(const QString& home);
    ~SyncdProcess();

    static QString binary();
    // Test CA ("ca.pem") and a certificate for localhost and 127.0.0.1 in folder.
    static bool makeTestCertificates(const QString& folder);
    static int freePort();

    // Runs a command to its end with input on stdin; its exit code (-1 on a crash).
    int run(const QStringList& args, const QByteArray& input = QByteArray(), QString* out = nullptr,
            QString* err = nullptr);
    // Starts "serve" with args and waits until /healthz answers through caFile.
    bool start(const QStringList& args, int port, const QString& caFile);
    // SIGTERM, then waits; the exit code, or -1 when it had to be killed.
    int terminate();
    QString output() const { return m_output; }
    QProcessEnvironment environment() const { return m_env; }

private:
    QProcessEnvironment m_env;
    QProcess m_serve;
    QString m_output;
};
