// velkor-render's frames as pictures, on llvmpipe: the scene read straight into a 32-bit RGB
// picture holds the framebuffer's pixels exactly (the GL rows turned over, blue and red in their
// places) and is opaque wherever blending left the framebuffer's alpha below one; the picture
// made ready beside the drawing is the frame's size and format, and is handed over once.
#include <gtest/gtest.h>

#include <GL/gl.h>
#include <QImage>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/golden_states.h"
#include "tests/support/shared_view.h"
#include "tools/render/output/image_target.h"

namespace {
constexpr int kWidth = 700, kHeight = 540;

// The framebuffer as GL hands it over by default, bottom row first, RGBA.
std::vector<uint8_t> FramebufferBottomUp()
{
    std::vector<uint8_t> rgba(static_cast<size_t>(kWidth) * kHeight * 4);
    glFinish();
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    return rgba;
}

// Pixels whose colour differs from the framebuffer's, and pixels not opaque, in the picture's own
// words (QImage::pixel would report every pixel of this format opaque).
struct Mismatch {
    long colour = 0, translucent = 0;
};

Mismatch Compare(const std::vector<uint8_t>& bottomUp, const QImage& picture)
{
    Mismatch m;
    for (int y = 0; y < picture.height(); ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(picture.constScanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            const uint32_t p = row[x];
            const uint8_t* q = &bottomUp[(static_cast<size_t>(kHeight - 1 - y) * kWidth + x) * 4];
            m.colour += qRed(p) != q[0] || qGreen(p) != q[1] || qBlue(p) != q[2];
            m.translucent += qAlpha(p) != 255;
        }
    }
    return m;
}

TEST(ImageTargetGLTest, TheSceneReadIntoAPictureIsTheFramebufferMadeOpaque)
{
    std::string reason;
    OffscreenView* view = SharedView(kWidth, kHeight, VELKOR_DEFAULT_ATLAS, &reason);
    ASSERT_NE(view, nullptr) << reason;
    const struct {
        const char* state;      // of the golden list
        bool translucentFrame;  // blending leaves the framebuffer's alpha below one somewhere
    } cases[] = {
        {"scene_default", false},
        {"scene_housing_alpha", true},
        {"strokes_rho0_no_flow", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        const std::unique_ptr<ViewState> vs = GoldenViewState(c.state, &reason);
        ASSERT_NE(vs, nullptr) << reason;
        view->PaintScene(*vs);
        const std::vector<uint8_t> rgba = FramebufferBottomUp();
        long belowOne = 0;
        for (size_t i = 3; i < rgba.size(); i += 4)
            belowOne += rgba[i] != 255;
        EXPECT_EQ(belowOne > 0, c.translucentFrame) << belowOne << " pixels of the framebuffer below alpha one";

        // A picture given of the frame's size and format is read into (when nothing else shares it,
        // as the one made ahead); one of another size or format is not.
        const struct {
            const char* name;
            QSize size;
            QImage::Format format;
            bool readInto;
        } pictures[] = {
            {"none given", QSize(), QImage::Format_Invalid, false},
            {"the frame's", QSize(kWidth, kHeight), QImage::Format_RGB32, true},
            {"another size", QSize(kWidth, kHeight - 1), QImage::Format_RGB32, false},
            {"another format", QSize(kWidth, kHeight), QImage::Format_ARGB32, false},
        };
        for (const auto& p : pictures) {
            SCOPED_TRACE(p.name);
            QImage given = p.size.isValid() ? QImage(p.size, p.format) : QImage();
            const uint8_t* before = given.constBits();
            const QImage image = SceneImage(*view, std::move(given));
            ASSERT_EQ(image.size(), QSize(kWidth, kHeight));
            EXPECT_EQ(image.format(), QImage::Format_RGB32);
            const Mismatch m = Compare(rgba, image);
            EXPECT_EQ(m.colour, 0) << "pixels whose colour is not the framebuffer's";
            EXPECT_EQ(m.translucent, 0) << "pixels left translucent";
            EXPECT_EQ(image.constBits() == before, p.readInto) << "whether the picture given was read into";
        }
    }
}

TEST(ImageTargetGLTest, APictureMadeAheadIsTheFramesAndHandedOverOnce)
{
    PictureAhead ahead;
    EXPECT_TRUE(ahead.Take().isNull()) << "nothing was started";
    ahead.Start(31, 17);
    ahead.Start(5, 5);  // one is being made already: this asks for nothing more
    const QImage picture = ahead.Take();
    EXPECT_EQ(picture.size(), QSize(31, 17));
    EXPECT_EQ(picture.format(), QImage::Format_RGB32);
    EXPECT_TRUE(ahead.Take().isNull()) << "handed over twice";
    ahead.Start(3, 2);
    EXPECT_EQ(ahead.Take().size(), QSize(3, 2)) << "a new one after the last was taken";
}
}  // namespace
