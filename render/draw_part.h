// Emitting a built-in mesh and drawing a catalogue part with its material inside a pushed
// lighting attribute group. Needs a current context with lighting on.
#pragma once

#include "assets/catalogue.h"

// The three opacities as sampled at the start of a frame; the alpha sources of the parts.
struct FrameAlphas {
    float housing = 1.0f;
    float intake = 1.0f;
    float exhaust = 1.0f;
};

// Independent triangles in stored order, normal before vertex; sets no other state.
void DrawMesh(const MeshDesc& mesh);
// Material (with the frame's alpha where the part has a source), the mesh, then the material
// as it was before.
void DrawPart(const MeshPart& part, const FrameAlphas& alphas);
