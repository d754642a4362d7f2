// Draws the speed overlay for a given state onto a black image with the Qt device context, the
// same code and font the window uses, and prints the rectangle of the text cell. The window
// tests compare a screenshot's cell with it. Usage: overlay_reference SPEED HEIGHT OUT.png
#include <QGuiApplication>
#include <QFontMetrics>
#include <QImage>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "overlay/speed_overlay.h"
#include "platform/qt/qt_painter_dc.h"

int main(int argc, char** argv)
{
    if (argc != 4 && !(argc == 5 && std::strcmp(argv[4], "angles") == 0)) {
        std::fprintf(stderr, "usage: overlay_reference SPEED HEIGHT OUT.png [angles]\n");
        return 2;
    }
    QGuiApplication app(argc, argv);
    auto vs = NewViewState();
    vs->m_speed = std::strtof(argv[1], nullptr);
    vs->m_clientHeight = std::atoi(argv[2]);
    vs->m_showAngles = argc == 5 ? 1 : 0;
    QImage image(700, vs->m_clientHeight, QImage::Format_RGB32);
    image.fill(Qt::black);
    {
        QtPainterDC dc(image);
        DrawSpeedOverlay(*vs, &dc);
    }
    if (!image.save(QString::fromLocal8Bit(argv[3]))) {
        std::fprintf(stderr, "overlay_reference: cannot write %s\n", argv[3]);
        return 1;
    }
    const QFontMetrics metrics(QtPainterDC::DefaultFont());
    const int width = metrics.horizontalAdvance(QString::fromUtf8(vs->m_speedText));
    std::printf("%d %d %d %d %s\n", width, metrics.height(), 20, vs->m_clientHeight - 25, vs->m_speedText);
    return 0;
}
