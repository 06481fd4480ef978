#include "app/pictures.h"

namespace pictures {

QIcon windowIcon()
{
    static const QIcon icon = [] {
        QIcon drawn;
        for (int side : {16, 24, 32, 48, 64})
            drawn.addPixmap(QPixmap(QStringLiteral(":/trebolux/icon-%1.png").arg(side), "PNG"));
        return drawn;
    }();
    return icon;
}

QPixmap banner()
{
    // Naming the format spares loading every image plugin to guess it.
    static const QPixmap picture(QStringLiteral(":/trebolux/banner.png"), "PNG");
    return picture;
}

} // namespace pictures
