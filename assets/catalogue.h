// The part catalogue: each engine part with its mesh, its material and which of the view's
// transparency settings (if any) supplies its opacity at draw time.
#pragma once

#include "assets/material.h"
#include "assets/mesh.h"

enum class AlphaSource { None, Housing, Intake, Exhaust };

struct MeshPart {
    const MeshDesc& mesh;
    MaterialSet material;  // stored diffuse alpha is 1; an alpha source replaces it when drawn
    AlphaSource alphaSource;
};

const MeshPart& GetPart(PartId id);
