// Golden-image comparison on QImage's PNG codec. The difference mask is white where a channel
// differs by more than the mean threshold's rounding, scaled so small differences still show.
#include "tests/support/image_compare.h"

#include <QFileInfo>
#include <QImage>

#include <algorithm>
#include <cstdlib>

#ifndef VELKOR_GOLDEN_DIR
#error "VELKOR_GOLDEN_DIR must name tests/golden"
#endif

bool WriteRgbaPng(const std::vector<uint8_t>& rgba, int width, int height, const std::string& path)
{
    const QImage image(rgba.data(), width, height, width * 4, QImage::Format_RGBA8888);
    return image.save(QString::fromStdString(path), "PNG");
}

ImageComparison CompareWithGolden(const std::vector<uint8_t>& rgba, int width, int height, const std::string& name,
                                  int maxThreshold, double meanThreshold)
{
    ImageComparison result;
    const std::string golden = std::string(VELKOR_GOLDEN_DIR) + "/" + name;
    const std::string stem = golden.substr(0, golden.size() - (name.size() > 4 ? 4 : 0));
    const std::string actualPath = stem + ".actual.png";
    const std::string diffPath = stem + ".diff.png";

    QImage expected;
    if (!QFileInfo::exists(QString::fromStdString(golden)) || !expected.load(QString::fromStdString(golden))) {
        WriteRgbaPng(rgba, width, height, golden);
        result.message = "no golden image " + golden + ": wrote this rendering there; look at it and commit it";
        return result;
    }
    expected = expected.convertToFormat(QImage::Format_RGBA8888);
    if (expected.width() != width || expected.height() != height) {
        WriteRgbaPng(rgba, width, height, actualPath);
        result.message = "size differs from " + golden + "; rendering written to " + actualPath;
        return result;
    }

    QImage mask(width, height, QImage::Format_RGBA8888);
    long long sum = 0;
    for (int y = 0; y < height; ++y) {
        const uint8_t* want = expected.constScanLine(y);
        const uint8_t* got = rgba.data() + static_cast<size_t>(y) * width * 4;
        uint8_t* m = mask.scanLine(y);
        for (int x = 0; x < width * 4; x += 4) {
            int pixelMax = 0;
            for (int c = 0; c < 3; ++c) {  // alpha is always opaque in the framebuffer
                const int d = std::abs(int(want[x + c]) - int(got[x + c]));
                pixelMax = std::max(pixelMax, d);
                sum += d;
            }
            result.maxDifference = std::max(result.maxDifference, pixelMax);
            const uint8_t shade = static_cast<uint8_t>(std::min(255, pixelMax * 8));
            m[x] = m[x + 1] = m[x + 2] = shade;
            m[x + 3] = 255;
        }
    }
    result.meanDifference = static_cast<double>(sum) / (static_cast<double>(width) * height * 3);
    result.passed = result.maxDifference <= maxThreshold && result.meanDifference <= meanThreshold;
    if (!result.passed) {
        WriteRgbaPng(rgba, width, height, actualPath);
        mask.save(QString::fromStdString(diffPath), "PNG");
        result.message = "differs from " + golden + " (max " + std::to_string(result.maxDifference) + ", mean " +
                         std::to_string(result.meanDifference) + "); wrote " + actualPath + " and " + diffPath;
    }
    return result;
}
