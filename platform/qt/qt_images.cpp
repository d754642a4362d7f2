// RGBA resource bitmaps into QImages.
#include "platform/qt/qt_images.h"

QImage ImageOf(const RgbaBitmap& bitmap)
{
    if (bitmap.width <= 0 || bitmap.height <= 0 ||
        bitmap.rgba.size() < static_cast<std::size_t>(bitmap.width) * bitmap.height * 4)
        return {};
    const QImage view(bitmap.rgba.data(), bitmap.width, bitmap.height, bitmap.width * 4, QImage::Format_RGBA8888);
    return view.copy();  // the view does not own the bytes
}
