// Conversion of palette images to RGBA for the toolkit side. A pixel outside the palette (the
// transparent index) becomes fully transparent black.
#include "app/res/image.h"

#include "app/res/palette.h"

namespace res {

RgbaBitmap ToRgba(const IndexedImage& image)
{
    RgbaBitmap out;
    out.width = image.width;
    out.height = image.height;
    out.rgba.reserve(image.pixels.size() * 4);
    for (std::uint8_t p : image.pixels) {
        if (p >= kStandardPalette.size()) {
            out.rgba.insert(out.rgba.end(), {0, 0, 0, 0});
            continue;
        }
        const Rgb c = kStandardPalette[p];
        out.rgba.insert(out.rgba.end(), {c.r, c.g, c.b, 255});
    }
    return out;
}

}  // namespace res
