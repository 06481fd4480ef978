#include "app/pictures.h"

#include <QImage>
#include <QImageReader>
#include <QResource>

#include "app/artwork.h"

namespace pictures {

QIcon windowIcon()
{
    static const QIcon icon = [] {
        QIcon drawn;
        for (int side : artwork::kWindowIconSizes) {
            // The format named and no guessing: no image plugin is loaded.
            QImageReader reader(QStringLiteral(":/trebolux/icon-%1.png").arg(side), "PNG");
            reader.setAutoDetectImageFormat(false);
            drawn.addPixmap(QPixmap::fromImage(reader.read()));
        }
        return drawn;
    }();
    return icon;
}

QPixmap banner()
{
    // The pixels lie in the program's image as the screen takes them: the
    // picture is shown from there, with nothing decoded or copied.
    static const QPixmap picture = [] {
        const QResource pixels(QStringLiteral(":/trebolux/banner.rgb32"));
        Q_ASSERT(pixels.compressionAlgorithm() == QResource::NoCompression);
        const QImage image(pixels.data(), artwork::kBannerWidth, artwork::kBannerHeight,
                           artwork::kBannerWidth * 4, QImage::Format_RGB32);
        return QPixmap::fromImage(image, Qt::NoFormatConversion);
    }();
    return picture;
}

} // namespace pictures
