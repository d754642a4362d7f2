// What an engine designer is warned of without the design being refused: an apex seal that leans
// far, a K outside the range production engines lie in, a compression ratio outside the spark-
// ignition engine's usual range. Each warning names its figure, the limit passed and where the
// limit comes from. Plain figures in; no GL, no toolkit.
#pragma once

#include <string>
#include <vector>

// The limits, named once: the reports and the design sheet state them with the warnings.
constexpr double kSealLeanWarning = 30;  // degrees
constexpr double kLowK = 6, kHighK = 8;  // R / e
constexpr double kLowCompressionRatio = 7, kHighCompressionRatio = 12;

struct DesignWarning {
    std::string figure;  // the report's name of the figure: "seal_lean_max", "k", "compression_ratio"
    double value;
    double limit;      // the limit it passes
    std::string text;  // one sentence: what passes what, and where the limit comes from
};

// The warnings for a design's K = R / e, its apex seal's largest lean (degrees) and its compression
// ratio with its flank, in that order; none when every figure lies inside its range.
std::vector<DesignWarning> DesignWarnings(double k, double sealLeanMax, double compressionRatio);
