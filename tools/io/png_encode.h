// A picture encoded as PNG bytes in memory, for the tools that write pictures. It writes no file
// and prints nothing; relies on libdeflate for the compression. Safe to call from several threads.
#pragma once

#include <string>

#include <QImage>

// Encodes `image` (any format; 8-bit RGB or RGBA in the file, as the picture has alpha or not)
// into *png. Returns false with a one-phrase reason ("out of memory") on failure.
bool EncodePng(const QImage& image, std::string* png, std::string* reason);
