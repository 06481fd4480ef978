#include "app/artwork.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace artwork {

namespace {

// The icon on a square of 32 units: a tile, three leaves round a centre, a
// stem, and a bolt across them. Both the painter and the SVG writer below
// draw from these figures.
const QColor kDeepBlue(0x0F, 0x21, 0x42);
const QColor kBlue(0x1D, 0x3B, 0x6E);
const QColor kLeaf(0x3F, 0xA3, 0x4D);
const QColor kLeafDark(0x1E, 0x6B, 0x2A);
const QColor kBolt(0xFF, 0xD2, 0x3F);
const QColor kBoltEdge(0x8A, 0x5A, 0x00);

constexpr QRectF kTile(0.5, 0.5, 31, 31);
constexpr double kTileRadius = 6;
constexpr QPointF kLeavesCentre(16, 15);
constexpr double kLeafDistance = 6.2;
constexpr double kLeafRadius = 6.3;
constexpr double kLeafEdge = 0.8;
constexpr QPointF kStemFrom(16, 19);
constexpr QPointF kStemTo(21, 29);
constexpr double kStemWidth = 2.2;
constexpr QPointF kBoltShape[] = {{19.5, 2},  {9, 18},    {15, 18}, {12, 30},
                                  {23.5, 13}, {17.5, 13}, {21.5, 2}};
constexpr double kBoltEdgeWidth = 0.9;

QPointF leaf(int i)
{
    const double angle = (-90.0 + 120.0 * i) * M_PI / 180.0;
    return kLeavesCentre +
           QPointF(kLeafDistance * std::cos(angle), kLeafDistance * std::sin(angle));
}

QString number(double value) { return QString::number(value, 'g', 6); }

} // namespace

void paintIcon(QPainter &p, int side)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(side / 32.0, side / 32.0);

    QLinearGradient tile(0, 0, 0, 32);
    tile.setColorAt(0, kBlue);
    tile.setColorAt(1, kDeepBlue);
    p.setPen(Qt::NoPen);
    p.setBrush(tile);
    p.drawRoundedRect(kTile, kTileRadius, kTileRadius);

    p.setPen(QPen(kLeafDark, kLeafEdge));
    p.setBrush(kLeaf);
    for (int i = 0; i < 3; ++i)
        p.drawEllipse(leaf(i), kLeafRadius, kLeafRadius);
    p.setPen(QPen(kLeafDark, kStemWidth, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(kStemFrom, kStemTo);

    p.setPen(QPen(kBoltEdge, kBoltEdgeWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(kBolt);
    p.drawPolygon(kBoltShape, int(std::size(kBoltShape)));
    p.restore();
}

QString iconSvg()
{
    QString svg =
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                       "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"32\" height=\"32\" "
                       "viewBox=\"0 0 32 32\">\n"
                       "  <defs>\n"
                       "    <linearGradient id=\"tile\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"32\" "
                       "gradientUnits=\"userSpaceOnUse\">\n"
                       "      <stop offset=\"0\" stop-color=\"%1\"/>\n"
                       "      <stop offset=\"1\" stop-color=\"%2\"/>\n"
                       "    </linearGradient>\n"
                       "  </defs>\n")
            .arg(kBlue.name(), kDeepBlue.name());
    svg += QStringLiteral("  <rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" rx=\"%5\" "
                          "fill=\"url(#tile)\"/>\n")
               .arg(number(kTile.x()), number(kTile.y()), number(kTile.width()),
                    number(kTile.height()), number(kTileRadius));
    for (int i = 0; i < 3; ++i) {
        svg += QStringLiteral("  <circle cx=\"%1\" cy=\"%2\" r=\"%3\" fill=\"%4\" stroke=\"%5\" "
                              "stroke-width=\"%6\"/>\n")
                   .arg(number(leaf(i).x()), number(leaf(i).y()), number(kLeafRadius), kLeaf.name(),
                        kLeafDark.name(), number(kLeafEdge));
    }
    svg += QStringLiteral("  <line x1=\"%1\" y1=\"%2\" x2=\"%3\" y2=\"%4\" stroke=\"%5\" "
                          "stroke-width=\"%6\" stroke-linecap=\"round\"/>\n")
               .arg(number(kStemFrom.x()), number(kStemFrom.y()), number(kStemTo.x()),
                    number(kStemTo.y()), kLeafDark.name(), number(kStemWidth));
    QStringList points;
    for (const QPointF &point : kBoltShape)
        points << number(point.x()) + u',' + number(point.y());
    svg += QStringLiteral("  <polygon points=\"%1\" fill=\"%2\" stroke=\"%3\" stroke-width=\"%4\" "
                          "stroke-linejoin=\"round\"/>\n")
               .arg(points.join(u' '), kBolt.name(), kBoltEdge.name(), number(kBoltEdgeWidth));
    svg += QStringLiteral("</svg>\n");
    return svg;
}

QImage iconImage(int side)
{
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    paintIcon(p, side);
    return image;
}

void paintBanner(QPainter &p)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    QLinearGradient sky(0, 0, 0, kBannerHeight);
    sky.setColorAt(0, QColor(0x12, 0x30, 0x5A));
    sky.setColorAt(1, QColor(0x1F, 0x5F, 0x8B));
    p.fillRect(QRect(0, 0, kBannerWidth, kBannerHeight), sky);

    // An alternating-current wave across the picture.
    QPainterPath wave;
    for (int x = 0; x <= kBannerWidth; x += 3) {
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
    p.restore();
}

} // namespace artwork
