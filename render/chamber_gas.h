// The gas in the six working chambers: a textured strip along the housing between the apexes
// and two flat faces across each chamber, their atlas band chosen by the chamber's stroke. Reads
// the chamber outlines computed earlier in the same frame; leaves texturing disabled.
#pragma once

#include "engine/view_state.h"

enum class ChamberStroke { Exhaust, Overlap, FreshCharge, Combustion, Expansion };

// The stroke a chamber angle shows (any angle from 0 to 660; whole turns are taken off first).
ChamberStroke StrokeOfChamberAngle(float chamberAngle);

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
