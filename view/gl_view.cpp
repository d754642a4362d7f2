// The view's creation, resize and paint steps in the order the engine relies on: the GL context is
// current only inside them, the frame advances once per paint, the overlay draws last.
#include "view/gl_view.h"

#include "assets/texture_atlas.h"
#include "overlay/speed_overlay.h"
#include "render/gl_state.h"
#include "render/scene.h"

bool GLView::Initialize(ViewState& vs, const char* atlasPath, std::string* reason)
{
    InitGLState();
    std::string why;
    if (!LoadTextureAtlas(vs, atlasPath, &why)) {
        if (reason)
            *reason = std::string(atlasPath) + ": " + why;
        return false;
    }
    DoneCurrent();
    return true;
}

void GLView::Resize(int width, int height, double pixelRatio)
{
    MakeCurrent();
    ResizeGL(width, height, pixelRatio);
    DoneCurrent();
}

void GLView::Paint(ViewState& vs) { PaintSteps(vs, nullptr); }

void GLView::PaintAgain(ViewState& shown, ViewState& vs) { PaintSteps(vs, &shown); }

void GLView::PaintSteps(ViewState& vs, ViewState* again)
{
    MakeCurrent();
    if (again)
        DrawFrame(*again);
    else
        RenderFrame(vs);
    PresentFrame();
    DoneCurrent();
    DrawSpeedOverlay(vs, OverlayDC());
}
