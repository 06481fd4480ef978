#include "app/pictures.h"

#include <QImage>
#include <QResource>

#include "app/artwork.h"

namespace pictures {

QIcon windowIcon()
{
    static const QIcon icon = [] {
        // Each size's pixels lie in the program's image as it draws them:
        // nothing is decoded.
        QIcon drawn;
        for (int side : artwork::kWindowIconSizes) {
            const QResource pixels(QStringLiteral(":/trebolux/icon-%1.argb32").arg(side));
            Q_ASSERT(pixels.compressionAlgorithm() == QResource::NoCompression);
            const QImage image(pixels.data(), side, side, side * 4,
                               QImage::Format_ARGB32_Premultiplied);
            drawn.addPixmap(QPixmap::fromImage(image, Qt::NoFormatConversion));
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
