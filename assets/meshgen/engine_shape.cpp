// The built-in shape and the maps of built-in places onto a shape. Every map is the identity,
// bit for bit, on the built-in shape (its ratios are exactly 1 and its shifts exactly 0), so the
// built-in data does not depend on how a design would move it.
#include "assets/meshgen/engine_shape.h"

#include "assets/engine_dimensions.h"

namespace meshgen {

double EngineShape::GearScale() const { return eccentricity / kBuiltinEccentricity; }

double EngineShape::BankX(double x) const
{
    const double a = std::fabs(x);
    double moved = a;
    if (a > kBuiltinBankFar)
        moved = a + (Width() - (kBuiltinBankFar - kBuiltinBankNear));
    else if (a > kBuiltinBankNear)
        moved = bankNear + (a - kBuiltinBankNear) * (Width() / (kBuiltinBankFar - kBuiltinBankNear));
    return std::copysign(moved, x);
}

double EngineShape::PortX(double x) const
{
    const double a = std::fabs(x), shift = BankMiddle() - kBuiltinBankMiddle;
    const double moved = a < kBuiltinPortSpan ? a * ((kBuiltinPortSpan + shift) / kBuiltinPortSpan) : a + shift;
    return std::copysign(moved, x);
}

EngineShape BuiltinShape()
{
    EngineShape s{};
    s.generatingRadius = kGeneratingRadius;
    s.eccentricity = kEccentricity;
    s.bankNear = EngineShape::kBuiltinBankNear;
    s.bankFar = EngineShape::kBuiltinBankFar;
    s.flankMiddle = 18.995;  // just clears the running surface at every rotor angle
    s.recessDepth = 0.7;
    s.plugShift[0] = s.plugShift[1] = {0, 0};
    s.portShift[0] = s.portShift[1] = {0, 0};
    return s;
}

}  // namespace meshgen
