// The length scale: each dimension converted by its power of the scale, and the energy unit
// (bar x model units cubed) to joules and back.
#include <gtest/gtest.h>

#include <string>

#include "analysis/units.h"

TEST(Units, EachDimensionScalesByItsPowerOfTheScale)
{
    const LengthScale s(2.5);  // 2.5 mm per model unit
    const struct {
        Dimension dimension;
        double factor;
        const char* suffix;
    } cases[] = {
        {Dimension::Length, 2.5, "_mm"},
        {Dimension::Area, 6.25, "_mm2"},
        {Dimension::Volume, 15.625 / 1000, "_cm3"},         // (2.5 mm)³ = 15.625 mm³
        {Dimension::Energy, 15.625e-9 * 1e5, "_J"},         // 1 bar on 15.625 mm³
        {Dimension::Power, 15.625e-9 * 1e5 / 1000, "_kW"},  // that energy each second, in kilowatts
        {Dimension::Torque, 15.625e-9 * 1e5, "_N_m"},       // that energy per radian
        {Dimension::Speed, 2.5e-3, "_m_s"},                 // 2.5 mm a second
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.suffix);
        EXPECT_DOUBLE_EQ(s.Convert(c.dimension, 4.0), 4.0 * c.factor);
        EXPECT_EQ(std::string(ScaledSuffix(c.dimension)), c.suffix);
    }
    EXPECT_DOUBLE_EQ(s.EnergyInModelUnits(s.Convert(Dimension::Energy, 1234.5)), 1234.5);
    // An engine drawn in millimetres: 1,000 model units cubed are a cubic centimetre.
    EXPECT_DOUBLE_EQ(LengthScale(1).Convert(Dimension::Volume, 1000), 1.0);
}
