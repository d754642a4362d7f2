// Comparing a rendering with a golden PNG in tests/golden/, by the largest and the mean difference
// per channel. A missing golden image is written out (and the comparison fails, so that someone
// looks at it); a failing comparison writes the rendering and a difference mask. Both go to the
// build tree's golden-failures/ folder, never under tests/, and the message names the files.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct ImageComparison {
    bool passed = false;
    int maxDifference = 0;      // largest difference of any channel of any pixel, 0 to 255
    double meanDifference = 0;  // mean over all channels of all pixels
    std::string message;        // what happened and which files were written
};

// rgba: width x height pixels, top row first. name: file name in tests/golden/, e.g. "scene_default.png".
// Passes within the tolerance every engine picture shares (tools/render/output/image_difference.h).
ImageComparison CompareWithGolden(const std::vector<uint8_t>& rgba, int width, int height, const std::string& name);

// Writes rgba as a PNG; false when it cannot.
bool WriteRgbaPng(const std::vector<uint8_t>& rgba, int width, int height, const std::string& path);
