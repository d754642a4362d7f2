// Where every part of the engine goes in a frame, as one sequence of steps: the matrix pushes,
// moves and turns, the parts, the culling around single-sided ones and the stroke display's place.
// The frame walks it with GL (render/scene.cpp) and the exports with their own matrices; no GL here.
#pragma once

#include "assets/mesh.h"
#include "engine/view_state.h"

// What the composition tells whoever walks it, in drawing order. Angles in degrees about the
// axis (x, y, z), as glRotatef takes them; every push is popped within the composition.
class SceneWalk {
public:
    virtual void Push() = 0;
    virtual void Pop() = 0;
    virtual void Translate(float x, float y, float z) = 0;
    virtual void Rotate(float degrees, float x, float y, float z) = 0;
    virtual void Part(PartId id) = 0;
    virtual void Culling(bool on) = 0;
    virtual void StrokeDisplay() = 0;

protected:
    ~SceneWalk() = default;
};

// The engine's figures the placement takes: each rotor centre's distance from the shaft axis,
// and how far along X the rear bank's parts lie from the front bank's (the drawn engine's,
// render/drawn_engine.h, for a frame or an export).
struct ScenePlacement {
    float eccentricity;
    float rearBankOffset;
};

// The whole engine for a view state whose shaft angle has been derived from its rotor angle:
// plugs of both banks, shaft, gears, rotors, the stroke display when it is on, then housings and
// manifolds by their flags.
void ComposeScene(const ViewState& vs, const ScenePlacement& placement, SceneWalk& walk);
// Both rotors at rotor angle rho (degrees), on the eccentric, the rear one 180 degrees apart.
void ComposeRotors(float rho, const ScenePlacement& placement, SceneWalk& walk);
