// Build-time tool: renders each SVG to <outdir>/<name>.png at the given size and
// to <name>@2x.png at twice the size, so icons stay crisp on high-DPI screens.
// Usage: kivo_iconrender <outdir> <size> <file.svg>...

#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

// Returns false when the SVG cannot be parsed or the PNG cannot be written. The drawing is scaled
// to fill a transparent size-by-size square.
static bool renderOne(const QString& svgPath, const QString& pngPath, int size)
{
    QSvgRenderer renderer(svgPath);
    if (!renderer.isValid())
        return false;
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    // The painter must end before save so all drawing is finished on the image.
    painter.end();
    return image.save(pngPath, "PNG");
}

int main(int argc, char** argv)
{
    // The offscreen platform lets the tool run without a display. A value already set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 4) {
        std::fprintf(stderr, "usage: kivo_iconrender <outdir> <size> <file.svg>...\n");
        return 2;
    }
    const QString outDir = args.at(1);
    bool ok = false;
    const int size = args.at(2).toInt(&ok);
    // Accepts 8 to 1024. For example, size 32 writes a 32x32 image and a 64x64 @2x image.
    if (!ok || size < 8 || size > 1024) {
        std::fprintf(stderr, "kivo_iconrender: bad size\n");
        return 2;
    }
    for (int i = 3; i < args.size(); ++i) {
        const QString base = outDir + QLatin1Char('/') + QFileInfo(args.at(i)).completeBaseName();
        // The first failing file stops the run with exit code 1, leaving earlier outputs in place.
        if (!renderOne(args.at(i), base + QStringLiteral(".png"), size) ||
            !renderOne(args.at(i), base + QStringLiteral("@2x.png"), size * 2)) {
            std::fprintf(stderr, "kivo_iconrender: cannot render %s\n", qPrintable(args.at(i)));
            return 1;
        }
    }
    return 0;
}
