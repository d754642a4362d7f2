// The plots' font and texts.
#include "tools/render/reports/plot_style.h"

#include <algorithm>
#include <cmath>

#include <QLocale>

// Wraps Qt's font, text and number calls for the plots; PlotFigure and PlotTick choose the
// decimals or the power of ten and leave plain output to PlotNumber.
QFont PlotFont(int pixels, bool bold)
{
    QFont font(QStringLiteral("IPAPGothic"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

QString PlotText(const char* utf8) { return QString::fromUtf8(utf8); }

QString PlotNumber(double value, int decimals) { return QLocale::c().toString(value, 'f', decimals); }

QString PlotFigure(double value, int decimals)
{
    const double size = std::fabs(value);
    if (value == 0)
        return PlotNumber(value, decimals);
    // For 0.0654 the logarithm's floor is -2, giving 2 + 2 = 4 decimals; for 1234 it is 3, so
    // `decimals` stands.
    if (size >= 0.01 && size < 1e9)  // never fewer than three significant digits
        return PlotNumber(value, std::max(decimals, 2 - static_cast<int>(std::floor(std::log10(size)))));
    return QLocale::c().toString(value, 'g', 5);
}

QString PlotTick(double value, double step)
{
    if (step >= 1e6 || step < 1e-3)
        return value == 0 ? QStringLiteral("0") : QLocale::c().toString(value, 'g', 3);
    // The 1e-9 keeps a step of 0.1 at one decimal despite rounding.
    return PlotNumber(value, std::max(0, static_cast<int>(std::ceil(-std::log10(step) - 1e-9))));
}
