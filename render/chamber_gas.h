// The gas in the six working chambers: a textured strip along the housing between the apexes
// and two flat faces across each chamber, their atlas band chosen by the chamber's stroke. Reads
// the chamber outlines computed earlier in the same frame; leaves texturing disabled.
#pragma once

#include "engine/view_state.h"

enum class ChamberStroke { Exhaust, Overlap, FreshCharge, Combustion, Expansion };

constexpr int kStrokeCount = 5;

// The stroke a chamber angle shows (any angle from 0 to 660; whole turns are taken off first).
ChamberStroke StrokeOfChamberAngle(float chamberAngle);
// The stroke's name as written in reports: "Exhaust", "Overlap", "FreshCharge", "Combustion",
// "Expansion".
const char* StrokeName(ChamberStroke stroke);
// The chamber angle passed for chamber k (0 to 5) at rotor angle rho: rho plus the chamber's
// offset, unreduced (0 to 660).
float ChamberAngleOf(int chamber, float rotorAngle);

// The atlas region a stroke's gas samples: s from s0 to s1 (columns), t from t0 to t1 (rows).
struct AtlasBand {
    float s0, s1, t0, t1;
};
AtlasBand StrokeBand(ChamberStroke stroke);

// The wall strips of all six chambers in one quad batch, inside the textured-effect bracket.
void DrawChamberWalls(const ViewState& vs);
// Quads of one wall strip from X = 19b to 4b (b = +1 front bank, -1 rear bank); call inside a
// GL_QUADS batch.
void DrawChamberWallStrip(const float housing[kChamberPoints][2], float bankSign, float chamberAngle);
// The two side faces of all six chambers in one quad batch.
void DrawChamberSides(const ViewState& vs);
// Quads of one side face at X between flank and housing; call inside a GL_QUADS batch.
void DrawChamberSideFace(const float flank[kChamberPoints][2], const float housing[kChamberPoints][2], float x,
                         float chamberAngle);
