// Prints: HOTP codes per second beside oathtool's rate, and QR decoding times
// for a plain code image and for a code inside a screenshot-sized picture.

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdio>

#include "codes/qrimage.h"
#include "otp/hotp.h"

namespace {

constexpr int kCodes = 10000;

// Times kCodes 6-digit codes for counters 0 to kCodes-1 from one fixed secret, passed
// Base64-encoded; summing the lengths keeps each result in use and checks that every code has 6
// characters.
double ourHotpRate()
{
    const QString secret = QString::fromLatin1(QByteArray("12345678901234567890").toBase64());
    QElapsedTimer t;
    t.start();
    qint64 sink = 0;
    for (int i = 0; i < kCodes; ++i)
        sink += generateHOTP(6, secret, i).size();
    const double secs = t.nsecsElapsed() / 1e9;
    if (sink != 6LL * kCodes)
        std::printf("unexpected output length\n");
    return kCodes / secs;
}

// oathtool prints kCodes codes for one start; its start-up is part of its rate.
double oathtoolRate()
{
    QProcess p;
    QElapsedTimer t;
    t.start();
    p.start(QStringLiteral("oathtool"), {QStringLiteral("--hotp"), QStringLiteral("-w"), QString::number(kCodes - 1),
                                         QStringLiteral("3132333435363738393031323334353637383930")});
    // A timeout or non-zero exit returns 0, which main takes as no comparison to print.
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return 0;
    const double secs = t.nsecsElapsed() / 1e9;
    // The rate is the number of printed lines over the whole run's time.
    const int lines = p.readAllStandardOutput().count('\n');
    return lines / secs;
}

// Average time per call over all runs, mismatches included; a note is printed when any decode
// differs from expected.
double averageDecodeMs(const QImage& image, const QString& expected, int runs)
{
    QElapsedTimer t;
    t.start();
    int ok = 0;
    for (int i = 0; i < runs; ++i)
        ok += decodeQrImage(image) == expected;
    const double ms = t.nsecsElapsed() / 1e6 / runs;
    if (ok != runs)
        std::printf("  (decoded correctly %d of %d times)\n", ok, runs);
    return ms;
}

} // namespace

int main(int argc, char** argv)
{
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", home.filePath("data").toUtf8());
    qputenv("XDG_CONFIG_HOME", home.filePath("config").toUtf8());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Test mode points the standard writable locations at test folders, apart from the user's.
    QStandardPaths::setTestModeEnabled(true);

    const double ours = ourHotpRate();
    std::printf("HOTP, 6 digits: %.0f codes/s\n", ours);
    if (QStandardPaths::findExecutable(QStringLiteral("oathtool")).isEmpty()) {
        std::printf("oathtool not installed: no comparison\n");
    } else {
        const double theirs = oathtoolRate();
        std::printf("oathtool --hotp -w %d: %.0f codes/s (process start included)\n", kCodes - 1, theirs);
        if (theirs > 0)
            std::printf("ratio ours/oathtool: %.2f (target >= 1)\n", ours / theirs);
    }

    if (QStandardPaths::findExecutable(QStringLiteral("qrencode")).isEmpty()) {
        std::printf("qrencode not installed: no QR figures\n");
        return 0;
    }
    // The URI is padded with 'x' or cut so that its length is always exactly 120 characters.
    QString uri = QStringLiteral("otpauth://totp/Example%20Bank:alice.smith@example.com?secret="
                                 "JBSWY3DPEHPK3PXPJBSWY3DPEHPK3PXP&issuer=Example%20Bank&digits=6&period=30");
    while (uri.size() < 120)
        uri += QLatin1Char('x');
    uri.truncate(120);
    const QString path = home.filePath(QStringLiteral("code.png"));
    QProcess enc;
    // -s 8 draws each module of the code as 8 by 8 pixels.
    enc.start(QStringLiteral("qrencode"), {QStringLiteral("-s"), QStringLiteral("8"), QStringLiteral("-o"), path, uri});
    if (!enc.waitForFinished(10000) || enc.exitCode() != 0) {
        std::printf("qrencode failed\n");
        return 1;
    }
    const QImage code(path);
    std::printf("QR, %d-character URI, plain %dx%d image: %.2f ms per decode (target < 5 ms)\n", uri.size(),
                code.width(), code.height(), averageDecodeMs(code, uri, 50));

    // A light background with a dark top strip, a side panel and 34 lines of text, so the decoder
    // has to find the code among other content.
    QImage shot(1920, 1080, QImage::Format_RGB32);
    shot.fill(qRgb(240, 240, 240));
    QPainter p(&shot);
    p.fillRect(0, 0, 1920, 36, qRgb(45, 45, 48));
    p.fillRect(0, 36, 260, 1044, qRgb(225, 228, 232));
    for (int i = 0; i < 34; ++i)
        p.drawText(300, 80 + i * 28, QStringLiteral("Window text line %1 beside a code on the screen").arg(i));
    // The code is pasted at half its width and height, with its corner at (1400, 420).
    p.drawImage(1400, 420, code.scaled(code.width() / 2, code.height() / 2));
    p.end();
    // Fewer runs here, 20, than the 50 on the plain image.
    std::printf("QR inside a 1920x1080 screenshot: %.2f ms per decode (target < 50 ms)\n",
                averageDecodeMs(shot, uri, 20));
    return 0;
}
