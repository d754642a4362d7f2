// The default texture atlas, painted procedurally: a picture for every band the stroke display
// samples. Deterministic (integer hashing, no clock, no random device); no GL and no file access.
#pragma once

#include <cstdint>
#include <vector>

#include "assets/texture_atlas.h"

constexpr int kPaintedAtlasSize = kAtlasSize;

// 512 x 512 texels, R G B A, row 0 (t = 0) first. In the spray band (columns 320 to 384) the blue
// channel equals the alpha, since the file carries the alpha there in the blue byte.
std::vector<uint8_t> PaintAtlasTexels();

// The image.dat bytes of texels: a zeroed header, then each texel as red, blue, green.
std::vector<uint8_t> EncodeAtlasFile(const std::vector<uint8_t>& texels);
