// Dialog units into pixels, as the window system converts them: a horizontal unit is a quarter of
// the dialog font's average character width, a vertical unit an eighth of its height, each
// coordinate rounded to the nearest pixel. Toolkit-free; the backend measures the font.
#pragma once

#include "platform/win_types.h"

// The letters whose average width is the horizontal base unit.
inline constexpr const char* kDialogBaseUnitSample = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

struct DialogBaseUnits {
    int cx = 0;  // the average character width, pixels
    int cy = 0;  // the character height, pixels
};

// The base units of a font from the width of kDialogBaseUnitSample and the font's height, with the
// window system's rounding of the average (half a pixel up).
DialogBaseUnits DialogBaseUnitsOf(int sampleWidth, int fontHeight);

// a * b / c rounded to the nearest integer, halves away from zero; -1 when c is 0.
int MulDiv(int a, int b, int c);

// A rectangle of x, y, cx, cy dialog units in pixels: each edge is converted on its own, so the
// size in pixels is the difference of converted edges.
RECT MapDialogRect(const DialogBaseUnits& units, int x, int y, int cx, int cy);
