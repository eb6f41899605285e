/*
 * Builds a throwaway set of certificates inside a temporary folder by running the openssl tool,
 * one process per step, with that folder as working directory. make creates two authorities and
 * four server certificates, and the header's accessors read the resulting PEM files back by name.
 * Each step reports failure as false and leaves its message in m_error.
 */
#include "testpki.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>

bool TestPki::run(const QStringList& args)
{
    // Relative file names in args resolve inside the temporary folder because of the working
    // directory.
    QProcess p;
    p.setWorkingDirectory(m_dir.path());
    p.start(QStringLiteral("openssl"), args);
    // A step fails if it runs over 60 seconds, crashes or exits non-zero; the message holds the
    // full command line and openssl's standard error.
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        m_error =
            QStringLiteral("openssl %1: %2").arg(args.join(' '), QString::fromLocal8Bit(p.readAllStandardError()));
        return false;
    }
    return true;
}

QByteArray TestPki::read(const QString& file) const
{
    QFile f(QDir(m_dir.path()).filePath(file));
    // A missing or unreadable file gives an empty array rather than an error.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool TestPki::makeCa(const QString& name)
{
    return run({"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:P-256", "-nodes", "-keyout",
                name + ".key", "-out", name + ".pem", "-days", "2", "-subj", "/CN=KIVO test " + name});
}

bool TestPki::makeServer(const QString& name, const QString& ca, const QString& san, const QString& start,
                         const QString& end)
{
    // Each authority gets its own database folder, for example "cadb" for "ca", used by openssl
    // ca; index.txt is emptied on every call.
    const QString dir = m_dir.path() + "/" + ca + "db";
    QDir().mkpath(dir);
    QFile index(dir + "/index.txt");
    if (!index.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    index.close();
    QFile serial(dir + "/serial");
    if (!serial.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // An even number of hex digits, as openssl reads it; distinct per run so a client never caches a clash.
    static quint32 issued = 0;
    // Bit 28 forced on keeps the value at or above 0x10000000 and below 0x20000000, so the padded
    // hex below is always eight digits; the counter separates certificates made in the same
    // millisecond.
    const quint32 serialNumber = (quint32(QDateTime::currentMSecsSinceEpoch() % 0x0fffffff) + ++issued) | 0x10000000;
    serial.write(QStringLiteral("%1\n").arg(serialNumber, 8, 16, QLatin1Char('0')).toLatin1());
    serial.close();
    QFile cnf(dir + "/ca.cnf");
    if (!cnf.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // Minimal ca config: policy p requires only a common name, unique_subject=no lets a subject be
    // signed again, and section ext, chosen by -extensions, puts the given subjectAltName on the
    // certificate.
    cnf.write(QStringLiteral("[ca]\ndefault_ca=c\n[c]\ndatabase=%1/index.txt\nnew_certs_dir=%1\nserial=%1/serial\n"
                             "default_md=sha256\npolicy=p\nunique_subject=no\n[p]\ncommonName=supplied\n"
                             "[ext]\nsubjectAltName=%2\nbasicConstraints=CA:FALSE\n")
                  .arg(dir, san)
                  .toUtf8());
    cnf.close();
    // The explicit start and end dates let make issue a certificate that has already expired;
    // -notext keeps the output plain PEM.
    return run({"req", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:P-256", "-nodes", "-keyout", name + ".key",
                "-out", name + ".csr", "-subj", "/CN=" + name}) &&
           run({"ca", "-batch", "-config", dir + "/ca.cnf", "-cert", ca + ".pem", "-keyfile", ca + ".key", "-in",
                name + ".csr", "-out", name + ".pem", "-startdate", start, "-enddate", end, "-extensions", "ext",
                "-notext"});
}

bool TestPki::make()
{
    if (!m_dir.isValid()) {
        m_error = QStringLiteral("no temporary folder");
        return false;
    }
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const QString from = now.addDays(-1).toString("yyyyMMddHHmmss") + "Z";
    const QString to = now.addDays(1).toString("yyyyMMddHHmmss") + "Z";
    return makeCa("ca") && makeCa("otherca") && makeServer("good", "ca", "IP:127.0.0.1", from, to) &&
           makeServer("expired", "ca", "IP:127.0.0.1", "20200101000000Z", "20200102000000Z") &&
           makeServer("otherhost", "ca", "DNS:other.example", from, to) &&
           makeServer("untrusted", "otherca", "IP:127.0.0.1", from, to);
}
