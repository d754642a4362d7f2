// PNG pictures read from a file or decoded from bytes in memory, for the tools that compare
// pictures. Nothing is printed: libpng's complaints about a cut or broken file come back as the
// reason instead of reaching stderr.
#pragma once

#include <cstddef>
#include <string>

#include <QImage>
#include <QSize>

#include "base/result.h"

// The largest PNG file read: an 8192 x 8192 RGBA picture stored without any compression takes a
// little over 256 MiB, so no picture a tool can draw needs more.
constexpr size_t kMaxPngFileBytes = size_t{288} << 20;

// Decodes `png` (any PNG: palette, grey, 16-bit, interlaced) as an 8-bit RGBA picture. A picture
// of another size than `size` is refused from its header, before any pixel memory is taken, with
// the reason "the picture is W x H, not w x h". Other reasons: "not a PNG picture", "out of
// memory", or "not a readable PNG picture: " and libpng's own ("read beyond end of data" for a cut
// file).
Result<QImage> DecodePng(const std::string& png, QSize size);

// Reads the PNG file `path` as the atlas is read (a regular file only, links followed, never
// waiting on it, at most kMaxPngFileBytes) and decodes it as DecodePng does.
Result<QImage> ReadPngFile(const std::string& path, QSize size);
