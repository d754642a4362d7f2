// The built-in engine's description: the compiled meshes, the eccentricity and bank offset, and
// the stroke display's figures exactly as the drawing has always used them (single precision).
#include "assets/engine_description.h"

#include "assets/engine_dimensions.h"

const EngineDescription& BuiltinEngine()
{
    // The outline's housing side runs 0.4 inside the housing mesh (radius 27.4); its flank arc
    // stands for the rotor flank, 12 steps of 4.21 degrees making 50.52.
    // clang-format off
    static const EngineDescription engine{
        kBuiltinMeshes,
        kEccentricity,
        -23.0f,
        {
            {27.0f, 53.2f, 34.887f, 155.0f, 4.21f},
            {19.0f, 4.0f, 11.5f, {18.9f, 4.1f}},
            {11.5f, 10.5f, 10.793f, 12.207f, 12.5f, -24.9f, -23.9f,
             {9.0f, 10.0f, 9.707f, 8.293f, 8.0f}, {-9.0f, -8.0f, -8.293f, -9.707f, -10.0f}},
            &IntakeSprayTube(),
            &IntakeFlowTube(),
            &ExhaustFrontTube(),
            &ExhaustRearTube(),
        },
    };
    // clang-format on
    return engine;
}
