// The designer's warnings: each figure warned of just past its limit and not just inside it, the
// limit it passed named, and the seal lean's limit where the lean's closed form puts it (K = 6).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "analysis/design_warnings.h"
#include "analysis/trochoid.h"

TEST(DesignWarnings, EachFigureIsWarnedOfPastItsLimitOnly)
{
    const struct {
        const char* name;
        double k, lean, ratio;
        std::vector<std::string> figures;
        std::vector<double> limits;
    } cases[] = {
        {"the built-in engine", 6.85, 25.97, 8.70, {}, {}},
        {"every limit reached, none passed", 6, 30, 7, {}, {}},
        {"the other ends reached", 8, 30, 12, {}, {}},
        {"lean just past", 6.5, 30.001, 9, {"seal_lean_max"}, {30}},
        {"K just below", 5.999, 29, 9, {"k"}, {6}},
        {"K just above", 8.001, 20, 9, {"k"}, {8}},
        {"ratio just below", 7, 25, 6.999, {"compression_ratio"}, {7}},
        {"ratio just above", 7, 25, 12.001, {"compression_ratio"}, {12}},
        {"all three", 4, 48.6, 15, {"seal_lean_max", "k", "compression_ratio"}, {30, 6, 12}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<DesignWarning> w = DesignWarnings(c.k, c.lean, c.ratio);
        ASSERT_EQ(w.size(), c.figures.size());
        for (size_t i = 0; i < w.size(); ++i) {
            EXPECT_EQ(w[i].figure, c.figures[i]);
            EXPECT_EQ(w[i].limit, c.limits[i]);
            EXPECT_EQ(w[i].text.find('\n'), std::string::npos);
            // The text gives the figure and the limit it passed.
            char limit[16];
            std::snprintf(limit, sizeof limit, "%g", c.limits[i]);
            EXPECT_NE(w[i].text.find(limit), std::string::npos) << w[i].text;
        }
    }
}

// The lean's limit and K's lower one meet: the largest lean is 30 degrees at K = 6.
TEST(DesignWarnings, TheSealLeanLimitLiesAtTheLowerEndOfK)
{
    EXPECT_NEAR(trochoid::Trochoid(24, 4).LargestSealLean(), kSealLeanWarning, 1e-12);
    EXPECT_EQ(kLowK, 6);
    for (double k : {5.99, 6.01}) {
        SCOPED_TRACE(k);
        const double lean = trochoid::Trochoid(4 * k, 4).LargestSealLean();
        EXPECT_EQ(DesignWarnings(k, lean, 9).size(), k < 6 ? 2u : 0u);
    }
}
