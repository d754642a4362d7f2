// Palette images as the program's bitmaps and icons hold them, and their conversion to RGBA.
// Toolkit-free: the Qt backend turns the RGBA pixels into QImages and QIcons.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/resource_types.h"

namespace res {

// A pixel that shows what lies behind it (the outside of an icon).
constexpr std::uint8_t kTransparentIndex = 0xFF;

// Pixels are indices into the standard palette, row by row from the top, or kTransparentIndex.
struct IndexedImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    std::uint8_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// An image or the reason there is none.
struct ImageResult {
    IndexedImage image;
    std::string error;  // empty on success

    bool ok() const { return error.empty(); }
};

// Transparent pixels become (0, 0, 0, 0), all others have alpha 255.
RgbaBitmap ToRgba(const IndexedImage& image);

}  // namespace res
