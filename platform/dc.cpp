// The GDI-level entry points that take an output handle instead of a device-context object.
// They forward to the context the handle belongs to; nothing is drawn here.
#include "platform/dc.h"

BOOL Polygon(HDC hdc, const POINT* points, int count)
{
    if (hdc == nullptr || hdc->dc == nullptr)
        return FALSE;
    return hdc->dc->Polygon(points, count);
}
