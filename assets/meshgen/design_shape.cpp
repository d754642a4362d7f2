// A design drawn at the built-in size: its trochoid, bank width, flank middle and recess, and the
// places of plugs and ports on its running surface (the housing parameters of the built-in ones).
#include "assets/meshgen/design_shape.h"

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>

#include "analysis/rotor_kinematics.h"

namespace meshgen {
namespace {

std::string Figure(double v, int digits = 4)
{
    char text[40];
    std::snprintf(text, sizeof text, "%.*g", digits, v);
    return text;
}

// Two figures compared in a message, with as many digits (four at least) as tell them apart.
std::pair<std::string, std::string> Apart(double a, double b)
{
    int digits = 4;
    while (digits < 17 && Figure(a, digits) == Figure(b, digits))
        ++digits;
    return {Figure(a, digits), Figure(b, digits)};
}

// The built-in running surface's parameter (radians) where it crosses y, on the half where z
// has the sign of `side`: y falls from R + e to -(R + e) as a runs from 0 to pi.
double BuiltinParameterAtY(double y, double side)
{
    double lo = 0, hi = kPi;
    for (int i = 0; i < 200; ++i) {
        const double mid = (lo + hi) / 2;
        (TrochoidPoint(kGeneratingRadius, kEccentricity, mid).y > y ? lo : hi) = mid;
    }
    const double a = (lo + hi) / 2;
    return side > 0 ? a : -a;
}

// How far the design's running surface stands from the built-in one at the built-in place (y, z
// side) of a plug or port: exactly nothing for the built-in design.
Vec2 ShiftOnSurface(const DesignInput& view, double y, double side)
{
    const double a = BuiltinParameterAtY(y, side);
    const PlanePoint builtin = TrochoidPoint(kGeneratingRadius, kEccentricity, a);
    const PlanePoint moved = TrochoidPoint(view.generatingRadius, view.eccentricity, a);
    return {moved.y - builtin.y, moved.z - builtin.z};
}

// The flank middle as the generator builds it: the inner envelope's middle, R - 2e, less the inset.
double FlankMiddleOf(const DesignInput& d) { return (d.generatingRadius - 2 * d.eccentricity) - d.flankInset; }

// The recess's footprint up to a constant: the flank arc it spans (half the flank's, as the
// generator's rotor has it) times its length along the rotor (two thirds of the width).
double RecessFootprint(const EngineShape& shape)
{
    const double R = shape.generatingRadius, m = shape.flankMiddle;
    const double along = R / 2, across = R * std::sqrt(3.0) / 2;
    const double c = (R * R - m * m) / (2 * m - 2 * along);
    return (m + c) * std::atan2(across, along + c) * shape.Width();
}

constexpr double kBuiltinPortY = 12.7;  // the ports' middles on the built-in running surface

}  // namespace

double ViewScale(const DesignInput& design) { return kGeneratingRadius / design.generatingRadius; }

Result<EngineShape> ShapeOfDesign(const DesignInput& design)
{
    const Result<RotorDesign> made = RotorDesign::Make(design);
    if (!made)
        return made.Failed();
    const double e = design.eccentricity;
    if (const RingGearFit gear = RingGearOf(*made); !gear.Fits()) {
        const double k = design.generatingRadius / e,
                     least = SmallestKHoldingRingGear(design.generatingRadius, design.flankInset);
        const auto [reach, middle] = Apart(gear.reach, gear.flankMiddle);
        const auto [kText, leastText] = Apart(k, least);
        return Fail("the rotor cannot hold its ring gear: the gear (pitch radius 3e = " + Figure(gear.pitchRadius) +
                    ") with its teeth and rim reaches " + reach +
                    " from the rotor centre, past the "
                    "flank's middle at " +
                    middle + "; K = R / e = " + kText + " must be at least " + leastText + " for this flank");
    }
    const double k = design.generatingRadius / e, widthRatio = design.width / design.generatingRadius;
    if (!AtMostBound(k, kMaxDrawnK)) {
        const auto [kText, bound] = Apart(k, kMaxDrawnK);
        return Fail(
            "K = R / e = " + kText + " is above " + bound +
            ", the most the 3-D engine is built for: beyond "
            "it the rotor housing's faces about the plug bores do not mesh (--report and --plot answer for it)");
    }
    if (!AtLeastBound(widthRatio, kMinDrawnWidthRatio)) {
        const auto [ratio, bound] = Apart(widthRatio, kMinDrawnWidthRatio);
        return Fail("the width over the generating radius, B / R = " + ratio + ", is below " + bound +
                    ", the "
                    "narrowest the 3-D engine is built for: narrower, the intake runners do not fit between the ports "
                    "(--report and --plot answer for it)");
    }
    if (!AtMostBound(widthRatio, kMaxDrawnWidthRatio)) {
        const auto [ratio, bound] = Apart(widthRatio, kMaxDrawnWidthRatio);
        return Fail("the width over the generating radius, B / R = " + ratio + ", is above " + bound +
                    ", the widest "
                    "the 3-D engine is drawn: wider, its ends come nearer the closest camera than the view's near "
                    "plane and it is seen from inside (--report and --plot answer for it)");
    }

    const double s = ViewScale(design);
    const DesignInput view{design.generatingRadius * s, e * s, design.width * s, design.flankInset * s,
                           design.recessVolume * s * s * s};
    const EngineShape builtin = BuiltinShape();
    EngineShape shape = builtin;
    shape.generatingRadius = view.generatingRadius;
    shape.eccentricity = view.eccentricity;
    shape.bankFar = builtin.bankNear + view.width;
    shape.flankMiddle = builtin.flankMiddle + (FlankMiddleOf(view) - FlankMiddleOf(kBuiltinDesign));
    // The built-in recess, 0.7 deep, holds the built-in design's recess volume; another volume
    // deepens it in proportion, over the footprint of the design's flank and width.
    shape.recessDepth = builtin.recessDepth * (view.recessVolume / kBuiltinDesign.recessVolume) *
                        (RecessFootprint(builtin) / RecessFootprint(shape));
    for (int k = 0; k < 2; ++k) {
        shape.plugShift[k] = ShiftOnSurface(view, EngineShape::kBuiltinPlugY[k], -1);
        shape.portShift[k] = ShiftOnSurface(view, k == 0 ? kBuiltinPortY : -kBuiltinPortY, 1);
    }
    return shape;
}

}  // namespace meshgen
