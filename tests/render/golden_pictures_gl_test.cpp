// Every state of the golden list (tests/golden/golden_states.txt) drawn on llvmpipe through the
// offscreen view with the default atlas and compared with its golden picture: one test per line of
// the list, named after its picture, so a state added there is drawn here with nothing else to
// change. The list's own comments say what each state shows; a state with --design draws that
// design's engine, as velkor-render does.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "render/drawn_engine.h"
#include "tests/support/golden_frame.h"
#include "tests/support/golden_states.h"
#include "tests/support/shared_view.h"

// A state is shown by its picture's name in the test's messages.
void PrintTo(const GoldenState& state, std::ostream* out) { *out << state.name; }

namespace {
class GoldenPictureGLTest : public testing::TestWithParam<GoldenState> {};

TEST_P(GoldenPictureGLTest, Matches)
{
    std::string reason;
    OffscreenView* view = SharedView(700, 540, VELKOR_DEFAULT_ATLAS, &reason);
    ASSERT_NE(view, nullptr) << reason;
    const std::unique_ptr<ViewState> vs = GoldenViewState(GetParam().name, &reason);
    ASSERT_NE(vs, nullptr) << reason;
    const auto designed = GoldenDesignedEngine(GetParam().name, &reason);
    ASSERT_TRUE(designed || reason.empty()) << reason;
    if (designed)
        SetDrawnEngine(designed->Description());
    EXPECT_TRUE(FrameMatchesGolden(*view, *vs, (GetParam().name + ".png").c_str()));
    SetDrawnEngine(BuiltinEngine());
}

INSTANTIATE_TEST_SUITE_P(GoldenList, GoldenPictureGLTest, testing::ValuesIn(GoldenStates()),
                         [](const testing::TestParamInfo<GoldenState>& state) { return state.param.name; });
}  // namespace
