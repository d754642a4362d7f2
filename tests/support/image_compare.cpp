// Golden-image comparison: QImage's PNG codec around the comparison velkor-render --reference
// uses too.
#include "tests/support/image_compare.h"

#include <QFileInfo>
#include <QImage>

#include "tools/render/image_difference.h"

#ifndef VELKOR_GOLDEN_DIR
#error "VELKOR_GOLDEN_DIR must name tests/golden"
#endif

bool WriteRgbaPng(const std::vector<uint8_t>& rgba, int width, int height, const std::string& path)
{
    const QImage image(rgba.data(), width, height, width * 4, QImage::Format_RGBA8888);
    return image.save(QString::fromStdString(path), "PNG");
}

ImageComparison CompareWithGolden(const std::vector<uint8_t>& rgba, int width, int height, const std::string& name)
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

    const ImageDifference d = CompareImages(expected.constBits(), rgba.data(), width, height);
    result.maxDifference = d.maxDifference;
    result.meanDifference = d.meanDifference;
    result.passed = WithinPictureTolerance(d);
    if (!result.passed) {
        WriteRgbaPng(rgba, width, height, actualPath);
        WriteRgbaPng(d.mask, width, height, diffPath);
        result.message = "differs from " + golden + " (max " + std::to_string(result.maxDifference) + ", mean " +
                         std::to_string(result.meanDifference) + "); wrote " + actualPath + " and " + diffPath;
    }
    return result;
}
