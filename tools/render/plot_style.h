// What velkor-render's plots share: their font (the Japanese Gothic the interface uses), UTF-8
// texts, and numbers written in the C locale whatever the environment's.
#pragma once

#include <QFont>
#include <QString>

QFont PlotFont(int pixels, bool bold = false);
QString PlotText(const char* utf8);
// A number with `decimals` digits after the point, in the C locale.
QString PlotNumber(double value, int decimals);
