// The generators of the fifteen engine parts, one per catalogue row, each building its part in
// the engine frame at its front-bank place (X engine axis, front bank X 4..19, Y major axis with
// intake +Y, Z minor axis with manifolds +Z and plugs -Z). Contracts are at the definitions.
#pragma once

#include "assets/engine_dimensions.h"
#include "assets/meshgen/mesh_builder.h"

namespace meshgen {

// The engine's shared dimensions, in model units (the generating radius, kGeneratingRadius, the
// eccentricity, kEccentricity, and the housing's width, kHousingWidth, come from
// assets/engine_dimensions.h, which the analysis and the drawing use too).
constexpr double kBankNear = 4.0;                       // front bank inner face
constexpr double kBankFar = kBankNear + kHousingWidth;  // front bank outer face: 19
constexpr double kPortX = 11.5;                         // middle of the front bank: plugs, ports, injector

Mesh BuildRotorMark();       // rotor.cpp
Mesh BuildRotorBody();       // rotor.cpp
Mesh BuildRotorSealRings();  // rotor.cpp
Mesh BuildRotorHousing();    // housing.cpp
Mesh BuildCenterHousing();   // center_plate.cpp
Mesh BuildEccentricShaft();  // shaft.cpp
Mesh BuildStationaryGear();  // gear.cpp
Mesh BuildPlugShell();       // plugs.cpp
Mesh BuildPlugInsulator();   // plugs.cpp
Mesh BuildPlugTerminal();    // plugs.cpp
Mesh BuildPlugElectrode();   // plugs.cpp
Mesh BuildIntakePlenum();    // intake.cpp
Mesh BuildFuelRail();        // intake.cpp
Mesh BuildIntakeRunners();   // intake.cpp
Mesh BuildExhaustManifold(); // exhaust.cpp

}  // namespace meshgen
