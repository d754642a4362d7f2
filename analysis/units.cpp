// Unit conversion. One bar is 1e5 Pa and one model unit cubed is (s mm)³ = s³ 1e-9 m³, so
// bar x model units cubed is s³ 1e-4 J; one model unit cubed is s³ / 1000 cm³. A joule a second is a
// watt and a joule a radian a newton metre; a millimetre a second is a thousandth of a metre a second.
#include "analysis/units.h"

namespace {
constexpr double kJoulesPerBarCubicMillimetre = 1e5 * 1e-9;
constexpr double kCubicMillimetresPerCubicCentimetre = 1000;
constexpr double kWattsPerKilowatt = 1000;
constexpr double kMillimetresPerMetre = 1000;
}  // namespace

const char* ScaledSuffix(Dimension dimension)
{
    switch (dimension) {
    case Dimension::Length: return "_mm";
    case Dimension::Area: return "_mm2";
    case Dimension::Volume: return "_cm3";
    case Dimension::Energy: return "_J";
    case Dimension::Power: return "_kW";
    case Dimension::Torque: return "_N_m";
    case Dimension::Speed: return "_m_s";
    }
    return "";
}

const char* ScaledUnit(Dimension dimension)
{
    switch (dimension) {
    case Dimension::Length: return "mm";
    case Dimension::Area: return "mm²";
    case Dimension::Volume: return "cm³";
    case Dimension::Energy: return "J";
    case Dimension::Power: return "kW";
    case Dimension::Torque: return "N·m";
    case Dimension::Speed: return "m/s";
    }
    return "";
}

double LengthScale::Convert(Dimension dimension, double value) const
{
    const double cube = m_mm * m_mm * m_mm;
    switch (dimension) {
    case Dimension::Length: return value * m_mm;
    case Dimension::Area: return value * m_mm * m_mm;
    case Dimension::Volume: return value * cube / kCubicMillimetresPerCubicCentimetre;
    case Dimension::Energy: return value * cube * kJoulesPerBarCubicMillimetre;
    case Dimension::Power: return value * cube * kJoulesPerBarCubicMillimetre / kWattsPerKilowatt;
    case Dimension::Torque: return value * cube * kJoulesPerBarCubicMillimetre;
    case Dimension::Speed: return value * m_mm / kMillimetresPerMetre;
    }
    return value;
}

double LengthScale::EnergyInModelUnits(double joules) const
{
    return joules / (m_mm * m_mm * m_mm * kJoulesPerBarCubicMillimetre);
}
