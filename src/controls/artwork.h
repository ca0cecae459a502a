#pragma once
// The product's own artwork, drawn in code: the logo used by the start screen, the about
// box and the window icon.
#include <QPixmap>

namespace Artwork {
// The logo at the given size: a page with a coloured tag bracket.
QPixmap logo(int size);
// A banner with the product name, for the start screen and the about box.
QPixmap banner(int width, int height);
}
