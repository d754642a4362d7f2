// Fuzz target: any byte string as image.dat, decoded through a memory stream. Besides the
// sanitizers it checks every texel against the file layout (R, B, G triples after a 56-byte
// header, 255 past the end, alpha from blue in columns 320 to 384). Needs no GL context.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "assets/texture_atlas.h"

namespace {
constexpr size_t kHeader = 56;

int ByteAt(const uint8_t* data, size_t size, size_t at) { return at < size ? data[at] : 255; }

void Check(const uint8_t* data, size_t size, const uint8_t* texels)
{
    for (size_t n = 0; n < static_cast<size_t>(kAtlasSize) * kAtlasSize; ++n) {
        const size_t at = kHeader + 3 * n;
        const int col = static_cast<int>(n % kAtlasSize);
        const int red = ByteAt(data, size, at), blue = ByteAt(data, size, at + 1), green = ByteAt(data, size, at + 2);
        const int alpha = (col >= 320 && col <= 384) ? blue : 255;
        const uint8_t* t = texels + 4 * n;
        if (t[0] != red || t[1] != green || t[2] != blue || t[3] != alpha) {
            std::fprintf(stderr, "texel %zu (row %zu, column %d): got %d %d %d %d, want %d %d %d %d\n", n,
                         n / kAtlasSize, col, t[0], t[1], t[2], t[3], red, green, blue, alpha);
            std::abort();
        }
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // A heap buffer of exactly the atlas size, so a write past it is caught by the sanitizer; its
    // old content is scribbled over first so that a texel the decoder skips shows in the check.
    auto texels = std::make_unique<uint8_t[]>(kAtlasBytes);
    std::fill_n(texels.get(), kAtlasBytes, uint8_t{0xA5});
    std::FILE* in = fmemopen(const_cast<uint8_t*>(data), size, "rb");  // read-only: data stays intact
    if (!in)
        std::abort();
    DecodeTextureAtlas(in, texels.get());
    std::fclose(in);
    Check(data, size, texels.get());
    return 0;
}
