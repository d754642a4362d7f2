// Decoder of XPM pictures, the text form in which the toolbar bitmap and the icon are kept so that
// a reviewer can read and edit them. Accepts only colours of the standard 16-colour palette and
// "None" (transparent); anything else is an error with a message naming the line.
#pragma once

#include <span>

#include "app/res/image.h"

namespace res {

// Decodes the strings of an XPM array: the header "width height colours chars-per-pixel", one line
// per colour ("<key> c #RRGGBB" or "<key> c None"), then one line per pixel row.
ImageResult DecodeXpm(std::span<const char* const> lines);

}  // namespace res
