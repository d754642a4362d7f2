// The offscreen view's steps are the window's (app/velkor2_view.cpp): creation as OnCreate and the
// first OnSize, a paint as OnDraw. Keep the two in the same order.
#include "offscreen/offscreen_view.h"

#include "assets/texture_atlas.h"
#include "overlay/speed_overlay.h"
#include "platform/headless/egl_context.h"
#include "render/gl_state.h"
#include "render/scene.h"

OffscreenView::OffscreenView() = default;
OffscreenView::~OffscreenView() = default;

bool OffscreenView::Create(ViewState& vs, int width, int height, const char* atlasPath, std::string* reason)
{
    auto context = std::make_unique<HeadlessGLContext>();
    if (!context->Create(width, height, reason))
        return false;
    InitGLState();
    std::string atlasError;
    if (!LoadTextureAtlas(vs, atlasPath, &atlasError)) {
        if (reason)
            *reason = std::string(atlasPath) + ": " + atlasError;
        return false;  // the context goes with `context`
    }
    vs.m_clientHeight = height;
    ResizeGL(width, height);
    m_context = std::move(context);
    return true;
}

void OffscreenView::PaintScene(ViewState& vs) { RenderFrame(vs); }

void OffscreenView::Paint(ViewState& vs, PaintTarget& target)
{
    PaintScene(vs);
    target.Present(*this);
    DrawSpeedOverlay(vs, target.DC());
}

std::vector<uint8_t> OffscreenView::ReadScene() const { return m_context->ReadPixels(); }

int OffscreenView::Width() const { return m_context->Width(); }
int OffscreenView::Height() const { return m_context->Height(); }
