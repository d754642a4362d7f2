// The engine's figures in physical units. The model has no physical size: a length scale
// (millimetres per model unit) turns its lengths, areas and volumes into mm, mm² and cm³, its
// energies (pressure in bar times volume in model units cubed) into joules, and the same per second,
// per radian and the lengths per second into kW, N·m and m/s. Pressures are in bar
// with or without a scale, since a pressure does not depend on the size. The one place where units
// are converted; no GL, no toolkit.
#pragma once

#include <optional>

// What a figure measures, which fixes how the length scale converts it.
enum class Dimension {
    Length,  // model units -> mm
    Area,    // model units squared -> mm²
    Volume,  // model units cubed -> cm³
    Energy,  // bar x model units cubed -> J
    Power,   // bar x model units cubed per second -> kW
    Torque,  // bar x model units cubed per radian -> N·m
    Speed,   // model units per second -> m/s
};

// The suffix a report adds to a figure's name for its converted value: "_mm", "_mm2", "_cm3", "_J",
// "_kW", "_N_m", "_m_s".
const char* ScaledSuffix(Dimension dimension);
// The converted unit's name as a reader sees it: "mm", "mm²", "cm³", "J", "kW", "N·m", "m/s".
const char* ScaledUnit(Dimension dimension);

// The range a scale may take, in millimetres per model unit: from a micrometre to a kilometre, so
// that every converted figure of an engine of sane proportions stays a finite, normal double.
constexpr double kMinScale = 1e-6;
constexpr double kMaxScale = 1e6;

class LengthScale {
public:
    // mmPerUnit must lie in [kMinScale, kMaxScale] (the command line checks it).
    explicit LengthScale(double mmPerUnit) : m_mm(mmPerUnit) {}
    double MillimetresPerUnit() const { return m_mm; }

    // A figure in model units (for Energy, bar x model units cubed) in the scaled unit.
    double Convert(Dimension dimension, double value) const;
    // Joules in bar x model units cubed: the inverse of Convert(Dimension::Energy, ...).
    double EnergyInModelUnits(double joules) const;

private:
    double m_mm;
};

// No scale: the model's own units only.
using OptionalScale = std::optional<LengthScale>;
