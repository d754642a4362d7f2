// The golden list against the golden folder: one state for every picture and a picture for every
// state, each state's options valid; and a rendering with no golden picture lands in the build
// tree, never under tests/.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "tests/support/golden_states.h"
#include "tests/support/image_compare.h"

namespace fs = std::filesystem;

TEST(GoldenList, OneStateForEveryPictureAndAPictureForEveryState)
{
    std::set<std::string> pictures;
    for (const auto& entry : fs::directory_iterator(VELKOR_GOLDEN_DIR))
        if (entry.path().extension() == ".png")
            pictures.insert(entry.path().stem().string());
    std::set<std::string> states;
    for (const GoldenState& state : GoldenStates()) {
        SCOPED_TRACE(state.name);
        EXPECT_TRUE(states.insert(state.name).second) << "listed twice";
        std::string reason;
        EXPECT_NE(GoldenViewState(state.name, &reason), nullptr) << reason;
    }
    EXPECT_FALSE(states.empty());
    EXPECT_EQ(states, pictures);
}

TEST(GoldenList, ARenderingWithoutAGoldenPictureIsWrittenIntoTheBuildTree)
{
    const std::string name = "golden-list-test-" + std::to_string(::getpid()) + ".png";
    const std::vector<uint8_t> rgba(4 * 4 * 4, 0x80);
    const ImageComparison cmp = CompareWithGolden(rgba, 4, 4, name);
    EXPECT_FALSE(cmp.passed);
    const fs::path written = fs::path(VELKOR_GOLDEN_OUTPUT_DIR) / name;
    EXPECT_NE(cmp.message.find(written.string()), std::string::npos) << cmp.message;
    EXPECT_TRUE(fs::exists(written));
    EXPECT_FALSE(fs::exists(fs::path(VELKOR_GOLDEN_DIR) / name));
    fs::remove(written);
}
