// One engine as the drawing takes it: the fifteen meshes in catalogue order, the eccentricity and
// bank placement the scene's kinematics use, and the stroke display's dimensions (chamber
// outlines, chamber gas, spark flash, port-flow tubes). Plain data in single precision; no GL.
// The built-in engine's holds exactly the figures the drawing has always used.
#pragma once

#include "assets/flow_tubes.h"
#include "assets/mesh.h"

// The chamber outlines: the housing side on the epitrochoid of outlineRadius and the engine's
// eccentricity, the flank side an arc of flankRadius about a centre flankCentreOffset from the
// rotor centre towards the opposite apex, its 13 points from flankStart in steps of flankStep
// degrees from the flank direction.
struct OutlineDimensions {
    float outlineRadius;
    float flankRadius;
    float flankCentreOffset;
    float flankStart;
    float flankStep;
};

// The chamber gas: the front bank's faces and middle along X (times -1 for the rear bank) and
// the X of each chamber's two side faces, just inside the bank's side walls.
struct GasDimensions {
    float bankOuterX;
    float bankInnerX;
    float bankMiddleX;
    float faceX[2];  // outer, inner
};

// One plug's spark flash at no growth: the y of its centre and of its rim's rows, from its +y
// corner down (centre + 1, + 0.707, - 0.707, - 1 on the built-in engine).
struct SparkRows {
    float centre;
    float up;
    float upDiag;
    float downDiag;
    float down;
};
// The flash of a bank's two plugs, front-bank coordinates: x of the plugs' axis and of the rim's
// columns at no growth, the tips' z and the rim's z at no growth.
struct SparkDimensions {
    float plugX;
    float leftX, leftDiagX, rightDiagX, rightX;  // x - 1, x - 0.707, x + 0.707, x + 1
    float tipZ;
    float rimZ;
    SparkRows upper, lower;
};

struct StrokeDimensions {
    OutlineDimensions outline;
    GasDimensions gas;
    SparkDimensions spark;
    const FlowTube* intakeSpray;
    const FlowTube* intakeFlow;
    const FlowTube* exhaustFront;
    const FlowTube* exhaustRear;
};

struct EngineDescription {
    const MeshDesc* meshes;  // kPartCount meshes in catalogue order
    float eccentricity;      // shaft axis to rotor centre
    float rearBankOffset;    // the rear bank's parts are the front bank's moved this far along X
    StrokeDimensions strokes;

    const MeshDesc& Mesh(PartId id) const { return meshes[static_cast<int>(id)]; }
};

// The built-in engine: the generated data set and the drawing's own figures.
const EngineDescription& BuiltinEngine();
