#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>

class QPainter;

// The program's own pictures, drawn in code: the window icon (a three-leaf
// clover crossed by a lightning bolt) and the main menu's banner.
namespace artwork {

// Paints the icon into a square of the given side at the painter's origin.
void paintIcon(QPainter &painter, int side);

// The same icon as SVG text, for the desktop's icon theme, and as an image.
QString iconSvg();
QImage iconImage(int side);

QIcon windowIcon();

// The banner of the main menu, 421 x 193, drawn once.
QPixmap banner();

} // namespace artwork
