/*
 * Runs the kivo-syncd binary as a child process for the process tests. The constructor builds an
 * environment whose HOME and XDG_DATA_HOME point under the given folder. One-shot commands through
 * run and the long-running serve process in m_serve both use it. start launches serve and polls
 * its health endpoint, terminate stops it with SIGTERM, and the destructor kills whatever is still
 * running.
 */
#include "tests/server/syncdprocess.h"

#include "tests/server/httpstransport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

SyncdProcess::SyncdProcess(const QString& home) : m_env(QProcessEnvironment::systemEnvironment())
{
    m_env.insert("HOME", home);
    m_env.insert("XDG_DATA_HOME", home + "/data");
    // Dropped so the child never inherits a value from the test's own environment.
    m_env.remove("STATE_DIRECTORY");
    m_serve.setProcessEnvironment(m_env);
}

SyncdProcess::~SyncdProcess()
{
    // Kills without a graceful stop and waits up to 5 s, so a test that never called terminate
    // leaves no server behind.
    if (m_serve.state() != QProcess::NotRunning) {
        m_serve.kill();
        m_serve.waitForFinished(5000);
    }
}

QString SyncdProcess::binary()
{
    return QStringLiteral(KIVO_BINARY_DIR "/server/kivo-syncd");
}

bool SyncdProcess::makeTestCertificates(const QString& folder)
{
    QFile ext(folder + "/ext.cnf");
    if (!ext.open(QIODevice::WriteOnly) ||
        ext.write("subjectAltName=DNS:localhost,IP:127.0.0.1\nbasicConstraints=CA:FALSE\n"
                  "extendedKeyUsage=serverAuth\n") < 0)
        return false;
    ext.close();
    // The steps must run in this order, because each reads files the earlier ones wrote in folder.
    // First a self-signed CA, then the server key and request, then the server certificate signed
    // by the CA with ext.cnf.
    const QList<QStringList> steps = {
        {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:P-256", "-nodes", "-keyout", "ca.key", "-out",
         "ca.pem", "-days", "2", "-subj", "/CN=kivo-syncd test CA", "-addext", "basicConstraints=critical,CA:TRUE",
         "-addext", "keyUsage=critical,keyCertSign,cRLSign"},
        {"req", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:P-256", "-nodes", "-keyout", "server.key", "-out",
         "server.csr", "-subj", "/CN=localhost"},
        {"x509", "-req", "-in", "server.csr", "-CA", "ca.pem", "-CAkey", "ca.key", "-CAcreateserial", "-out",
         "server.pem", "-days", "2", "-extfile", "ext.cnf"},
    };
    for (const QStringList& args : steps) {
        QProcess p;
        p.setWorkingDirectory(folder);
        p.start("openssl", args);
        // Any step that runs past 60 s, crashes or exits nonzero fails the whole set.
        if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
            return false;
    }
    return true;
}

int SyncdProcess::freePort()
{
    // Port 0 from the zeroed address lets the kernel pick a free port, which getsockname then
    // reads back. A failing socket, bind or getsockname call leaves -1.
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    int port = -1;
    if (bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 &&
        getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) == 0)
        port = ntohs(addr.sin_port);
    close(fd);
    return port;
}

int SyncdProcess::run(const QStringList& args, const QByteArray& input, QString* out, QString* err)
{
    QProcess p;
    p.setProcessEnvironment(m_env);
    p.start(binary(), args);
    if (!p.waitForStarted(10000))
        return -1;
    // Closing the write channel gives the child end-of-input; otherwise a command reading stdin
    // would wait until the 60 s limit.
    p.write(input);
    p.closeWriteChannel();
    if (!p.waitForFinished(60000)) {
        p.kill();
        p.waitForFinished();
        return -1;
    }
    if (out)
        *out = QString::fromUtf8(p.readAllStandardOutput());
    if (err)
        *err = QString::fromUtf8(p.readAllStandardError());
    // A crash gives -1, and so does a failure to start or a timeout above.
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

bool SyncdProcess::start(const QStringList& args, int port, const QString& caFile)
{
    // Output is reset on each start, so output() only holds what the current server printed.
    m_output.clear();
    m_serve.setProcessChannelMode(QProcess::SeparateChannels);
    m_serve.start(binary(), QStringList{"serve"} + args);
    if (!m_serve.waitForStarted(10000))
        return false;
    QElapsedTimer timer;
    timer.start();
    // Polls for up to 30 s. It gives up at once if serve has exited, collects stdout on every
    // round and succeeds when /healthz answers 200.
    while (timer.elapsed() < 30000) {
        if (m_serve.state() == QProcess::NotRunning)
            return false;
        m_serve.waitForReadyRead(50);
        m_output += QString::fromUtf8(m_serve.readAllStandardOutput());
        // The CA may only exist once the server made it.
        if (QFile::exists(caFile) && httpsGet("127.0.0.1", port, caFile.toStdString(), "/healthz") == 200)
            return true;
        QThread::msleep(100);
    }
    return false;
}

int SyncdProcess::terminate()
{
    // A server that already exited gives the code it exited with.
    if (m_serve.state() == QProcess::NotRunning)
        return m_serve.exitCode();
    ::kill(pid_t(m_serve.processId()), SIGTERM);
    // The server gets 15 s to finish after SIGTERM before it is killed and -1 returned.
    if (!m_serve.waitForFinished(15000)) {
        m_serve.kill();
        m_serve.waitForFinished();
        return -1;
    }
    // Collects the last output so a test can check what the server printed on shutdown.
    m_output += QString::fromUtf8(m_serve.readAllStandardOutput());
    return m_serve.exitStatus() == QProcess::NormalExit ? m_serve.exitCode() : -1;
}
