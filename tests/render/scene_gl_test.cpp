// The engine drawn on llvmpipe through the offscreen view and compared with golden images: the
// default view, translucent housings over the rotors, and everything the user can hide hidden.
#include <gtest/gtest.h>

#include <memory>

#include "tests/support/golden_frame.h"
#include "tests/support/shared_view.h"

TEST(SceneGLTest, GoldenPictures)
{
    std::string reason;
    OffscreenView* view = SharedView(700, 540, VELKOR_DEFAULT_ATLAS, &reason);
    ASSERT_NE(view, nullptr) << reason;

    const struct {
        const char* name;
        const char* golden;
        void (*setup)(ViewState&);
    } cases[] = {
        {"default view at rotor 0", "scene_default.png", [](ViewState&) {}},
        {"housings at alpha 0.3", "scene_housing_alpha.png", [](ViewState& vs) { vs.m_housingAlpha = 0.3f; }},
        {"housings and manifolds hidden", "scene_hidden.png",
         [](ViewState& vs) { vs.m_showHousing = vs.m_showCenterHousing = vs.m_showIntake = vs.m_showExhaust = 0; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::unique_ptr<ViewState> vs = NewViewState();
        c.setup(*vs);
        EXPECT_TRUE(FrameMatchesGolden(*view, *vs, c.golden));
    }
}
