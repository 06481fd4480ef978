#include "app/artwork.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace artwork {

namespace {

const QColor kDeepBlue(0x0F, 0x21, 0x42);
const QColor kBlue(0x1D, 0x3B, 0x6E);
const QColor kLeaf(0x3F, 0xA3, 0x4D);
const QColor kLeafDark(0x1E, 0x6B, 0x2A);
const QColor kBolt(0xFF, 0xD2, 0x3F);
const QColor kBoltEdge(0x8A, 0x5A, 0x00);

} // namespace

void paintIcon(QPainter &p, int side)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(side / 32.0, side / 32.0);

    // Tile.
    QLinearGradient tile(0, 0, 0, 32);
    tile.setColorAt(0, kBlue);
    tile.setColorAt(1, kDeepBlue);
    p.setPen(Qt::NoPen);
    p.setBrush(tile);
    p.drawRoundedRect(QRectF(0.5, 0.5, 31, 31), 6, 6);

    // Three leaves around the centre, and the stem.
    p.setPen(QPen(kLeafDark, 0.8));
    p.setBrush(kLeaf);
    const QPointF centre(16, 15);
    for (int i = 0; i < 3; ++i) {
        const double angle = (-90.0 + 120.0 * i) * M_PI / 180.0;
        const QPointF leaf = centre + QPointF(6.2 * std::cos(angle), 6.2 * std::sin(angle));
        p.drawEllipse(leaf, 6.3, 6.3);
    }
    p.setPen(QPen(kLeafDark, 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(16, 19), QPointF(21, 29));

    // The bolt across it.
    const QPointF bolt[] = {{19.5, 2},  {9, 18},    {15, 18}, {12, 30},
                            {23.5, 13}, {17.5, 13}, {21.5, 2}};
    p.setPen(QPen(kBoltEdge, 0.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(kBolt);
    p.drawPolygon(bolt, 7);
    p.restore();
}

QIcon windowIcon()
{
    QIcon icon;
    for (int side : {16, 24, 32, 48, 64}) {
        QPixmap pixmap(side, side);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        paintIcon(p, side);
        p.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

QPixmap banner()
{
    static const QPixmap picture = [] {
        QPixmap pixmap(421, 193);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);

        QLinearGradient sky(0, 0, 0, 193);
        sky.setColorAt(0, QColor(0x12, 0x30, 0x5A));
        sky.setColorAt(1, QColor(0x1F, 0x5F, 0x8B));
        p.fillRect(pixmap.rect(), sky);

        // An alternating-current wave across the picture.
        QPainterPath wave;
        for (int x = 0; x <= 421; x += 3) {
            const QPointF point(x, 160 + 14 * std::sin(x * 2 * M_PI / 140.0));
            if (x == 0)
                wave.moveTo(point);
            else
                wave.lineTo(point);
        }
        p.setPen(QPen(QColor(0x7F, 0xD4, 0xFF, 110), 2));
        p.setBrush(Qt::NoBrush);
        p.drawPath(wave);

        QRadialGradient glow(86, 92, 80);
        glow.setColorAt(0, QColor(0xFF, 0xFF, 0xFF, 60));
        glow.setColorAt(1, QColor(0xFF, 0xFF, 0xFF, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(glow);
        p.drawEllipse(QPointF(86, 92), 80, 80);

        p.translate(24, 24);
        paintIcon(p, 128);
        p.translate(-24, -24);

        QFont title(QStringLiteral("Liberation Serif"));
        title.setPixelSize(54);
        title.setBold(true);
        title.setItalic(true);
        p.setFont(title);
        p.setPen(Qt::white);
        p.drawText(QPointF(168, 92), QStringLiteral("Trebolux"));

        QFont subtitle(QStringLiteral("Liberation Sans"));
        subtitle.setPixelSize(17);
        subtitle.setBold(true);
        p.setFont(subtitle);
        p.setPen(kBolt);
        p.drawText(QPointF(170, 122), QStringLiteral("Tablas y cálculos eléctricos"));

        subtitle.setBold(false);
        subtitle.setPixelSize(14);
        p.setFont(subtitle);
        p.setPen(QColor(0xDD, 0xE8, 0xF2));
        p.drawText(QPointF(170, 143), QStringLiteral("para instalaciones de baja tensión"));
        return pixmap;
    }();
    return picture;
}

} // namespace artwork
