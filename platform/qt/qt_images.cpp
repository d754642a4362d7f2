// RGBA resource bitmaps into QImages; the etched look of disabled pictures; pictures enlarged by
// whole pixels for scaled screens.
#include "platform/qt/qt_images.h"

#include <cmath>

namespace {
// Bounds the loop in ScaledIconOf: a 16-pixel picture yields pixmaps of 16, 32, 48 and 64 pixels.
constexpr int kLargestIconScale = 4;

QImage Repeated(const QImage& picture, int times)
{
    return times == 1 ? picture : picture.scaled(picture.size() * times, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}
}  // namespace

QImage ImageOf(const RgbaBitmap& bitmap)
{
    // The cast comes first so that the byte count is computed in size_t and not in int; surplus
    // bytes are accepted and ignored.
    if (bitmap.width <= 0 || bitmap.height <= 0 ||
        bitmap.rgba.size() < static_cast<std::size_t>(bitmap.width) * bitmap.height * 4)
        return {};
    const QImage view(bitmap.rgba.data(), bitmap.width, bitmap.height, bitmap.width * 4, QImage::Format_RGBA8888);
    return view.copy();  // the view does not own the bytes
}

QImage DisabledImageOf(const QImage& picture)
{
    const QImage in = picture.convertToFormat(QImage::Format_RGBA8888);
    QImage out(in.size(), QImage::Format_RGBA8888);
    out.fill(Qt::transparent);
    const QRgb shadow = qRgb(128, 128, 128), edge = qRgb(255, 255, 255);
    // The bounds test lets the loop ask for x - 1 or y - 1 at the top and left borders; any alpha
    // above zero counts as shape.
    const auto shape = [&in](int x, int y) {
        return x >= 0 && y >= 0 && x < in.width() && y < in.height() && qAlpha(in.pixel(x, y)) != 0;
    };
    for (int y = 0; y < in.height(); ++y)
        for (int x = 0; x < in.width(); ++x) {
            // Shape wins over edge, and tests read `in`, never `out`, so an edge pixel casts no
            // further edge. A lone opaque pixel at (2, 2) gives shadow there and edge at (3, 3);
            // an edge beyond the last row or column is lost.
            if (shape(x, y))
                out.setPixel(x, y, shadow);
            else if (shape(x - 1, y - 1))
                out.setPixel(x, y, edge);
        }
    return out;
}

QPixmap ScreenPixmapOf(const QImage& picture, qreal ratio)
{
    if (picture.isNull() || ratio <= 0)
        return QPixmap::fromImage(picture);
    // The small subtraction keeps a ratio like 2.0000001 at 2 instead of 3. At 1.5, 16 pixels are
    // repeated to 32, then smoothed down to 24.
    const int whole = static_cast<int>(std::ceil(ratio - 1e-6));
    QImage image = Repeated(picture, whole);
    if (whole != ratio) {
        const QSize device(static_cast<int>(std::lround(picture.width() * ratio)),
                           static_cast<int>(std::lround(picture.height() * ratio)));
        image = image.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    QPixmap pixmap = QPixmap::fromImage(image);
    // Makes those 24 device pixels occupy 16 window units again.
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

QIcon ScaledIconOf(const QImage& picture, const QImage& disabled)
{
    QIcon icon;
    for (int scale = 1; scale <= kLargestIconScale; ++scale) {
        QPixmap normal = QPixmap::fromImage(Repeated(picture, scale));
        normal.setDevicePixelRatio(scale);
        icon.addPixmap(normal, QIcon::Normal);
        if (!disabled.isNull()) {
            QPixmap greyed = QPixmap::fromImage(Repeated(disabled, scale));
            greyed.setDevicePixelRatio(scale);
            icon.addPixmap(greyed, QIcon::Disabled);
        }
    }
    return icon;
}
