// What both reports give alike wherever the quantity exists: the displacement by every convention
// in use, the figures at a shaft speed and the designer's warnings, as JSON, each named with its
// convention. Relies on analysis/ for every figure; draws nothing.
#pragma once

#include <optional>
#include <vector>

#include <QJsonArray>
#include <QJsonObject>

#include "analysis/design_warnings.h"
#include "analysis/units.h"

// How both reports measure the apex seal's lean.
extern const char kSealLeanConvention[];

// engine_displacement (per shaft turn), rotor_displacement_per_rotor_turn and
// piston_equivalent_displacement beside chamber_displacement_model, each with its _convention.
void PutDisplacements(QJsonObject& report, double chamberDisplacement, const OptionalScale& scale);

// The figures at `rpm` of an engine of generating radius R and eccentricity e: the rotor's speed,
// the apex seal's sliding speeds and the tip speed, and, given the ideal cycle's work per chamber
// cycle, the indicated power and torque.
QJsonObject AtSpeedJson(double generatingRadius, double eccentricity, double rpm,
                        const std::optional<double>& workPerChamberCycle, const OptionalScale& scale);

// The warnings as objects of figure, value, limit and text; with the limits they are held to.
QJsonArray WarningsJson(const std::vector<DesignWarning>& warnings);
QJsonObject WarningLimitsJson();
