// The engine drawn on llvmpipe through the offscreen view and compared with golden images: the
// default view, translucent housings over the rotors, and everything the user can hide hidden.
// The states are the golden list's (tests/golden/golden_states.txt).
#include <gtest/gtest.h>

#include <memory>

#include "tests/support/golden_frame.h"
#include "tests/support/golden_states.h"
#include "tests/support/shared_view.h"

TEST(SceneGLTest, GoldenPictures)
{
    std::string reason;
    OffscreenView* view = SharedView(700, 540, VELKOR_DEFAULT_ATLAS, &reason);
    ASSERT_NE(view, nullptr) << reason;

    const struct {
        const char* name;
        const char* golden;
    } cases[] = {
        {"default view at rotor 0", "scene_default"},
        {"housings at alpha 0.3", "scene_housing_alpha"},
        {"housings and manifolds hidden", "scene_hidden"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::unique_ptr<ViewState> vs = GoldenViewState(c.golden, &reason);
        ASSERT_NE(vs, nullptr) << reason;
        EXPECT_TRUE(FrameMatchesGolden(*view, *vs, (std::string(c.golden) + ".png").c_str()));
    }
}
