// A design's engine shape as it is drawn: at the built-in engine's size in the view (its
// generating radius at the built-in one's, every length scaled alike), so the camera and its
// limits hold for every design. Refuses a design whose rotor cannot be built: one that cannot
// exist at all, and one whose rotor cannot hold its ring gear. Relies on the design's own
// figures (analysis/rotor_design.h); builds no mesh.
#pragma once

#include "analysis/ring_gear.h"
#include "analysis/rotor_design.h"
#include "assets/meshgen/engine_shape.h"
#include "base/result.h"

namespace meshgen {

// The designs the 3-D engine is built for, beyond the ring gear's own limit (probed over K and B/R:
// every part builds soundly up to K 15.16 and from B/R 0.2485). Past K = 15 the rotor housing's
// flat faces about the plug bores no longer triangulate; below B/R = 0.25 the intake runners'
// flat faces do not. Above B/R = 2 the engine's ends come nearer the closest camera (85 from the
// middle) than its near plane (10), and the picture is taken from inside the engine.
constexpr double kMaxDrawnK = 15;
constexpr double kMinDrawnWidthRatio = 0.25;
constexpr double kMaxDrawnWidthRatio = 2;

// Model units of the view per unit of the design: the built-in generating radius over the design's.
double ViewScale(const DesignInput& design);

// The shape of a design drawn at the built-in size, or why it cannot be drawn (among the reasons,
// a rotor that cannot hold its ring gear: analysis/ring_gear.h). Every built-in
// dimension that the design does not change stays; those it does move by how much the design's
// differ from the built-in design's, so the built-in design gives BuiltinShape() bit for bit.
Result<EngineShape> ShapeOfDesign(const DesignInput& design);

}  // namespace meshgen
