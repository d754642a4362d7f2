// The stroke display drawn on llvmpipe through the offscreen view with the default atlas and
// compared with golden images: at rotor 30 (front plugs flashing, a chamber burning on each bank)
// and at rotor 0 with both flows off. Relies on the default image.dat the build paints beside the
// executables.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/support/golden_frame.h"
#include "tests/support/shared_view.h"

TEST(StrokeDisplayGLTest, GoldenPictures)
{
    std::string reason;
    OffscreenView* view = SharedView(700, 540, VELKOR_DEFAULT_ATLAS, &reason);
    ASSERT_NE(view, nullptr) << reason;

    const struct {
        const char* name;
        const char* golden;
        void (*setup)(ViewState&);
    } cases[] = {
        {"rotor 30 from the plugs' side, housings hidden: front flash, combustion and expansion",
         "strokes_rho30.png",
         [](ViewState& vs) {
             vs.m_rotorAngle = 30.0f;
             vs.m_viewYaw = 160.0f;
             vs.m_viewPitch = -20.0f;
             vs.m_viewDistance = 120.0f;
             vs.m_viewPanX = 0.0f;
             vs.m_showHousing = vs.m_showCenterHousing = 0;
         }},
        {"rotor 0, default camera, housings at 0.3, both flows off", "strokes_rho0_no_flow.png",
         [](ViewState& vs) {
             vs.m_housingAlpha = 0.3f;
             vs.m_showIntakeFlow = vs.m_showExhaustFlow = 0;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::unique_ptr<ViewState> vs = NewViewState();
        vs->m_showStrokes = 1;
        c.setup(*vs);
        EXPECT_TRUE(FrameMatchesGolden(*view, *vs, c.golden));
    }
}
