/*
 * Finds QR codes in images and image files for the code dialog. Decoding first checks the image
 * against the side and pixel limits, converts it to 24-bit RGB with coloured pixels pushed towards
 * white, and hands the rows to ZXing, restricted to QR codes. Each valid result is trimmed, cut to
 * start at its first "SQ:" and kept once. The file functions read only the declared size first, so
 * an oversized file is refused before its pixels are loaded. They report each outcome as a
 * QrFileResult with a translated message, and decodeQrFile narrows the list to exactly one code.
 */
#include "codes/qrimage.h"

#define ZX_USE_UTF8
#include <ZXing/DecodeHints.h>
#include <ZXing/ReadBarcode.h>

#include <QCoreApplication>
#include <QImageReader>
#include <QUrl>

namespace {

QString dropBeforeMarker(const QString& text)
{
    const int at = text.indexOf(QLatin1String("SQ:"));
    // A marker at index 0 or no marker at all (-1) leaves the text as it is, while "xyzSQ:1"
    // becomes "SQ:1".
    return at > 0 ? text.mid(at) : text;
}

} // namespace

bool qrImageSizeAcceptable(const QSize& size)
{
    if (!size.isValid() || size.isEmpty())
        return false;
    if (size.width() > kMaxQrImageSide || size.height() > kMaxQrImageSide)
        return false;
    // Both sides and the area must pass. 8000 x 3000 has both sides under kMaxQrImageSide, but its
    // 24,000,000 pixels exceed the 16,777,216 allowed, so it is refused.
    return static_cast<qint64>(size.width()) * size.height() <= kMaxQrImagePixels;
}

QString qrImageTooLargeMessage(const QSize& size)
{
    return QCoreApplication::translate("SQCodeDialog",
                                       "The image is too large (%1 x %2 pixels) to look for a code in it")
        .arg(size.width())
        .arg(size.height());
}

QImage whitenColours(const QImage& image)
{
    QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    const int w = rgb.width();
    for (int y = 0; y < rgb.height(); ++y) {
        uchar* p = rgb.scanLine(y);
        for (int x = 0; x < w; ++x, p += 3) {
            const int r = p[0], g = p[1], b = p[2];
            // Each pixel takes at most one branch. A strong red such as (250, 100, 100) becomes
            // (250, 255, 255), a green such as (100, 230, 100) becomes (255, 230, 255), and a blue
            // keeps only its blue. Dark pixels such as (30, 30, 30) and whites such as (250, 250,
            // 250) match no branch and stay as they are.
            if (r > 200 && (g < 200 || b < 200)) {
                p[1] = p[2] = 255;
            } else if (r <= 200 && g > 200 && r != 200) {
                p[0] = p[2] = 255;
            } else if (r <= 200 && g <= 200 && b > 200 && !(r == 200 && g == 200)) {
                p[0] = p[1] = 255;
            }
        }
    }
    return rgb;
}

QStringList decodeQrImageCodes(const QImage& image)
{
    if (image.isNull() || !qrImageSizeAcceptable(image.size()))
        return QStringList();
    const QImage rgb = whitenColours(image);
    ZXing::DecodeHints hints;
    hints.setFormats(ZXing::BarcodeFormat::QRCode);
    hints.setTryHarder(true);
    // The stride comes from bytesPerLine because Qt pads each RGB888 row to a multiple of four
    // bytes: a 101-pixel row spans 304 bytes, not 303.
    const ZXing::ImageView view(rgb.constBits(), rgb.width(), rgb.height(), ZXing::ImageFormat::RGB,
                                static_cast<int>(rgb.bytesPerLine()));
    QStringList texts;
    for (const ZXing::Result& result : ZXing::ReadBarcodes(view, hints)) {
        if (!result.isValid())
            continue;
        const QString text = dropBeforeMarker(QString::fromStdString(result.text()).trimmed());
        // Two codes with the same text give one entry, and the order is that of ZXing's results.
        if (!text.isEmpty() && !texts.contains(text))
            texts.append(text);
    }
    return texts;
}

QString decodeQrImage(const QImage& image)
{
    const QStringList texts = decodeQrImageCodes(image);
    // With several codes, the first in ZXing's order is returned; decodeQrImageCodes gives them
    // all.
    return texts.isEmpty() ? QString() : texts.first();
}

QString qrImageNoCodeMessage()
{
    return QCoreApplication::translate("SQCodeDialog", "There is no QR code in this image");
}

QString localPathFromDrop(const QString& text)
{
    const QString t = text.trimmed();
    if (!t.startsWith(QLatin1String("file:"), Qt::CaseInsensitive))
        return QString();
    QUrl url(t);
    // "file://localhost/..." names the same file as "file:///...".
    if (url.host().compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        url.setHost(QString());
    return url.toLocalFile();
}

int decodeQrFileCodes(const QString& path, QStringList* texts, QString* message)
{
    // Outputs are cleared first, so a failure never leaves texts or a message from an earlier call
    // behind.
    if (texts)
        texts->clear();
    if (message)
        message->clear();
    QImageReader reader(path);
    // QImageReader reports the size from the file's header without decoding pixels, so a too large
    // file is refused before memory is spent on it.
    const QSize size = reader.size();
    const QString notImage =
        QCoreApplication::translate("SQCodeDialog", "%1 is not an image that can be read").arg(path);
    if (!reader.canRead() || !size.isValid()) {
        if (message)
            *message = notImage;
        return QrFileNotImage;
    }
    if (!qrImageSizeAcceptable(size)) {
        if (message)
            *message = qrImageTooLargeMessage(size);
        return QrFileTooLarge;
    }
    const QImage image = reader.read();
    // The size is checked again on the decoded image, since it need not match the declared one.
    if (image.isNull() || !qrImageSizeAcceptable(image.size())) {
        if (message)
            *message = notImage;
        return QrFileNotImage;
    }
    const QStringList decoded = decodeQrImageCodes(image);
    if (decoded.isEmpty()) {
        if (message)
            *message = QCoreApplication::translate("SQCodeDialog", "There is no QR code in %1").arg(path);
        return QrFileNoCode;
    }
    if (texts)
        *texts = decoded;
    return QrFileOk;
}

int decodeQrFile(const QString& path, QString* text, QString* message)
{
    if (text)
        text->clear();
    QStringList texts;
    const int result = decodeQrFileCodes(path, &texts, message);
    if (result != QrFileOk)
        return result;
    // On success decodeQrFileCodes left *message empty, so the several-codes refusal is the only
    // message this function writes itself.
    if (texts.size() > 1) {
        if (message)
            *message = QCoreApplication::translate("SQCodeDialog", "%1 holds %2 QR codes: give one code at a time")
                           .arg(path)
                           .arg(texts.size());
        return QrFileSeveralCodes;
    }
    // texts is not empty here, because QrFileOk from decodeQrFileCodes comes only with at least
    // one decoded text.
    if (text)
        *text = texts.first();
    return QrFileOk;
}
