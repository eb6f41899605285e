#pragma once
// QR codes from images: the colour-whitening step, decoding, and images that
// arrive as dropped files.

#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

// Largest image we decode: a screen's worth of pixels.
constexpr qint64 kMaxQrImagePixels = 4096LL * 4096LL;
constexpr int kMaxQrImageSide = 16384;

bool qrImageSizeAcceptable(const QSize& size);

// The text that refuses an image of this size.
QString qrImageTooLargeMessage(const QSize& size);

// The image as 24-bit RGB with strongly coloured pixels turned towards white,
// so coloured QR codes keep their dark modules only.
QImage whitenColours(const QImage& image);

// Text of the QR code in the image (trimmed, anything before the first "SQ:"
// removed), or empty text: null image, image too large, no QR code. With
// several codes in the image, the first found.
QString decodeQrImage(const QImage& image);

// The texts of every QR code in the image, as decodeQrImage() gives one; each
// text once. Empty for a null or too large image or one without a code.
QStringList decodeQrImageCodes(const QImage& image);

// The local path of a dropped "file:" URL; empty when the text is not one.
QString localPathFromDrop(const QString& text);

enum QrFileResult {
    QrFileOk = 0,
    QrFileNotImage = 1, // unreadable or not an image
    QrFileTooLarge = 2,
    QrFileNoCode = 3,
    QrFileSeveralCodes = 4, // only from decodeQrFile(): the caller wants exactly one
};

// Reads the image file after checking its declared size, and decodes every
// code in it (QrFileOk with at least one text). *message receives a text to
// show for every result but QrFileOk.
[[nodiscard]] int decodeQrFileCodes(const QString& path, QStringList* texts, QString* message = nullptr);

// As decodeQrFileCodes() for a caller that takes one code: an image holding
// several is refused with QrFileSeveralCodes and a message naming the count.
[[nodiscard]] int decodeQrFile(const QString& path, QString* text, QString* message = nullptr);

// "There is no QR code in this image".
QString qrImageNoCodeMessage();
