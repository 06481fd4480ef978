#pragma once

#include <QIcon>
#include <QPixmap>

// The program's pictures as drawn at build time, decoded once.
namespace pictures {

// The icon of every window.
QIcon windowIcon();

// The main menu's banner, 421 x 193.
QPixmap banner();

} // namespace pictures
