// Resource bitmaps as Qt images. Pure conversion, no widgets.
#pragma once

#include <QImage>

#include "platform/resource_types.h"

// A deep copy in QImage::Format_RGBA8888 (straight alpha); a null image when the bitmap is empty
// or its pixels do not fill it.
QImage ImageOf(const RgbaBitmap& bitmap);
