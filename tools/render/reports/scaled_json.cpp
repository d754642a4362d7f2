// Scaled figures in JSON.
#include "tools/render/reports/scaled_json.h"

#include <string>

#include "assets/engine_dimensions.h"

// Writes each quantity under its plain name and, given a scale, again under a suffixed one; dead
// centres and displacement go through the same step.
void PutFigure(QJsonObject& object, const char* name, double value, Dimension dimension, const OptionalScale& scale)
{
    object[name] = value;
    if (scale)
        object[QString::fromStdString(std::string(name) + ScaledSuffix(dimension))] = scale->Convert(dimension, value);
}

QJsonObject DeadCentreJson(const DeadCentre& d, const char* where, const OptionalScale& scale)
{
    QJsonObject o;
    // An angle has no length in it, so it gets no scaled twin.
    o["shaft_angle"] = d.shaftAngle;
    PutFigure(o, "volume", d.volume, Dimension::Volume, scale);
    o["where"] = where;
    return o;
}

void PutEngineDisplacement(QJsonObject& report, double chamberDisplacement, const OptionalScale& scale)
{
    // Counts one chamber per rotor; the text below takes its number from the same constant, so the
    // two cannot disagree.
    PutFigure(report, "engine_displacement", kRotors * chamberDisplacement, Dimension::Volume, scale);
    report["engine_displacement_convention"] = QString("one chamber per rotor per shaft turn: %1 rotors x "
                                                       "chamber_displacement_model")
                                                   .arg(kRotors);
}
