// How far a picture lies from a reference picture, channel by channel, and the tolerance every
// engine picture is held to (the golden-image tests and velkor-render --reference). Plain bytes:
// reading and writing image files is the caller's.
#pragma once

#include <cstdint>
#include <vector>

// llvmpipe is deterministic on one machine; across CPUs its rasteriser may round a few edge
// pixels differently. A handful of channels may differ strongly at silhouettes (max 96), but the
// picture as a whole must agree almost exactly (mean 0.5 of 255). Translucent parts and gas add
// no variance of their own: blending is exact in 8 bits.
constexpr int kPictureMaxDifference = 96;
constexpr double kPictureMeanDifference = 0.5;

struct ImageDifference {
    int maxDifference = 0;      // largest difference of any colour channel of any pixel, 0 to 255
    double meanDifference = 0;  // mean over the colour channels of all pixels
    long differingPixels = 0;   // pixels with any colour channel different
    // RGBA, top row first: grey where a pixel differs, eight times its largest channel difference
    // (so that small differences still show), black where it is the same.
    std::vector<uint8_t> mask;
};

// expected and actual: width x height RGBA pixels each, top row first. Alpha is not compared (the
// framebuffer is always opaque).
ImageDifference CompareImages(const uint8_t* expected, const uint8_t* actual, int width, int height);

// Within the tolerance above.
bool WithinPictureTolerance(const ImageDifference& d);
