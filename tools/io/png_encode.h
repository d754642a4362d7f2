// A picture encoded as PNG bytes in memory, for the tools that write pictures. It writes no file
// and prints nothing; relies on libdeflate for the compression. Safe to call from several threads.
#pragma once

#include <string>

#include <QImage>

#include "base/result.h"

// Encodes `image` (any format; 8-bit RGB or RGBA in the file, as the picture has alpha or not)
// into PNG bytes. Fails with a one-phrase reason ("out of memory", "the picture is empty"). A large
// picture (4 MiB of rows or more) is compressed on up to `threads` threads at once.
Result<std::string> EncodePng(const QImage& image, int threads = 1);
