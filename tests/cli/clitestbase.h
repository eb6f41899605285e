#pragma once
// What the kivo-cli end-to-end tests share: the executable of this build, a
// temporary root that holds the children's settings store, data location and home,
// and one run of the program with its standard input fed and closed.

#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

// What one run printed and how it ended: code -1 when it did not start or finish
// in time, -2 when it crashed.
struct Run
{
    int code = -1;
    QString out;
    QString err;

    QStringList errLines() const { return err.split(QLatin1Char('\n'), Qt::SkipEmptyParts); }
    QJsonObject json() const { return QJsonDocument::fromJson(out.toUtf8()).object(); }
    // The value after "One-time password: " in the text output.
    QString pagePassword() const
    {
        const auto m =
            QRegularExpression(QStringLiteral("^One-time password: (\\S+)$"), QRegularExpression::MultilineOption)
                .match(out);
        return m.hasMatch() ? m.captured(1) : QString();
    }
};

class CliTestBase : public QObject
{
protected:
    // For initTestCase: test-mode paths, the temporary root, the built executable,
    // and the children's environment pointed into the root.
    void setUpCli()
    {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(m_root.isValid());
        m_binary = QStringLiteral(KIVO_BINARY_DIR "/cli/kivo-cli");
        QVERIFY2(QFileInfo(m_binary).isExecutable(), qPrintable(m_binary));
        // The children's per-user settings store and data location stay inside the temporary folder.
        m_env = QProcessEnvironment::systemEnvironment();
        m_env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_root.filePath(QStringLiteral("config")));
        m_env.insert(QStringLiteral("XDG_DATA_HOME"), m_root.filePath(QStringLiteral("data")));
        m_env.insert(QStringLiteral("HOME"), m_root.filePath(QStringLiteral("home")));
    }

    // kivo-cli --data-dir dataDir args, with input on standard input.
    Run runCli(const QString& dataDir, const QStringList& args, const QString& input,
               const QProcessEnvironment& env) const
    {
        return runProgram(QStringList{QStringLiteral("--data-dir"), dataDir} + args, input, env);
    }

    // kivo-cli args as given (without --data-dir it works on the user's own vault).
    Run runProgram(const QStringList& args, const QString& input, const QProcessEnvironment& env) const
    {
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(m_binary, args);
        Run r;
        if (!p.waitForStarted(10000))
            return r;
        p.write(input.toUtf8());
        p.closeWriteChannel();
        if (!p.waitForFinished(60000)) {
            p.kill();
            p.waitForFinished();
            return r;
        }
        r.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2;
        r.out = QString::fromUtf8(p.readAllStandardOutput());
        r.err = QString::fromUtf8(p.readAllStandardError());
        return r;
    }

    QTemporaryDir m_root;
    QString m_binary;
    QProcessEnvironment m_env;
};
