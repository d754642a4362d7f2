// The records of the built-in engine parts: an indexed triangle mesh with per-vertex normals, a
// fixed material, and a catalogue part joining both with an optional opacity source.
// Read-only constant data for the whole run; nothing here calls GL (see render/draw_part.h).
#pragma once

#include <cstdint>

// One indexed triangle mesh. Normals are per vertex: the normal count equals the position count
// and each triangle's normal-index triple equals its position-index triple. Corners run
// counter-clockwise seen from the side the normals point to.
struct MeshDesc {
    const float (*positions)[3];          // positionCount points (x, y, z), model units
    const int32_t (*positionIndices)[3];  // triangleCount triples into positions
    const float (*normals)[3];            // positionCount unit vectors
    const int32_t (*normalIndices)[3];    // triangleCount triples into normals
    int32_t triangleCount;
    int32_t positionCount;
};

// The fifteen parts, in catalogue order.
enum class PartId : int {
    RotorMark,
    RotorBody,
    RotorSealRings,
    RotorHousing,
    CenterHousing,
    EccentricShaft,
    StationaryGear,
    PlugShell,
    PlugInsulator,
    PlugTerminal,
    PlugElectrode,
    IntakePlenum,
    FuelRail,
    IntakeRunners,
    ExhaustManifold,
};
constexpr int kPartCount = 15;

// The generated data set (assets/meshgen), one mesh per part in catalogue order.
extern const MeshDesc kBuiltinMeshes[kPartCount];
const char* PartName(PartId id);
