// A design's engine shape as it is drawn: at the built-in engine's size in the view (its
// generating radius at the built-in one's, every length scaled alike), so the camera and its
// limits hold for every design. Refuses a design whose rotor cannot be built: one that cannot
// exist at all, and one whose rotor cannot hold its ring gear. Relies on the design's own
// figures (analysis/rotor_design.h); builds no mesh.
#pragma once

#include "analysis/rotor_design.h"
#include "assets/meshgen/engine_shape.h"
#include "base/result.h"

namespace meshgen {

// Model units of the view per unit of the design: the built-in generating radius over the design's.
double ViewScale(const DesignInput& design);

// The ring gear (pitch radius 3e, like the built-in one's 12 at e = 4) needs its tooth depth
// (0.2e, tips at 2.9e and roots at 3.1e) and a rim as thick again behind its roots, inside the
// flank's middle: 3.3e at most as far from the rotor centre as the middle. For a generating
// radius R and flank inset d that is K = R / e of at least 5.3 R / (R - d).
constexpr double kRingGearReach = 3.3;  // times e
double SmallestKHoldingRingGear(double generatingRadius, double flankInset);

// The shape of a design drawn at the built-in size, or why it cannot be drawn. Every built-in
// dimension that the design does not change stays; those it does move by how much the design's
// differ from the built-in design's, so the built-in design gives BuiltinShape() bit for bit.
Result<EngineShape> ShapeOfDesign(const DesignInput& design);

}  // namespace meshgen
