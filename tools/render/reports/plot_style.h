// What velkor-render's plots share: their font (the Japanese Gothic the interface uses), UTF-8
// texts, and numbers written in the C locale whatever the environment's.
#pragma once

#include <QFont>
#include <QString>

QFont PlotFont(int pixels, bool bold = false);
QString PlotText(const char* utf8);
// A number with `decimals` digits after the point, in the C locale.
QString PlotNumber(double value, int decimals);
// A figure as a plot writes it: with `decimals` digits after the point from 0.01 to a billion (more
// where it would have fewer than three significant digits: 0.0654, not 0.1), else in five
// significant digits with a power of ten ("9.8962e+17"), so that no figure of a tiny or a huge
// engine runs off its line or shows as 0.
QString PlotFigure(double value, int decimals);
// A tick's number on an axis of ticks `step` apart: as many decimals as the step needs, and from a
// step of a million up, or below a thousandth, in three significant digits with a power of ten.
QString PlotTick(double value, double step);
