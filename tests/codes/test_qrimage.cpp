// QR images made with qrencode at test time: plain, coloured, inside a larger
// picture, with leading text; oversized, non-image and code-less files.

#include <QElapsedTimer>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>
#include <zlib.h>

#include "codes/qrimage.h"

namespace {

// The tests use this text as both input and expected output, so any change the decoder makes to
// its characters fails the comparison.
const QString kUri = QStringLiteral("otpauth://totp/ACME:alice@example.com?secret=JBFHX9CSUMMI2IFV&issuer=ACME");

// Builds one PNG chunk: a 4-byte big-endian length that counts only the data, then type and data,
// then a zlib CRC-32 taken over type plus data but not over the length.
QByteArray pngChunk(const QByteArray& type, const QByteArray& data)
{
    const QByteArray body = type + data;
    char len[4], crc[4];
    qToBigEndian(quint32(data.size()), len);
    qToBigEndian(quint32(crc32(0, reinterpret_cast<const Bytef*>(body.constData()), body.size())), crc);
    return QByteArray(len, 4) + body + QByteArray(crc, 4);
}

// A small PNG file that declares width x height pixels but carries almost no pixel data.
QByteArray pngHeaderOnly(quint32 width, quint32 height)
{
    // The 13-byte IHDR holds width and height big-endian in bytes 0 to 7; the last five bytes are
    // copied from the literal below.
    char ihdr[13];
    qToBigEndian(width, ihdr);
    qToBigEndian(height, ihdr + 4);
    memcpy(ihdr + 8, "\x08\x02\x00\x00\x00", 5); // 8-bit RGB
    // Signature, IHDR, one tiny IDAT and IEND give a well-formed file whose declared size can be
    // read from the header, with almost no pixel data behind it.
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", QByteArray(ihdr, 13)) +
           pngChunk("IDAT", QByteArray("\x78\x9c\x63\x00\x00", 5)) + pngChunk("IEND", QByteArray());
}

} // namespace

class TestQrImage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void decodesFiles_data();
    void decodesFiles();
    void colouredCodeNeedsWhitening();
    void whiteningRule_data();
    void whiteningRule();
    void codeInsideAScreenshot();
    void severalCodesInOneImage();
    void refusedFiles_data();
    void refusedFiles();
    void nullAndHugeImages();
    void droppedFileUrl_data();
    void droppedFileUrl();

private:
    QString encode(const QString& text, const QString& name, int scale = 4);
    // Holds every image the tests write; its files go away with the test object.
    QTemporaryDir m_dir;
    // Set once in initTestCase; each test that needs generated codes skips while it is false.
    bool m_haveQrencode = false;
};

void TestQrImage::initTestCase()
{
    // Test mode points QStandardPaths at test-only locations, so nothing here touches the user's
    // real directories.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_dir.isValid());
    // Only the PATH lookup is checked here; a qrencode that then fails shows up later as an empty
    // path from encode.
    m_haveQrencode = !QStandardPaths::findExecutable(QStringLiteral("qrencode")).isEmpty();
}

QString TestQrImage::encode(const QString& text, const QString& name, int scale)
{
    // Reusing a name overwrites the earlier file in m_dir, so tests that need two files at once
    // give them different names.
    const QString path = m_dir.filePath(name);
    QProcess p;
    // -s sets the module size in pixels and -o the output file; the text is one argument, so no
    // shell quoting applies.
    p.start(QStringLiteral("qrencode"),
            {QStringLiteral("-s"), QString::number(scale), QStringLiteral("-o"), path, text});
    // A 10 s timeout or a non-zero exit gives an empty string, which callers check with QVERIFY
    // before decoding.
    if (!p.waitForFinished(10000) || p.exitCode() != 0)
        return QString();
    return path;
}

void TestQrImage::decodesFiles_data()
{
    QTest::addColumn<QString>("content");
    QTest::addColumn<int>("scale");
    QTest::addColumn<QString>("expected");
    QTest::newRow("key URI") << kUri << 4 << kUri;
    QTest::newRow("key URI, large modules") << kUri << 12 << kUri;
    // The expected value drops the "Scan me: " prefix, so the decoder must return the text from
    // "SQ:" on.
    QTest::newRow("SQ code with leading text")
        << "Scan me: SQ:0201;EID:e;LID:l;EDE:d;UID:u;OTS:1" << 4 << "SQ:0201;EID:e;LID:l;EDE:d;UID:u;OTS:1";
    QTest::newRow("surrounding blanks trimmed") << "  SQ:0500;EID:e  " << 4 << "SQ:0500;EID:e";
    // The umlaut is given as UTF-8 bytes, so the row checks that the decoded bytes are read back
    // as UTF-8.
    QTest::newRow("utf-8 text") << QString::fromUtf8("otpauth://totp/B\xc3\xa4r:jo?secret=AAAA") << 4
                                << QString::fromUtf8("otpauth://totp/B\xc3\xa4r:jo?secret=AAAA");
}

void TestQrImage::decodesFiles()
{
    if (!m_haveQrencode)
        QSKIP("qrencode is not installed");
    QFETCH(QString, content);
    QFETCH(int, scale);
    QFETCH(QString, expected);
    const QString path = encode(content, QStringLiteral("code.png"), scale);
    QVERIFY(!path.isEmpty());
    QString text, message;
    // decodeQrFile returns an int, so the enum is cast for QCOMPARE; on success it fills text and
    // leaves message empty.
    QCOMPARE(decodeQrFile(path, &text, &message), int(QrFileOk));
    QCOMPARE(text, expected);
    QVERIFY(message.isEmpty());
    // The in-memory entry point must give the same text as the file entry point.
    QCOMPARE(decodeQrImage(QImage(path)), expected);
}

void TestQrImage::colouredCodeNeedsWhitening()
{
    if (!m_haveQrencode)
        QSKIP("qrencode is not installed");
    QImage image(encode(kUri, QStringLiteral("plain.png")));
    QVERIFY(!image.isNull());
    // Dark modules stay dark; light ones turn a deep red that reads as dark without whitening.
    image = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // With qGray = (11r + 16g + 5b) / 32, light modules become (230,20,20), grey 92, and
            // dark ones (20,20,90), grey 30. Both are below 128, so a plain grey threshold sees an
            // all-dark picture.
            if (qGray(image.pixel(x, y)) > 128)
                image.setPixel(x, y, qRgb(230, 20, 20));
            else
                image.setPixel(x, y, qRgb(20, 20, 90));
        }
    }
    // Pixel (0,0) lies in the light quiet zone, now red at grey 92.
    QVERIFY(qGray(image.pixel(0, 0)) < 100); // the background really is dark
    // Decoding works only if whitening first lifts the red to (230,255,255), grey 246, as the
    // whiteningRule table requires.
    QCOMPARE(decodeQrImage(image), kUri);
    const QString path = m_dir.filePath(QStringLiteral("red.png"));
    QVERIFY(image.save(path));
    QString text;
    // Saving and reloading checks that the file path applies the same whitening.
    QCOMPARE(decodeQrFile(path, &text), int(QrFileOk));
    QCOMPARE(text, kUri);
}

void TestQrImage::whiteningRule_data()
{
    QTest::addColumn<QRgb>("in");
    QTest::addColumn<QRgb>("out");
    // Each row gives a fill colour and the colour whitenColours must return. The rows with exactly
    // 200 show that a green or blue pixel whose other channels reach 200 is left unchanged.
    QTest::newRow("red") << qRgb(230, 20, 20) << qRgb(230, 255, 255);
    QTest::newRow("pink, blue low") << qRgb(250, 240, 100) << qRgb(250, 255, 255);
    QTest::newRow("white stays") << qRgb(255, 255, 255) << qRgb(255, 255, 255);
    QTest::newRow("green") << qRgb(30, 220, 40) << qRgb(255, 220, 255);
    QTest::newRow("r exactly 200 with green") << qRgb(200, 220, 40) << qRgb(200, 220, 40);
    QTest::newRow("blue") << qRgb(10, 30, 240) << qRgb(255, 255, 240);
    QTest::newRow("r and g exactly 200 with blue") << qRgb(200, 200, 240) << qRgb(200, 200, 240);
    QTest::newRow("black stays") << qRgb(0, 0, 0) << qRgb(0, 0, 0);
    QTest::newRow("dark grey stays") << qRgb(120, 120, 120) << qRgb(120, 120, 120);
}

void TestQrImage::whiteningRule()
{
    QFETCH(QRgb, in);
    QFETCH(QRgb, out);
    // Every pixel is filled alike, so reading pixel (1,0) checks one that is not the first.
    QImage image(2, 1, QImage::Format_RGB32);
    image.fill(in);
    const QImage w = whitenColours(image);
    // An RGB32 input comes back as RGB888.
    QCOMPARE(w.format(), QImage::Format_RGB888);
    QCOMPARE(QColor(w.pixel(1, 0)), QColor(out));
}

void TestQrImage::codeInsideAScreenshot()
{
    if (!m_haveQrencode)
        QSKIP("qrencode is not installed");
    // Scale 5 keeps the code small inside a 1920x1080 frame, which is still within the sizes
    // qrImageSizeAcceptable allows.
    const QImage code(encode(kUri, QStringLiteral("small.png"), 5));
    QImage shot(1920, 1080, QImage::Format_RGB32);
    shot.fill(qRgb(236, 236, 236));
    QPainter p(&shot);
    // A dark title bar and 30 lines of text put high-contrast clutter around the code.
    p.fillRect(0, 0, 1920, 40, qRgb(40, 44, 52));
    for (int i = 0; i < 30; ++i)
        p.drawText(80, 100 + i * 28, QStringLiteral("Some window text line %1 that is not a code").arg(i));
    p.drawImage(1300, 500, code);
    p.end();
    QCOMPARE(decodeQrImage(shot), kUri);
}

void TestQrImage::severalCodesInOneImage()
{
    if (!m_haveQrencode)
        QSKIP("qrencode is not installed");
    const QString second = QStringLiteral("otpauth://totp/Other:bob?secret=GEZDGNBVGY3TQOJQ");
    const QImage a(encode(kUri, QStringLiteral("a.png")));
    const QImage b(encode(second, QStringLiteral("b.png")));
    QVERIFY(!a.isNull() && !b.isNull());
    auto sideBySide = [](const QImage& left, const QImage& right) {
        // The canvas keeps 20 px of white around and between the codes: left at x=20, right at
        // left.width()+40, and the 60 extra pixels of width cover the three gaps.
        QImage both(left.width() + right.width() + 60, qMax(left.height(), right.height()) + 40, QImage::Format_RGB32);
        both.fill(Qt::white);
        QPainter p(&both);
        p.drawImage(20, 20, left);
        p.drawImage(left.width() + 40, 20, right);
        return both;
    };

    const QString twoPath = m_dir.filePath(QStringLiteral("two.png"));
    QVERIFY(sideBySide(a, b).save(twoPath));
    // text starts as "stale" so the checks below prove that a refusal clears it.
    QString text = QStringLiteral("stale"), message;
    // Two different codes make decodeQrFile refuse with QrFileSeveralCodes; the message names the
    // path and the count.
    QCOMPARE(decodeQrFile(twoPath, &text, &message), int(QrFileSeveralCodes));
    QVERIFY(text.isEmpty());
    QCOMPARE(message, twoPath + QStringLiteral(" holds 2 QR codes: give one code at a time"));
    QStringList texts;
    // decodeQrFileCodes accepts several codes and returns each text. Both lists are sorted because
    // the check does not depend on the order the codes were found in.
    QCOMPARE(decodeQrFileCodes(twoPath, &texts, &message), int(QrFileOk));
    texts.sort();
    QStringList expected{kUri, second};
    expected.sort();
    QCOMPARE(texts, expected);

    // The same code twice is one code.
    const QString samePath = m_dir.filePath(QStringLiteral("same.png"));
    // Two copies of one code collapse to one text, so the single-code call succeeds.
    QVERIFY(sideBySide(a, a).save(samePath));
    QCOMPARE(decodeQrFile(samePath, &text, &message), int(QrFileOk));
    QCOMPARE(text, kUri);
    QCOMPARE(decodeQrImageCodes(QImage(samePath)), QStringList{kUri});
}

void TestQrImage::refusedFiles_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<int>("result");
    QTest::newRow("text file") << QByteArray("otpauth://totp/a?secret=AAAA\n") << "png" << int(QrFileNotImage);
    QTest::newRow("empty file") << QByteArray() << "png" << int(QrFileNotImage);
    // These files are a few dozen bytes, so the refusal comes from the declared size. The 100000x1
    // row is small in total but has one overlong side.
    QTest::newRow("10000 x 10000 declared") << pngHeaderOnly(10000, 10000) << "png" << int(QrFileTooLarge);
    QTest::newRow("20000 x 20000 declared") << pngHeaderOnly(20000, 20000) << "png" << int(QrFileTooLarge);
    QTest::newRow("100000 x 1 declared") << pngHeaderOnly(100000, 1) << "png" << int(QrFileTooLarge);
    // A plain white PNG is a readable image with no code, so it gives QrFileNoCode rather than
    // QrFileNotImage.
    QImage blank(300, 300, QImage::Format_RGB32);
    blank.fill(Qt::white);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    blank.save(&buffer, "PNG");
    QTest::newRow("no code in the image") << png << "png" << int(QrFileNoCode);
}

void TestQrImage::refusedFiles()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, suffix);
    QFETCH(int, result);
    // Every row uses the png suffix, so a text file with a .png name must still be found not to be
    // an image.
    const QString path = m_dir.filePath(QStringLiteral("input.") + suffix);
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(content);
    f.close();
    QElapsedTimer t;
    t.start();
    QString text = QStringLiteral("stale"), message;
    QCOMPARE(decodeQrFile(path, &text, &message), result);
    // Under one second: a declared-huge file must be refused without its pixels being decoded.
    QVERIFY(t.elapsed() < 1000);
    QVERIFY(text.isEmpty());
    // Every refusal says why.
    QVERIFY(!message.isEmpty());
    // Only the too-large message may leave out the path; every other refusal must name the file.
    if (result != QrFileTooLarge)
        QVERIFY2(message.contains(path), qPrintable(message));
    // A path that does not exist is reported like a non-image, and the message argument may be
    // left out.
    QCOMPARE(decodeQrFile(m_dir.filePath(QStringLiteral("missing.png")), &text), int(QrFileNotImage));
}

void TestQrImage::nullAndHugeImages()
{
    QVERIFY(decodeQrImage(QImage()).isEmpty());
    // At 20000 px wide the image is over the 16384 side that is still accepted, so even a one-bit
    // image gives no text.
    QImage wide(20000, 2, QImage::Format_Mono);
    wide.fill(0);
    QVERIFY(decodeQrImage(wide).isEmpty());
    // 4097x4096 is refused although both sides are far below 16384, while 16384x1000 is accepted,
    // so the bound is not on each side alone. A zero side is refused.
    QVERIFY(qrImageSizeAcceptable(QSize(4096, 4096)));
    QVERIFY(!qrImageSizeAcceptable(QSize(4097, 4096)));
    QVERIFY(qrImageSizeAcceptable(QSize(16384, 1000)));
    QVERIFY(!qrImageSizeAcceptable(QSize(16385, 10)));
    QVERIFY(!qrImageSizeAcceptable(QSize(0, 10)));
}

void TestQrImage::droppedFileUrl_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("path");
    QTest::newRow("absolute") << "file:///home/u/qr.png"
                              << "/home/u/qr.png";
    // Percent escapes are decoded, and the trailing newline that dropped text can carry is
    // removed.
    QTest::newRow("escaped space") << "file:///tmp/my%20code.png\n"
                                   << "/tmp/my code.png";
    QTest::newRow("localhost") << "file://localhost/tmp/a.png"
                               << "/tmp/a.png";
    // Any scheme other than file gives an empty path, a web address included.
    QTest::newRow("not a file") << "otpauth://totp/a?secret=AAAA"
                                << "";
    QTest::newRow("web address") << "https://example.com/a.png"
                                 << "";
}

void TestQrImage::droppedFileUrl()
{
    QFETCH(QString, text);
    QFETCH(QString, path);
    QCOMPARE(localPathFromDrop(text), path);
}

// The test class is declared in this .cpp with Q_OBJECT, so its moc output is included right after
// QTEST_MAIN.
QTEST_MAIN(TestQrImage)
#include "test_qrimage.moc"
