// The view's rendering context: the pixel-format request, the context made current on the view's
// client device context, and its deletion. Window-system calls only through the platform's wgl
// layer; no results are examined (a failed context simply draws nothing).
#pragma once

#include "engine/view_state.h"
#include "platform/wgl.h"

// Double-buffered RGBA for a window, 24 colour bits, 32 depth bits, nothing else.
PIXELFORMATDESCRIPTOR PixelFormatRequest();
// Chooses and sets the format, creates the context into vs.m_hGLRC and makes it current on hdc.
void CreateGLContext(ViewState& vs, HDC hdc);
// Deletes vs.m_hGLRC (which also makes it not current).
void DeleteGLContext(ViewState& vs);
