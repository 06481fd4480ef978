#pragma once

#include <QImage>
#include <QString>

class QPainter;

// The program's own pictures, drawn in code: the window icon (a three-leaf
// clover crossed by a lightning bolt) and the main menu's banner. They are
// drawn at build time (exportartwork.cpp); the program shows those drawings
// (pictures.h) instead of drawing them again at every start.
namespace artwork {

// The sides the window icon is drawn at for the program, and those of the
// desktop's icon theme; the build states both.
inline constexpr int kWindowIconSizes[] = {TREBOLUX_WINDOW_ICON_SIZES};
inline constexpr int kThemeIconSizes[] = {TREBOLUX_THEME_ICON_SIZES};

// Paints the icon into a square of the given side at the painter's origin.
void paintIcon(QPainter &painter, int side);

// The same icon as SVG text, for the desktop's icon theme, and as an image.
QString iconSvg();
QImage iconImage(int side);

// The banner of the main menu, 421 x 193.
constexpr int kBannerWidth = 421;
constexpr int kBannerHeight = 193;
void paintBanner(QPainter &painter);

} // namespace artwork
