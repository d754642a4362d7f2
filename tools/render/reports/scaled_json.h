// A report's figures in JSON: each under its name in model units and, when a length scale is given,
// beside it under the name with the unit's suffix (width and width_mm, volume and volume_cm3). The
// conversion itself is analysis/units'.
#pragma once

#include <QJsonObject>

#include "analysis/engine_strokes.h"
#include "analysis/units.h"

void PutFigure(QJsonObject& object, const char* name, double value, Dimension dimension, const OptionalScale& scale);

// A dead centre as both reports give it: its shaft angle, its volume (scaled as above) and where
// it lies, in words.
QJsonObject DeadCentreJson(const DeadCentre& d, const char* where, const OptionalScale& scale);

// The whole engine's displacement as both reports give it, from one chamber's: every rotor's
// chamber per shaft turn, with the convention in words.
void PutEngineDisplacement(QJsonObject& report, double chamberDisplacement, const OptionalScale& scale);
