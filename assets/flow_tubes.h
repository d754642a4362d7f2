// The constant geometry of the four port-flow tubes: rings of nine points (the ninth repeats the
// first) with outward normals, built once from their ring-centre tables. The stroke display draws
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

// From the top of the runner's bend down into the intake port; its points run the other way
// round from the other tubes'.
const FlowTube& IntakeSprayTube();
// Through the intake runner, from its outer end into the intake port.
const FlowTube& IntakeFlowTube();
// Out of each bank's exhaust port, up and back along -X; both given at their own bank.
const FlowTube& ExhaustFrontTube();
const FlowTube& ExhaustRearTube();
