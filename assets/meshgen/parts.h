// The generators of the fifteen engine parts, one per catalogue row, each building its part in
// the engine frame at its front-bank place (X engine axis, front bank between the shape's bank
// faces, Y major axis with intake +Y, Z minor axis with manifolds +Z and plugs -Z) for an engine
// shape. Contracts are at the definitions, given with the built-in shape's figures.
#pragma once

#include "assets/meshgen/engine_shape.h"
#include "assets/meshgen/mesh_builder.h"

namespace meshgen {

Mesh BuildRotorMark(const EngineShape& shape);        // rotor.cpp
Mesh BuildRotorBody(const EngineShape& shape);        // rotor.cpp
Mesh BuildRotorSealRings(const EngineShape& shape);   // rotor.cpp
Mesh BuildRotorHousing(const EngineShape& shape);     // housing.cpp
Mesh BuildCenterHousing(const EngineShape& shape);    // center_plate.cpp
Mesh BuildEccentricShaft(const EngineShape& shape);   // shaft.cpp
Mesh BuildStationaryGear(const EngineShape& shape);   // gear.cpp
Mesh BuildPlugShell(const EngineShape& shape);        // plugs.cpp
Mesh BuildPlugInsulator(const EngineShape& shape);    // plugs.cpp
Mesh BuildPlugTerminal(const EngineShape& shape);     // plugs.cpp
Mesh BuildPlugElectrode(const EngineShape& shape);    // plugs.cpp
Mesh BuildIntakePlenum(const EngineShape& shape);     // intake.cpp
Mesh BuildFuelRail(const EngineShape& shape);         // intake.cpp
Mesh BuildIntakeRunners(const EngineShape& shape);    // intake.cpp
Mesh BuildExhaustManifold(const EngineShape& shape);  // exhaust.cpp

}  // namespace meshgen
