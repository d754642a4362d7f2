// Draws the speed overlay for a given state onto a black image with the Qt device context, the
// same code and font the window uses, and prints the rectangle of the text cell. The window
// tests compare a screenshot's cell with it. Usage: overlay_reference SPEED HEIGHT OUT.png
// [angles] [ratio=R]: with a ratio the image has R device pixels per unit of the view's size, as
// a window on a screen scaled by R, and the rectangle is printed in device pixels.
#include <QGuiApplication>
#include <QImage>
#include <QRect>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "overlay/speed_overlay.h"
#include "platform/qt/qt_painter_dc.h"

int main(int argc, char** argv)
{
    bool angles = false;
    double ratio = 1.0;
    bool usage = argc < 4;
    for (int i = 4; i < argc; ++i) {
        if (std::strcmp(argv[i], "angles") == 0)
            angles = true;
        else if (std::strncmp(argv[i], "ratio=", 6) == 0 && (ratio = std::strtod(argv[i] + 6, nullptr)) > 0)
            continue;
        else
            usage = true;
    }
    if (usage) {
        std::fprintf(stderr, "usage: overlay_reference SPEED HEIGHT OUT.png [angles] [ratio=R]\n");
        return 2;
    }
    QGuiApplication app(argc, argv);
    auto vs = NewViewState();
    vs->m_speed = std::strtof(argv[1], nullptr);
    vs->m_clientHeight = std::atoi(argv[2]);
    vs->m_showAngles = angles ? 1 : 0;
    // The format of the window's overlay image: the raster engine places fractional edges by it.
    QImage image(QSize(700, vs->m_clientHeight) * ratio, QImage::Format_RGBA8888_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::black);
    {
        QtPainterDC dc(image);
        DrawSpeedOverlay(*vs, &dc);
    }
    if (!image.save(QString::fromLocal8Bit(argv[3]))) {
        std::fprintf(stderr, "overlay_reference: cannot write %s\n", argv[3]);
        return 1;
    }
    // The cell as the raster engine filled it with the text's background (at a fractional ratio
    // its edges fall where the engine puts them, and a letter may reach below it).
    const QRgb background = qRgb(25, 25, 153);  // the overlay's text background
    QRect cell;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) == background)
                cell |= QRect(x, y, 1, 1);
    std::printf("%d %d %d %d %s\n", cell.width(), cell.height(), cell.x(), cell.y(), vs->m_speedText);
    return 0;
}
