// The program's pictures: bitmap 128, the toolbar's button images side by side in button order,
// and icon 128 at 32 x 32 and 16 x 16. Kept as XPM text in toolbar/ and icon/ and decoded on
// request into palette images of the standard 16-colour palette. Toolkit-free.
#pragma once

#include <span>
#include <vector>

#include "app/res/image.h"
#include "platform/win_types.h"

namespace res {

// The bitmap with this resource id; an error when there is none or its pictures do not decode.
ImageResult LoadBitmapResource(UINT id);

// The sizes (width = height, in pixels) in which the icon with this id exists, largest first;
// empty when there is no such icon.
std::span<const int> IconSizes(UINT id);

// The icon with this id at size x size pixels; an error when there is no such icon or size.
ImageResult LoadIconResource(UINT id, int size);

// Every size of the icon as the framework reads it, largest first; empty when there is no such
// icon or one of its sizes does not decode.
std::vector<RgbaBitmap> FindIcon(UINT id);

}  // namespace res
