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
    return at > 0 ? text.mid(at) : text;
}

} // namespace

bool qrImageSizeAcceptable(const QSize& size)
{
    if (!size.isValid() || size.isEmpty())
        return false;
    if (size.width() > kMaxQrImageSide || size.height() > kMaxQrImageSide)
        return false;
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

QString decodeQrImage(const QImage& image)
{
    if (image.isNull() || !qrImageSizeAcceptable(image.size()))
        return QString();
    const QImage rgb = whitenColours(image);
    ZXing::DecodeHints hints;
    hints.setFormats(ZXing::BarcodeFormat::QRCode);
    hints.setTryHarder(true);
    const ZXing::ImageView view(rgb.constBits(), rgb.width(), rgb.height(), ZXing::ImageFormat::RGB,
                                static_cast<int>(rgb.bytesPerLine()));
    const ZXing::Result result = ZXing::ReadBarcode(view, hints);
    if (!result.isValid())
        return QString();
    return dropBeforeMarker(QString::fromStdString(result.text()).trimmed());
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

int decodeQrFile(const QString& path, QString* text, QString* message)
{
    if (text)
        text->clear();
    if (message)
        message->clear();
    QImageReader reader(path);
    const QSize size = reader.size();
    if (!reader.canRead() || !size.isValid())
        return QrFileNotImage;
    if (!qrImageSizeAcceptable(size)) {
        if (message)
            *message = qrImageTooLargeMessage(size);
        return QrFileTooLarge;
    }
    const QImage image = reader.read();
    if (image.isNull() || !qrImageSizeAcceptable(image.size()))
        return QrFileNotImage;
    const QString decoded = decodeQrImage(image);
    if (decoded.isEmpty())
        return QrFileNoCode;
    if (text)
        *text = decoded;
    return QrFileOk;
}
