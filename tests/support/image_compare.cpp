// Golden-image comparison: QImage's PNG codec around the comparison velkor-render --reference
// uses too.
#include "tests/support/image_compare.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>

#include "tools/render/output/image_difference.h"

#ifndef VELKOR_GOLDEN_DIR
#error "VELKOR_GOLDEN_DIR must name tests/golden"
#endif
#ifndef VELKOR_GOLDEN_OUTPUT_DIR
#error "VELKOR_GOLDEN_OUTPUT_DIR must name the build tree's folder for renderings that failed"
#endif

// Checks a rendering against a stored PNG and leaves pictures behind when the two do not agree.
// CompareWithGolden loads the golden, rules out a missing file and then a size mismatch, and only
// then measures the pixels. Each of those three failures goes through WriteOutput, whose sentence
// about the file becomes part of the message.
bool WriteRgbaPng(const std::vector<uint8_t>& rgba, int width, int height, const std::string& path)
{
    // QImage wraps this buffer without copying it, so rgba must hold width * height * 4 bytes and
    // outlive the image. The explicit stride says that rows have no padding.
    const QImage image(rgba.data(), width, height, width * 4, QImage::Format_RGBA8888);
    return image.save(QString::fromStdString(path), "PNG");
}

namespace {
// Writes a picture of a failed comparison into the build tree (never beside the goldens: the
// checkout may be read-only, and two builds testing at once would overwrite each other's) and
// says where, or why not.
std::string WriteOutput(const std::vector<uint8_t>& rgba, int width, int height, const std::string& name)
{
    const std::string path = std::string(VELKOR_GOLDEN_OUTPUT_DIR) + "/" + name;
    if (!QDir().mkpath(QStringLiteral(VELKOR_GOLDEN_OUTPUT_DIR)) || !WriteRgbaPng(rgba, width, height, path))
        return "could not write " + path;
    return "wrote " + path;
}
}  // namespace

ImageComparison CompareWithGolden(const std::vector<uint8_t>& rgba, int width, int height, const std::string& name)
{
    ImageComparison result;
    const std::string golden = std::string(VELKOR_GOLDEN_DIR) + "/" + name;
    // Drops a four-character extension: "scene_default.png" gives "scene_default", then
    // "scene_default.actual.png". A name of four characters or fewer is kept whole.
    const std::string stem = name.substr(0, name.size() - (name.size() > 4 ? 4 : 0));

    QImage expected;
    if (!QFileInfo::exists(QString::fromStdString(golden)) || !expected.load(QString::fromStdString(golden))) {
        result.message = "no golden image " + golden + ": " + WriteOutput(rgba, width, height, name) +
                         "; look at it, and copy it there to commit it";
        return result;
    }
    // A PNG may load in another pixel format; converting gives constBits() the same four bytes per
    // pixel, in the same order, as rgba.
    expected = expected.convertToFormat(QImage::Format_RGBA8888);
    // CompareImages takes one width and height for both buffers, so the sizes must agree before it
    // runs.
    if (expected.width() != width || expected.height() != height) {
        result.message = "size differs from " + golden + "; " + WriteOutput(rgba, width, height, stem + ".actual.png");
        return result;
    }

    const ImageDifference d = CompareImages(expected.constBits(), rgba.data(), width, height);
    result.maxDifference = d.maxDifference;
    result.meanDifference = d.meanDifference;
    result.passed = WithinPictureTolerance(d);
    if (!result.passed) {
        result.message = "differs from " + golden + " (max " + std::to_string(result.maxDifference) + ", mean " +
                         std::to_string(result.meanDifference) + "); " +
                         WriteOutput(rgba, width, height, stem + ".actual.png") + "; " +
                         WriteOutput(d.mask, width, height, stem + ".diff.png");
    }
    return result;
}
