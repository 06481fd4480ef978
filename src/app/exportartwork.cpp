// Draws the program's pictures at build time:
//
//     trebolux-artwork OUTPUT-DIRECTORY ICON-NAME
//
// writes OUTPUT-DIRECTORY/banner.rgb32 (the banner's pixels as they lie in
// memory, for the program to show without decoding), banner.png (the same,
// to look at), the window icon's pixels at the sizes the program shows
// (OUTPUT-DIRECTORY/icon-N.argb32, premultiplied ARGB), and the icon theme's files
// (OUTPUT-DIRECTORY/hicolor/scalable/apps/ICON-NAME.svg and
// OUTPUT-DIRECTORY/hicolor/NxN/apps/ICON-NAME.png), all from the figures in
// artwork.cpp. The banner's text needs the fonts: run it with a Qt platform
// (QT_QPA_PLATFORM=offscreen will do).
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>

#include "app/artwork.h"

namespace {

// An image's pixels as they lie in memory, for the program to show without
// decoding.
bool saveRaw(const QImage &image, const QString &path)
{
    QFile raw(path);
    if (raw.open(QIODevice::WriteOnly) &&
        raw.write(reinterpret_cast<const char *>(image.constBits()), image.sizeInBytes()) ==
            image.sizeInBytes())
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

bool save(const QImage &image, const QString &path)
{
    QDir().mkpath(QFileInfo(path).path());
    if (image.save(path))
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s OUTPUT-DIRECTORY ICON-NAME\n", argv[0]);
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    const QString name = QString::fromLocal8Bit(argv[2]);

    QImage banner(artwork::kBannerWidth, artwork::kBannerHeight, QImage::Format_RGB32);
    {
        QPainter p(&banner);
        artwork::paintBanner(p);
    }
    if (!save(banner, out.filePath(QStringLiteral("banner.png"))))
        return 1;
    if (!saveRaw(banner, out.filePath(QStringLiteral("banner.rgb32"))))
        return 1;

    for (int side : artwork::kWindowIconSizes) {
        const QString name = out.filePath(QStringLiteral("icon-%1.argb32").arg(side));
        if (!saveRaw(artwork::iconImage(side), name))
            return 1;
    }

    const QString svgPath = out.filePath(QStringLiteral("hicolor/scalable/apps/%1.svg").arg(name));
    QDir().mkpath(QFileInfo(svgPath).path());
    QFile svg(svgPath);
    if (!svg.open(QIODevice::WriteOnly) || svg.write(artwork::iconSvg().toUtf8()) < 0)
        return 1;
    for (int side : artwork::kThemeIconSizes) {
        const QString path =
            out.filePath(QStringLiteral("hicolor/%1x%1/apps/%2.png").arg(side).arg(name));
        if (!save(artwork::iconImage(side), path))
            return 1;
    }
    return 0;
}
