// Dialog-unit conversion with the window system's rounding.
#include "platform/dialog_units.h"

#include <cstdint>

DialogBaseUnits DialogBaseUnitsOf(int sampleWidth, int fontHeight)
{
    // The width of 52 letters halved twice over 26, with the half rounded up.
    return DialogBaseUnits{(sampleWidth / 26 + 1) / 2, fontHeight};
}

int MulDiv(int a, int b, int c)
{
    if (c == 0)
        return -1;
    const std::int64_t product = static_cast<std::int64_t>(a) * b;
    const bool negative = (product < 0) != (c < 0);
    const std::int64_t num = product < 0 ? -product : product;
    const std::int64_t den = c < 0 ? -static_cast<std::int64_t>(c) : c;
    const std::int64_t q = (num + den / 2) / den;
    return static_cast<int>(negative ? -q : q);
}

RECT MapDialogRect(const DialogBaseUnits& units, int x, int y, int cx, int cy)
{
    return RECT{MulDiv(x, units.cx, 4), MulDiv(y, units.cy, 8), MulDiv(x + cx, units.cx, 4),
                MulDiv(y + cy, units.cy, 8)};
}
