// The offscreen view: the view's steps of view/gl_view on a headless context, which is current for
// the view's whole life. Creation is the window's OnCreate and first OnSize, a paint its OnDraw.
#include "offscreen/offscreen_view.h"

#include "platform/headless/egl_context.h"
#include "render/scene.h"
#include "view/gl_view.h"

namespace {
// Nothing to make current or release; the frame goes to the paint's target, whose device context
// the overlay draws on. A creation has no target.
class OffscreenGL final : public GLView {
public:
    OffscreenGL(const OffscreenView& view, PaintTarget* target) : m_view(view), m_target(target) {}

private:
    void MakeCurrent() override {}
    void DoneCurrent() override {}
    void PresentFrame() override { m_target->Present(m_view); }
    CDC* OverlayDC() override { return m_target->DC(); }

    const OffscreenView& m_view;
    PaintTarget* m_target;
};
}  // namespace

OffscreenView::OffscreenView() = default;
OffscreenView::~OffscreenView() = default;

bool OffscreenView::Create(ViewState& vs, int width, int height, const char* atlasPath, std::string* reason)
{
    auto context = std::make_unique<HeadlessGLContext>();
    if (!context->Create(width, height, reason))
        return false;
    OffscreenGL gl(*this, nullptr);
    if (!gl.Initialize(vs, atlasPath, reason))
        return false;  // the context goes with `context`
    vs.m_clientHeight = height;
    gl.Resize(width, height);
    m_context = std::move(context);
    return true;
}

void OffscreenView::PaintScene(ViewState& vs) { RenderFrame(vs); }

void OffscreenView::Paint(ViewState& vs, PaintTarget& target) { OffscreenGL(*this, &target).Paint(vs); }

std::vector<uint8_t> OffscreenView::ReadScene() const { return m_context->ReadPixels(); }

void OffscreenView::ReadScene(uint8_t* top, size_t bytesPerLine) const { m_context->ReadPixelsBgra(top, bytesPerLine); }

int OffscreenView::Width() const { return m_context->Width(); }
int OffscreenView::Height() const { return m_context->Height(); }
