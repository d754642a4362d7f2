// velkor-res-png: writes the program's icon or toolbar bitmap as a PNG file, optionally scaled up
// by whole pixels for looking at, or the icon's design at a size as PNG or as SVG (the desktop's
// larger and scalable icons). A build tool, not part of the program; it writes nothing but the
// named file.
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/res/icon_design.h"
#include "app/res/pictures.h"
#include "app/res/resource_ids.h"

namespace {

int Usage()
{
    std::fprintf(stderr, "usage: velkor-res-png icon <size> <out.png> [--scale N]\n"
                         "       velkor-res-png toolbar <out.png> [--scale N]\n"
                         "       velkor-res-png design <size> <out.png>\n"
                         "       velkor-res-png design-svg <out.svg>\n");
    return 2;
}

QImage ToQImage(const res::IndexedImage& image)
{
    const RgbaBitmap rgba = res::ToRgba(image);
    QImage out(rgba.width, rgba.height, QImage::Format_RGBA8888);
    for (int y = 0; y < rgba.height; ++y)
        std::copy_n(rgba.rgba.data() + static_cast<std::size_t>(y) * rgba.width * 4, rgba.width * 4, out.scanLine(y));
    return out;
}

bool ParseInt(const char* s, int& out, long largest = 64)
{
    char* end = nullptr;
    const long v = std::strtol(s, &end, 10);
    if (end == s || *end != '\0' || v <= 0 || v > largest)
        return false;
    out = static_cast<int>(v);
    return true;
}

// The design at a size, as a PNG file (transparent around the rotor and in its centre).
int WriteDesign(int size, const char* out)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    PaintIconDesign(painter, size);
    painter.end();
    if (!image.save(QString::fromLocal8Bit(out), "PNG")) {
        std::fprintf(stderr, "velkor-res-png: cannot write %s\n", out);
        return 1;
    }
    return 0;
}

// The design as a scalable SVG file of 32 units (the icon's own grid) square.
int WriteDesignSvg(const char* out)
{
    constexpr int kUnits = 32;
    QSvgGenerator svg;
    svg.setFileName(QString::fromLocal8Bit(out));
    svg.setSize(QSize(kUnits, kUnits));
    svg.setViewBox(QRect(0, 0, kUnits, kUnits));
    svg.setTitle(QStringLiteral("Velkor"));
    svg.setDescription(QStringLiteral("The rotor of a rotary engine"));
    QPainter painter;
    if (!painter.begin(&svg)) {
        std::fprintf(stderr, "velkor-res-png: cannot write %s\n", out);
        return 1;
    }
    PaintIconDesign(painter, kUnits);
    painter.end();
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3)
        return Usage();
    const std::string what = argv[1];
    int next = 2;
    res::ImageResult result;
    if (what == "design") {
        int size = 0;
        if (argc != 4 || !ParseInt(argv[2], size, 1024))
            return Usage();
        return WriteDesign(size, argv[3]);
    }
    if (what == "design-svg")
        return argc == 3 ? WriteDesignSvg(argv[2]) : Usage();
    if (what == "icon") {
        int size = 0;
        if (argc < 4 || !ParseInt(argv[2], size))
            return Usage();
        result = res::LoadIconResource(IDR_MAINFRAME, size);
        next = 3;
    } else if (what == "toolbar") {
        result = res::LoadBitmapResource(IDR_MAINFRAME);
    } else {
        return Usage();
    }
    const char* out = argv[next++];
    int scale = 1;
    if (next < argc) {
        if (std::string(argv[next]) != "--scale" || next + 2 != argc || !ParseInt(argv[next + 1], scale))
            return Usage();
    }
    if (!result.ok()) {
        std::fprintf(stderr, "velkor-res-png: %s\n", result.error.c_str());
        return 1;
    }
    QImage image = ToQImage(result.image);
    if (scale != 1)
        image = image.scaled(image.width() * scale, image.height() * scale, Qt::IgnoreAspectRatio,
                             Qt::FastTransformation);
    if (!image.save(QString::fromLocal8Bit(out), "PNG")) {
        std::fprintf(stderr, "velkor-res-png: cannot write %s\n", out);
        return 1;
    }
    return 0;
}
