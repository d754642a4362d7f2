// The comparison behind the golden images and velkor-render --reference: the largest and mean
// channel difference, the count of differing pixels, the mask, and the tolerance's edges.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "tools/render/output/image_difference.h"

namespace {
constexpr int kWidth = 10;
constexpr int kHeight = 10;

// A grey picture, every pixel (100, 100, 100, 255).
std::vector<uint8_t> Grey()
{
    std::vector<uint8_t> rgba(kWidth * kHeight * 4, 100);
    for (size_t i = 3; i < rgba.size(); i += 4)
        rgba[i] = 255;
    return rgba;
}
}  // namespace

TEST(ImageDifference, MeasuresAndJudgesAtTheToleranceEdges)
{
    const struct {
        const char* name;
        int pixels;  // how many pixels, from the first, get `delta` added to their green
        int delta;
        int alpha;  // the alpha every actual pixel gets
        int max;
        double mean;
        bool within;
    } cases[] = {
        {"identical", 0, 0, 255, 0, 0.0, true},
        {"alpha alone differs", 0, 0, 0, 0, 0.0, true},
        {"one channel at the largest allowed difference", 1, 96, 255, 96, 96.0 / 300, true},
        {"one channel beyond it", 1, 97, 255, 97, 97.0 / 300, false},
        // 150 units over 300 channels: a mean of exactly 0.5 is allowed, one unit more is not.
        {"mean at the bound", 3, 50, 255, 50, 0.5, true},
        {"mean just beyond it", 3, 51, 255, 51, 153.0 / 300, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<uint8_t> expected = Grey();
        std::vector<uint8_t> actual = Grey();
        for (int p = 0; p < c.pixels; ++p)
            actual[p * 4 + 1] = static_cast<uint8_t>(100 + c.delta);
        for (size_t i = 3; i < actual.size(); i += 4)
            actual[i] = static_cast<uint8_t>(c.alpha);
        const ImageDifference d = CompareImages(expected.data(), actual.data(), kWidth, kHeight);
        EXPECT_EQ(d.maxDifference, c.max);
        EXPECT_DOUBLE_EQ(d.meanDifference, c.mean);
        EXPECT_EQ(d.differingPixels, c.pixels);
        EXPECT_EQ(WithinPictureTolerance(d), c.within);
        // The mask: eight times the pixel's largest difference in grey (at most white), opaque.
        ASSERT_EQ(d.mask.size(), expected.size());
        for (int p = 0; p < kWidth * kHeight; ++p) {
            const int shade = p < c.pixels ? std::min(255, c.delta * 8) : 0;
            EXPECT_EQ(d.mask[p * 4], shade) << "pixel " << p;
            EXPECT_EQ(d.mask[p * 4 + 1], shade) << "pixel " << p;
            EXPECT_EQ(d.mask[p * 4 + 2], shade) << "pixel " << p;
            EXPECT_EQ(d.mask[p * 4 + 3], 255) << "pixel " << p;
        }
    }
}
