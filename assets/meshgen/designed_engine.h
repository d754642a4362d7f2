// An engine built at run time for a design: its fifteen meshes from the generator and the stroke
// display's dimensions, held in single precision as the drawing takes them, behind one engine
// description. Builds once; nothing is built while drawing. Relies on design_shape for the
// design's shape and its refusals.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "analysis/rotor_design.h"
#include "assets/engine_description.h"
#include "assets/meshgen/engine_shape.h"
#include "base/result.h"

namespace meshgen {

class DesignedEngine {
public:
    // The engine of a design at the built-in size in the view, or why it cannot be drawn.
    static Result<std::unique_ptr<DesignedEngine>> Make(const DesignInput& design);
    // The engine of a shape as it is (the built-in shape gives the built-in meshes).
    static Result<std::unique_ptr<DesignedEngine>> OfShape(const EngineShape& shape);

    const EngineDescription& Description() const { return m_description; }
    const EngineShape& Shape() const { return m_shape; }

    DesignedEngine(const DesignedEngine&) = delete;
    DesignedEngine& operator=(const DesignedEngine&) = delete;

private:
    DesignedEngine() = default;

    struct StoredMesh {
        std::vector<std::array<float, 3>> positions, normals;
        std::vector<std::array<int32_t, 3>> indices;
    };
    EngineShape m_shape{};
    std::array<StoredMesh, kPartCount> m_stored;
    std::array<MeshDesc, kPartCount> m_meshes{};
    FlowTube m_tubes[4]{};
    EngineDescription m_description{};
};

// The stroke display's dimensions for a shape: the chamber outlines on its trochoid and flank, the
// gas between its bank faces, the flash at its plugs; the port tubes are left to the caller.
StrokeDimensions StrokeDimensionsOf(const EngineShape& shape);

}  // namespace meshgen
