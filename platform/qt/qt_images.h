// Resource bitmaps as Qt images, a toolbar picture's disabled look, and pictures for scaled
// screens. Pure conversion, no widgets.
#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>

#include "platform/resource_types.h"

// A deep copy in QImage::Format_RGBA8888 (straight alpha); a null image when the bitmap is empty
// or its pixels do not fill it.
QImage ImageOf(const RgbaBitmap& bitmap);

// A picture as a disabled button shows it: its shape etched into the face, dark grey with a white
// edge one pixel below and to the right, every colour gone. Transparent elsewhere; same size.
QImage DisabledImageOf(const QImage& picture);

// The picture for a screen of `ratio` device pixels per pixel, of its size in the window's units.
// At a whole ratio its pixels are repeated (no new colour, every edge sharp). At a fractional one
// it is repeated to the whole ratio above, then scaled down smoothly: an edge blends over one
// device pixel at most, where pixels repeated unevenly would be one or two wide at random and a
// smooth scale of the picture itself blurs every edge over several.
QPixmap ScreenPixmapOf(const QImage& picture, qreal ratio);

// An icon of the picture (and its disabled look, if not null) at the whole scales 1 to 4, pixels
// repeated: a screen of a whole ratio gets its own, any other the next larger, scaled down.
QIcon ScaledIconOf(const QImage& picture, const QImage& disabled);
