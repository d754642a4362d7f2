// Pixel formats and rendering contexts on a window's device context: the request structure and
// the calls that choose and set a format, create, make current and delete a context, and swap.
// Toolkit-free: a backend supplies the GLSurface of its window; results follow the usual rules
// (0 / FALSE / nullptr on failure) and nothing here reports anything.
#pragma once

#include <cstdint>

#include "platform/win_types.h"

using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;

constexpr DWORD PFD_DOUBLEBUFFER = 0x00000001;
constexpr DWORD PFD_DRAW_TO_WINDOW = 0x00000004;
constexpr DWORD PFD_SUPPORT_OPENGL = 0x00000020;
constexpr BYTE PFD_TYPE_RGBA = 0;
constexpr BYTE PFD_MAIN_PLANE = 0;

// The pixel-format request, field for field; 40 bytes like the structure it stands for.
struct PIXELFORMATDESCRIPTOR {
    WORD nSize;
    WORD nVersion;
    DWORD dwFlags;
    BYTE iPixelType;
    BYTE cColorBits;
    BYTE cRedBits;
    BYTE cRedShift;
    BYTE cGreenBits;
    BYTE cGreenShift;
    BYTE cBlueBits;
    BYTE cBlueShift;
    BYTE cAlphaBits;
    BYTE cAlphaShift;
    BYTE cAccumBits;
    BYTE cAccumRedBits;
    BYTE cAccumGreenBits;
    BYTE cAccumBlueBits;
    BYTE cAccumAlphaBits;
    BYTE cDepthBits;
    BYTE cStencilBits;
    BYTE cAuxBuffers;
    BYTE iLayerType;
    BYTE bReserved;
    DWORD dwLayerMask;
    DWORD dwVisibleMask;
    DWORD dwDamageMask;
};
static_assert(sizeof(PIXELFORMATDESCRIPTOR) == 40);

// The GL side of one window, supplied by the backend. Format indices start at 1.
class GLSurface {
public:
    virtual ~GLSurface() = default;
    virtual int ChoosePixelFormat(const PIXELFORMATDESCRIPTOR& request) = 0;
    virtual BOOL SetPixelFormat(int format, const PIXELFORMATDESCRIPTOR& request) = 0;
    // A new context for this surface; false when none can be made.
    virtual bool CreateContext() = 0;
    // Makes the surface's context current (true) or releases it (false).
    virtual BOOL MakeCurrent(bool current) = 0;
    virtual void DeleteContext() = 0;
    // Hands the finished frame to the window; a surface that shows its frame later may do no more.
    virtual BOOL SwapBuffers() = 0;
    // Whether the window still shows the last swapped frame whole: nothing exposed, resized or
    // drawn over it since. A surface that cannot tell says no.
    virtual bool FrontBufferIntact() const { return false; }
    // Whether the paint in progress is only there to show the last frame again (the window changed
    // its size under it), not a paint of the view's own.
    virtual bool ShowsLastFrameAgain() const { return false; }
    // Device pixels per unit of the window's size: above 1 on a screen that scales windows up.
    virtual double DevicePixelRatio() const { return 1.0; }
};

// What an HGLRC points to: the surface whose context it is.
struct HGLRC__ {
    GLSurface* surface;
};

int ChoosePixelFormat(HDC hdc, const PIXELFORMATDESCRIPTOR* ppfd);
BOOL SetPixelFormat(HDC hdc, int format, const PIXELFORMATDESCRIPTOR* ppfd);
HGLRC wglCreateContext(HDC hdc);
// A null context releases whatever context the thread has current.
BOOL wglMakeCurrent(HDC hdc, HGLRC hglrc);
BOOL wglDeleteContext(HGLRC hglrc);
// Hands the frame drawn on hdc's context to its window (on Qt: the GL window swaps when the paint
// returns, after the overlay has been drawn into the frame).
BOOL SwapBuffers(HDC hdc);
// The program's own addition: whether the window of `hdc` still shows its last swapped frame
// (so a paint that would draw the same frame again may leave it there).
BOOL FrontBufferIntact(HDC hdc);
// The program's own addition: whether the paint on `hdc` only shows the window's last frame again
// (the window needs it once more at its new size), so that it draws that frame without a step.
BOOL ShowsLastFrameAgain(HDC hdc);
// The program's own addition: how many device pixels the window of `hdc` has per unit of its
// client size (1 where there is no such window or the screen does not scale).
double DevicePixelRatio(HDC hdc);
// The thread's current context, or nullptr.
HGLRC wglGetCurrentContext();
