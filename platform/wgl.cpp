// The rendering-context calls over the backend's GLSurface: handle bookkeeping and the rule that a
// thread has at most one current context. No GL call and no toolkit call is made here.
#include "platform/wgl.h"

#include "platform/dc.h"

namespace {
HGLRC g_current = nullptr;  // one user-interface thread: one current context at most

GLSurface* SurfaceOf(HDC hdc) { return (hdc && hdc->dc) ? hdc->dc->GetGLSurface() : nullptr; }
}  // namespace

int ChoosePixelFormat(HDC hdc, const PIXELFORMATDESCRIPTOR* ppfd)
{
    GLSurface* s = SurfaceOf(hdc);
    return (s && ppfd) ? s->ChoosePixelFormat(*ppfd) : 0;
}

BOOL SetPixelFormat(HDC hdc, int format, const PIXELFORMATDESCRIPTOR* ppfd)
{
    GLSurface* s = SurfaceOf(hdc);
    return (s && ppfd) ? s->SetPixelFormat(format, *ppfd) : FALSE;
}

HGLRC wglCreateContext(HDC hdc)
{
    GLSurface* s = SurfaceOf(hdc);
    if (!s || !s->CreateContext())
        return nullptr;
    return new HGLRC__{s};
}

BOOL wglMakeCurrent(HDC hdc, HGLRC hglrc)
{
    if (hglrc == nullptr) {
        // Release: the current context, and the surface the caller names (which may be the same).
        if (g_current)
            g_current->surface->MakeCurrent(false);
        if (GLSurface* s = SurfaceOf(hdc); s && (!g_current || s != g_current->surface))
            s->MakeCurrent(false);
        g_current = nullptr;
        return TRUE;
    }
    GLSurface* s = SurfaceOf(hdc);
    if (s == nullptr || s != hglrc->surface)
        return FALSE;  // a context draws only into the surface it was made for
    if (g_current && g_current != hglrc)
        g_current->surface->MakeCurrent(false);
    if (!s->MakeCurrent(true)) {
        g_current = nullptr;
        return FALSE;
    }
    g_current = hglrc;
    return TRUE;
}

BOOL wglDeleteContext(HGLRC hglrc)
{
    if (hglrc == nullptr)
        return FALSE;
    if (g_current == hglrc) {  // deleting the current context also makes it not current
        hglrc->surface->MakeCurrent(false);
        g_current = nullptr;
    }
    hglrc->surface->DeleteContext();
    delete hglrc;
    return TRUE;
}

BOOL SwapBuffers(HDC hdc)
{
    GLSurface* s = SurfaceOf(hdc);
    return s ? s->SwapBuffers() : FALSE;
}

BOOL FrontBufferIntact(HDC hdc)
{
    GLSurface* s = SurfaceOf(hdc);
    return (s && s->FrontBufferIntact()) ? TRUE : FALSE;
}

BOOL ShowsLastFrameAgain(HDC hdc)
{
    GLSurface* s = SurfaceOf(hdc);
    return (s && s->ShowsLastFrameAgain()) ? TRUE : FALSE;
}

double DevicePixelRatio(HDC hdc)
{
    GLSurface* s = SurfaceOf(hdc);
    return s ? s->DevicePixelRatio() : 1.0;
}

HGLRC wglGetCurrentContext() { return g_current; }
