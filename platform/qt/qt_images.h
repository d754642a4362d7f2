// Resource bitmaps as Qt images, and a toolbar picture's disabled look. Pure conversion, no
// widgets.
#pragma once

#include <QImage>

#include "platform/resource_types.h"

// A deep copy in QImage::Format_RGBA8888 (straight alpha); a null image when the bitmap is empty
// or its pixels do not fill it.
QImage ImageOf(const RgbaBitmap& bitmap);

// A picture as a disabled button shows it: its shape etched into the face, dark grey with a white
// edge one pixel below and to the right, every colour gone. Transparent elsewhere; same size.
QImage DisabledImageOf(const QImage& picture);
