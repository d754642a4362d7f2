// The mesh generator as a library: the fifteen parts of an engine shape, in catalogue order,
// rounded to the single precision they are stored and drawn in and checked against the data
// set's invariants. Builds only; writing them out (writer.h) or handing them to the drawing
// (designed_engine.h) is the caller's.
#pragma once

#include <string>
#include <vector>

#include "assets/meshgen/engine_shape.h"
#include "assets/meshgen/writer.h"

namespace meshgen {

// The parts of `shape`, or an empty list with one line in *reason naming the part that failed
// and why (a shape a part cannot be built for, or a part that breaks the invariants).
std::vector<NamedMesh> BuildEngineParts(const EngineShape& shape, std::string* reason);

}  // namespace meshgen
