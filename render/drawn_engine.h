// Which engine the draw path draws: the built-in one, unless a program chose another before its
// first frame (velkor-render and the viewer do for a design). The scene, the chamber outlines,
// the gas, the spark flash and the port flows all read their meshes and dimensions from it, so
// one frame never mixes two engines. No GL here.
#pragma once

#include "assets/engine_description.h"
#include "render/scene_composition.h"

const EngineDescription& DrawnEngine();
// From the next frame on, draws `engine`, which must outlive the drawing (or until another is
// chosen). The built-in engine is BuiltinEngine().
void SetDrawnEngine(const EngineDescription& engine);
// Where the drawn engine's parts go: its eccentricity and bank offset.
inline ScenePlacement DrawnPlacement() { return {DrawnEngine().eccentricity, DrawnEngine().rearBankOffset}; }
