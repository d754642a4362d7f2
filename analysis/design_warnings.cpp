// The warnings. Figures are written to four significant digits, enough to see how far a limit is
// passed.
#include "analysis/design_warnings.h"

#include <cstdio>

namespace {
// Four significant digits with trailing zeros dropped: 30.0 reads "30", 36.87 stays "36.87" and
// 123456 becomes "1.235e+05". The longest result is far shorter than the 32-character buffer.
std::string Figure(double v)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.4g", v);
    return text;
}
}  // namespace

std::vector<DesignWarning> DesignWarnings(double k, double sealLeanMax, double compressionRatio)
{
    // The three tests are independent, so a design can collect anywhere from none to three
    // warnings, pushed in the order the header promises. A NaN figure compares false throughout
    // and adds none.
    std::vector<DesignWarning> warnings;
    // A lean of exactly 30 passes. The sin 30 and K = 6 in the text are literals, so they must be
    // edited along with kSealLeanWarning.
    if (sealLeanMax > kSealLeanWarning)
        warnings.push_back(
            {"seal_lean_max", sealLeanMax, kSealLeanWarning,
             "the apex seal leans up to " + Figure(sealLeanMax) +
                 " degrees from the housing's normal, "
                 "above " +
                 Figure(kSealLeanWarning) +
                 ": the running surface's push on the seal then has a "
                 "sideways part of more than half of it (sin 30 = 0.5), which tilts the seal in its groove "
                 "and wears its tip on one edge; the largest lean, arcsin(3e / R), is 30 at K = 6, where "
                 "production engines' K begins"});
    // Both ends of the range are allowed. Inside the block, not being low means being high, so the
    // one test k < kLowK picks limit, wording and consequence together: 5.5 gives limit 6 and
    // "below", 9 gives limit 8 and "above".
    if (k < kLowK || k > kHighK)
        warnings.push_back({"k", k, k < kLowK ? kLowK : kHighK,
                            "K = R / e = " + Figure(k) + " lies " + (k < kLowK ? "below " : "above ") +
                                Figure(k < kLowK ? kLowK : kHighK) + ": production engines lie between about " +
                                Figure(kLowK) + " and " + Figure(kHighK) +
                                (k < kLowK ? " (a smaller K leans the apex seals further and sharpens the housing's "
                                             "waist)"
                                           : " (a larger K gives less displacement for the housing's size and a "
                                             "flatter, longer combustion chamber)")});
    // Same pattern as for K: 6.5 is reported against 7, 13 against 12. The text's 0.54 is 1 -
    // 7^-0.4, written out for a ratio of 7, so it does not follow a change of
    // kLowCompressionRatio.
    if (compressionRatio < kLowCompressionRatio || compressionRatio > kHighCompressionRatio)
        warnings.push_back(
            {"compression_ratio", compressionRatio,
             compressionRatio < kLowCompressionRatio ? kLowCompressionRatio : kHighCompressionRatio,
             "the compression ratio with the flank, " + Figure(compressionRatio) + ", lies " +
                 (compressionRatio < kLowCompressionRatio ? "below " : "above ") +
                 Figure(compressionRatio < kLowCompressionRatio ? kLowCompressionRatio : kHighCompressionRatio) +
                 ": spark-ignition engines run between about " + Figure(kLowCompressionRatio) + " and " +
                 Figure(kHighCompressionRatio) +
                 (compressionRatio < kLowCompressionRatio
                      ? " (below it the cycle's efficiency falls off: the Otto figure is 0.54 at 7)"
                      : " (above it the charge knocks on pump fuel)")});
    return warnings;
}
