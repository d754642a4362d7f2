// make-atlas: writes the default image.dat (a whole atlas file) into the working directory, or to the
// one path given. With --preview PNG it also writes the decoded atlas as a picture (translucent
// texels over a checkerboard) for looking at. Nothing else is read or written; each file is
// written whole or not at all, and the two never name the same file. Every refusal is one line.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include <QImage>

#include "tools/atlas/make_atlas_painter.h"
#include "tools/io/file_identity.h"
#include "tools/io/one_line.h"
#include "tools/io/png_encode.h"
#include "tools/io/save_file.h"

namespace {
const char kUsage[] =
    "usage: make-atlas [--preview FILE.png] [PATH]  (PATH defaults to image.dat)\n"
    "Writes the default texture atlas to PATH and, with --preview, the decoded atlas as a PNG to look at.\n"
    "Each is written whole or not at all, and never over the other (links and .. followed).\n"
    "Exit status: 0 written, 1 a file could not be written, 2 bad arguments (one line on stderr says which).\n";

struct Arguments {
    std::string out = "image.dat";
    std::string preview;
    bool help = false;
};

// Reads the command line, or fails with why it is refused, naming the argument.
Result<Arguments> ParseArguments(int argc, char** argv)
{
    Arguments arguments;
    Arguments* const a = &arguments;
    bool havePath = false, havePreview = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            a->help = true;
        } else if (arg == "--preview") {
            if (havePreview)
                return Fail("--preview: given more than once (it takes one value)");
            if (i + 1 >= argc || argv[i + 1][0] == '\0')
                return Fail("--preview: needs a file name");
            a->preview = argv[++i];
            havePreview = true;
            const std::string ending = a->preview.size() >= 4 ? a->preview.substr(a->preview.size() - 4) : "";
            if (QString::fromStdString(ending).toLower() != ".png")
                return Fail("--preview: the name must end in .png (in any letter case): " + a->preview);
        } else if (!arg.empty() && arg[0] == '-') {
            return Fail(arg + ": unknown option (see --help)");
        } else if (arg.empty()) {
            return Fail("PATH: needs a file name (an empty one was given)");
        } else if (havePath) {
            return Fail(arg + ": a second PATH (one atlas is written, to " + a->out + ")");
        } else {
            a->out = arg;
            havePath = true;
        }
    }
    if (!a->preview.empty() && SameFile(IdentifyFile(a->preview), IdentifyFile(a->out)))
        return Fail("--preview: " + a->preview + " is the same file as the atlas " + a->out);
    return arguments;
}

Result<void> WritePreview(const std::vector<uint8_t>& texels, const std::string& path)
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
    const Result<std::string> png = EncodePng(image);
    if (!png)
        return png.Failed();
    return SaveFileWhole(path, png->data(), png->size());
}
}  // namespace

int main(int argc, char** argv)
{
    const Result<Arguments> parsed = ParseArguments(argc, argv);
    if (!parsed) {
        PrintOneLine(stderr, "make-atlas: " + parsed.Reason());
        return 2;
    }
    const Arguments& a = *parsed;
    if (a.help) {
        errno = 0;
        if (std::fputs(kUsage, stdout) >= 0 && std::fflush(stdout) == 0 && !std::ferror(stdout))
            return 0;
        PrintOneLine(stderr, std::string("make-atlas: standard output: ") + std::strerror(errno != 0 ? errno : EIO));
        return 1;
    }

    const std::vector<uint8_t> texels = PaintAtlasTexels();
    const std::vector<uint8_t> bytes = EncodeAtlasFile(texels);
    if (const Result<void> saved = SaveFileWhole(a.out, bytes.data(), bytes.size()); !saved) {
        PrintOneLine(stderr, "make-atlas: " + a.out + ": " + saved.Reason());
        return 1;
    }
    if (const Result<void> preview = a.preview.empty() ? Done() : WritePreview(texels, a.preview); !preview) {
        PrintOneLine(stderr, "make-atlas: " + a.preview + ": " + preview.Reason());
        return 1;
    }
    return 0;
}
