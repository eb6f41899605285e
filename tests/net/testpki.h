#pragma once
// Test certificates made with the openssl tool at run time: a CA we trust, one we
// do not, and server certificates for 127.0.0.1 (valid, expired) and another host.

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

class TestPki
{
public:
    // false when openssl is missing or a step failed (error() says which).
    bool make();
    QString error() const { return m_error; }

    QByteArray caPem() const { return read("ca.pem"); }
    QByteArray certPem(const QString& name) const { return read(name + ".pem"); }
    QByteArray keyPem(const QString& name) const { return read(name + ".key"); }

private:
    bool run(const QStringList& args);
    bool makeCa(const QString& name);
    bool makeServer(const QString& name, const QString& ca, const QString& san, const QString& start,
                    const QString& end);
    QByteArray read(const QString& file) const;

    QTemporaryDir m_dir;
    QString m_error;
};
