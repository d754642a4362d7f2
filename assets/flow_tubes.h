// The constant geometry of the four port-flow tubes: rings of nine points (the ninth repeats the
// first) with outward normals, built once from their ring-centre tables (and, for an engine of
// another shape, from those tables moved). The stroke display draws
// them; their port ends are where the model's passages open into the housing, which the port
// timing measures. No GL here, and nothing is allocated after the first use.
#pragma once

constexpr int kFlowRingPoints = 9;  // eight corners in 45-degree steps, then the first again
constexpr int kFlowMaxRings = 16;

struct FlowTube {
    int rings;  // R; the tube has R - 1 rows of 8 quads
    float positions[kFlowMaxRings][kFlowRingPoints][3];
    float normals[kFlowMaxRings][kFlowRingPoints][3];
};

enum class FlowRingPlane { Across, PortFace };

// One ring of a tube's path: its centre, its half width along the side axis (the engine axis X
// where the path runs across it) and along the other axis (a circle has both equal to its
// radius), and its plane: across the path, or flat in the housing's top face (the port ovals).
struct FlowRing {
    float centre[3];
    float halfSide;
    float halfAcross;
    FlowRingPlane plane = FlowRingPlane::Across;
};
// Which way the points go round: seen along the path, Forward turns from the across axis to the
// side axis n x T, Reversed the other way. The quad corner order of each drawing routine matches it.
enum class FlowWinding { Forward, Reversed };
// A tube's path as the built-in engine has it: ring 0 first, traced along the runner, the plenum
// side and the manifold.
struct FlowPath {
    const FlowRing* rings;
    int count;  // 2 to kFlowMaxRings
    FlowWinding winding;
};
FlowPath IntakeSprayPath();
FlowPath IntakeFlowPath();
FlowPath ExhaustFrontPath();
FlowPath ExhaustRearPath();
// The tube along a path (an engine of another shape moves the built-in rings).
FlowTube BuildFlowTube(const FlowPath& path);

// From the top of the runner's bend down into the intake port; its points run the other way
// round from the other tubes'.
const FlowTube& IntakeSprayTube();
// Through the intake runner, from its outer end into the intake port.
const FlowTube& IntakeFlowTube();
// Out of each bank's exhaust port, up and back along -X; both given at their own bank.
const FlowTube& ExhaustFrontTube();
const FlowTube& ExhaustRearTube();
