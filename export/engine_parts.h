// The engine as one frame draws it, for the mesh exports: every drawn part's triangles moved to
// where the frame puts them, with its name and its material at the frame's opacity. Walks the
// scene's own composition; no GL, no file format.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "assets/catalogue.h"
#include "engine/view_state.h"

struct PlacedPart {
    std::string name;  // the part's name; parts drawn for both banks end in _front or _rear
    PartId id;
    const MaterialSet* material;
    float opacity;                                         // the material's diffuse alpha as the frame draws it
    std::vector<std::array<float, 3>> positions, normals;  // one normal per position, as the mesh's
    std::vector<std::array<int32_t, 3>> triangles;         // corners into positions, counter-clockwise
};

// The parts drawn for vs (its shaft angle derived as a frame derives it), in drawing order, hidden
// ones left out. Positions in model units.
std::vector<PlacedPart> EngineParts(const ViewState& vs);
