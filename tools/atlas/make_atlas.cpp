// make-atlas: writes the default image.dat (a whole atlas file) into the working directory, or to the
// one path given. With --preview PNG it also writes the decoded atlas as a picture (translucent
// texels over a checkerboard) for looking at. Nothing else is read or written; each file is
// written whole or not at all.
#include <cstdio>
#include <string>

#include <QImage>

#include "tools/atlas/make_atlas_painter.h"
#include "tools/io/png_encode.h"
#include "tools/io/save_file.h"

namespace {
const char kUsage[] = "usage: make-atlas [--preview PNG] [PATH]  (PATH defaults to image.dat)\n";

bool WritePreview(const std::vector<uint8_t>& texels, const std::string& path, std::string* reason)
{
    QImage image(kPaintedAtlasSize, kPaintedAtlasSize, QImage::Format_RGB888);
    for (int row = 0; row < kPaintedAtlasSize; ++row) {
        for (int col = 0; col < kPaintedAtlasSize; ++col) {
            const uint8_t* t = &texels[(static_cast<size_t>(row) * kPaintedAtlasSize + col) * 4];
            const int checker = ((row / 8 + col / 8) % 2) ? 40 : 90;
            auto over = [&](int c) { return (c * t[3] + checker * (255 - t[3])) / 255; };
            // Row 0 is t = 0: drawn at the bottom, as texture coordinates run.
            image.setPixel(col, kPaintedAtlasSize - 1 - row, qRgb(over(t[0]), over(t[1]), over(t[2])));
        }
    }
    std::string png;
    return EncodePng(image, &png, reason) && SaveFileWhole(path, png.data(), png.size(), reason);
}
}  // namespace

int main(int argc, char** argv)
{
    std::string out = kAtlasFileName;
    std::string preview;
    bool havePath = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--preview" && i + 1 < argc) {
            preview = argv[++i];
        } else if (arg == "--help") {
            std::fputs(kUsage, stdout);
            return 0;
        } else if (!havePath && !arg.empty() && arg[0] != '-') {
            out = arg;
            havePath = true;
        } else {
            std::fputs(kUsage, stderr);
            return 2;
        }
    }

    const std::vector<uint8_t> texels = PaintAtlasTexels();
    const std::vector<uint8_t> bytes = EncodeAtlasFile(texels);
    std::string reason;
    if (!SaveFileWhole(out, bytes.data(), bytes.size(), &reason)) {
        std::fprintf(stderr, "make-atlas: %s: %s\n", out.c_str(), reason.c_str());
        return 1;
    }
    if (!preview.empty() && !WritePreview(texels, preview, &reason)) {
        std::fprintf(stderr, "make-atlas: %s: %s\n", preview.c_str(), reason.c_str());
        return 1;
    }
    return 0;
}
