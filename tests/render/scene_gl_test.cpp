// The engine drawn on llvmpipe and compared with golden images: the default view, translucent
// housings over the rotors, and everything the user can hide hidden.
#include <gtest/gtest.h>

#include <memory>

#include "tests/support/headless_renderer.h"
#include "tests/support/image_compare.h"

namespace {
// llvmpipe is deterministic on one machine; across CPUs its rasteriser may round a few edge
// pixels differently. A handful of channels may differ strongly at silhouettes (max 96), but the
// picture as a whole must agree almost exactly (mean 0.5 of 255).
constexpr int kMaxThreshold = 96;
constexpr double kMeanThreshold = 0.5;
}  // namespace

TEST(SceneGLTest, GoldenPictures)
{
    std::string reason;
    HeadlessRenderer* renderer = HeadlessRenderer::Get(700, 540, &reason);
    ASSERT_NE(renderer, nullptr) << reason;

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
        auto vs = std::make_unique<ViewState>();
        ConstructViewState(*vs);
        c.setup(*vs);
        const std::vector<uint8_t> pixels = renderer->Frame(*vs);
        const ImageComparison cmp =
            CompareWithGolden(pixels, renderer->Width(), renderer->Height(), c.golden, kMaxThreshold, kMeanThreshold);
        EXPECT_TRUE(cmp.passed) << cmp.message;
    }
}
