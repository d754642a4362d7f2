// The channel-by-channel comparison behind the golden images and velkor-render --reference.
#include "tools/render/output/image_difference.h"

#include <algorithm>
#include <cstdlib>

ImageDifference CompareImages(const uint8_t* expected, const uint8_t* actual, int width, int height)
{
    ImageDifference d;
    // Widened before multiplying, so a large picture's byte count does not overflow int.
    const size_t bytes = static_cast<size_t>(width) * height * 4;
    d.mask.resize(bytes);
    long long sum = 0;
    for (size_t i = 0; i < bytes; i += 4) {
        int pixelMax = 0;
        for (size_t c = 0; c < 3; ++c) {
            const int diff = std::abs(int(expected[i + c]) - int(actual[i + c]));
            pixelMax = std::max(pixelMax, diff);
            sum += diff;
        }
        d.maxDifference = std::max(d.maxDifference, pixelMax);
        d.differingPixels += pixelMax > 0 ? 1 : 0;
        // Saturates from a difference of 32: 31 gives 248, 32 would give 256 and is held at 255.
        const uint8_t shade = static_cast<uint8_t>(std::min(255, pixelMax * 8));
        d.mask[i] = d.mask[i + 1] = d.mask[i + 2] = shade;
        d.mask[i + 3] = 255;
    }
    // An empty picture keeps the mean of 0 instead of dividing by zero.
    if (bytes > 0)
        d.meanDifference = static_cast<double>(sum) / (static_cast<double>(width) * height * 3);
    return d;
}

bool WithinPictureTolerance(const ImageDifference& d)
{
    // Both limits are inclusive and both must hold: a single channel off by 97 fails however small
    // the mean.
    return d.maxDifference <= kPictureMaxDifference && d.meanDifference <= kPictureMeanDifference;
}
