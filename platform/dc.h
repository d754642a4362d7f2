// The device context: text colour, background colour, text output, raster operation and filled
// polygons, as the overlay and the view use them. Toolkit-free interface; the Qt backend paints
// with QPainter, the null backend records. Knows nothing of GL: see wgl.h for the GL side.
#pragma once

#include "platform/win_types.h"

class CDC;
class GLSurface;

// What an HDC points to: the device context it belongs to.
struct HDC__ {
    CDC* dc;
};

// A fresh context has top-left text alignment, an opaque background, the default font, a black
// pen, a white brush, black text on a white background and the copy-pen raster operation.
class CDC {
public:
    HDC m_hDC = &m_handle;  // the output handle, for the GDI-level calls (Polygon, SwapBuffers, wgl...)

    CDC() = default;
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;
    virtual ~CDC() = default;

    // Each returns the previous value.
    virtual COLORREF SetTextColor(COLORREF colour) = 0;
    virtual COLORREF SetBkColor(COLORREF colour) = 0;
    virtual int SetROP2(int drawMode) = 0;
    // `count` bytes of `text` with the cell's top-left corner at (x, y), on the background colour.
    virtual BOOL TextOut(int x, int y, const char* text, int count) = 0;
    // A closed polygon outlined with the pen and filled with the brush, under the raster operation.
    virtual BOOL Polygon(const POINT* points, int count) = 0;

    // The GL drawing surface of the window this context paints, or nullptr (an image, a printer).
    virtual GLSurface* GetGLSurface() { return nullptr; }

private:
    HDC__ m_handle{this};
};

// The GDI call on an output handle; a null handle draws nothing.
BOOL Polygon(HDC hdc, const POINT* points, int count);
