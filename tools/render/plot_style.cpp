// The plots' font and texts.
#include "tools/render/plot_style.h"

#include <QLocale>

// The size is set in pixels, not points, so the fixed layouts do not depend on the image's
// resolution setting.
QFont PlotFont(int pixels, bool bold)
{
    QFont font(QStringLiteral("IPAPGothic"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

QString PlotText(const char* utf8) { return QString::fromUtf8(utf8); }

QString PlotNumber(double value, int decimals) { return QLocale::c().toString(value, 'f', decimals); }
