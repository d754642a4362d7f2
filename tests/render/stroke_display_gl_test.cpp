// The stroke display drawn on llvmpipe through the offscreen view with the default atlas and
// compared with golden images: at rotor 30 (front plugs flashing, a chamber burning on each bank)
// and at rotor 0 with both flows off, the states of the golden list. Relies on the default
// image.dat the build paints beside the executables.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/support/golden_frame.h"
#include "tests/support/golden_states.h"
#include "tests/support/shared_view.h"

TEST(StrokeDisplayGLTest, GoldenPictures)
{
    std::string reason;
    OffscreenView* view = SharedView(700, 540, VELKOR_DEFAULT_ATLAS, &reason);
    ASSERT_NE(view, nullptr) << reason;

    const struct {
        const char* name;
        const char* golden;
    } cases[] = {
        {"rotor 30 from the plugs' side, housings hidden: front flash, combustion and expansion", "strokes_rho30"},
        {"rotor 0, default camera, housings at 0.3, both flows off", "strokes_rho0_no_flow"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::unique_ptr<ViewState> vs = GoldenViewState(c.golden, &reason);
        ASSERT_NE(vs, nullptr) << reason;
        EXPECT_TRUE(FrameMatchesGolden(*view, *vs, (std::string(c.golden) + ".png").c_str()));
    }
}
