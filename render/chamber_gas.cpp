// Chamber gas. The three plain strokes map one atlas band across each surface; the two burning
// strokes share the band s 0.26 to 0.49 and split each surface at its middle so that their picture
// is mirrored about it and slides with the chamber angle. Only texture coordinates and vertices
// are emitted: the quads take the normal left current by earlier drawing.
#include "render/chamber_gas.h"

#include <GL/gl.h>

#include "assets/material.h"
#include "render/drawn_engine.h"
#include "render/effect_material.h"

namespace {
// clang-format off
const MaterialSet kWallMaterial{
    GL_FRONT_AND_BACK, {1.0f, 1.0f, 1.0f, 0.75f}, {1.0f, 1.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f},
    true, {0.6f, 0.6f, 0.6f, 1.0f}, 10.0f};
const MaterialSet kSideMaterial{
    GL_FRONT_AND_BACK, {1.0f, 1.0f, 1.0f, 0.75f}, {1.0f, 1.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f},
    true, {0.6f, 0.6f, 0.6f, 1.0f}, 15.0f};
// clang-format on

constexpr int kSegments = kChamberPoints - 1;

// Per chamber: its bank sign and the offset added to the rotor angle for its chamber angle. The
// X of its two side faces are the drawn engine's, times the bank sign.
struct ChamberPlace {
    float bankSign;
    float angleOffset;
};
constexpr ChamberPlace kChambers[kChamberCount] = {
    {1.0f, 0.0f}, {1.0f, 240.0f}, {1.0f, 120.0f}, {-1.0f, 180.0f}, {-1.0f, 60.0f}, {-1.0f, 300.0f},
};

// What a stroke puts on a surface: s at its outer edge, inner edge and (burning strokes) middle,
// and t at the two ends of segment i.
struct StrokeMapping {
    bool split;
    float sOuter;
    float sInner;
    float sMiddle;
    float tStep;
    bool upperHalf;  // combustion: t from 0.5 + step i to 0.541 + step i
};

float ReducedChamberAngle(float c)
{
    while (c >= 360.0f)
        c -= 360.0f;
    return c;
}

StrokeMapping MappingOf(float chamberAngle)
{
    const float c = ReducedChamberAngle(chamberAngle);
    const ChamberStroke stroke = StrokeOfChamberAngle(c);
    switch (stroke) {
    case ChamberStroke::FreshCharge:
    case ChamberStroke::Exhaust:
    case ChamberStroke::Overlap: {
        const AtlasBand band = StrokeBand(stroke);  // s from the outer edge to the inner one
        return {false, band.s0, band.s1, 0.0f, 0.083f, false};
    }
    case ChamberStroke::Combustion: {
        const float edge = 0.26f + 0.002f * (c - 270.0f);
        const float middle = 0.35f + 0.0020833334f * (c - 270.0f);
        return {true, edge, edge, middle, 0.041f, true};
    }
    case ChamberStroke::Expansion: {
        const float edge = 0.39f - 0.003846154f * (c - 330.0f);
        const float middle = 0.49f - 0.004166667f * (c - 330.0f);
        return {true, edge, edge, middle, 0.041f, false};
    }
    }
    return {};
}

// t of the two ends of segment i: step i and step (i + 1), or for combustion 0.5 + step i and
// 0.541 + step i.
void SegmentT(const StrokeMapping& m, int i, float* t0, float* t1)
{
    const float fi = static_cast<float>(i);
    if (m.upperHalf) {
        *t0 = 0.5f + m.tStep * fi;
        *t1 = 0.541f + m.tStep * fi;
    } else {
        *t0 = m.tStep * fi;
        *t1 = m.tStep * static_cast<float>(i + 1);
    }
}

void Vertex(float s, float t, float x, const float p[2])
{
    glTexCoord2f(s, t);
    glVertex3f(x, p[0], p[1]);
}

// One edge of a segment's quad: its X, its two (y, z) points (at point i and i + 1) and its s.
struct Edge {
    float x;
    const float* p0;
    const float* p1;
    float s;
};

// a at point i, b at point i, b at point i + 1, a at point i + 1.
void Quad(const Edge& a, const Edge& b, float t0, float t1)
{
    Vertex(a.s, t0, a.x, a.p0);
    Vertex(b.s, t0, b.x, b.p0);
    Vertex(b.s, t1, b.x, b.p1);
    Vertex(a.s, t1, a.x, a.p1);
}

void BeginGasBatch(const MaterialSet& m)
{
    BeginTexturedEffect(m);
    glBegin(GL_QUADS);
}

void EndGasBatch()
{
    glEnd();
    EndTexturedEffect();
}

float ChamberAngle(const ViewState& vs, int k) { return ChamberAngleOf(k, vs.m_rotorAngle); }
}  // namespace

float ChamberAngleOf(int chamber, float rotorAngle) { return rotorAngle + kChambers[chamber].angleOffset; }

const char* StrokeName(ChamberStroke stroke)
{
    switch (stroke) {
    case ChamberStroke::Exhaust: return "Exhaust";
    case ChamberStroke::Overlap: return "Overlap";
    case ChamberStroke::FreshCharge: return "FreshCharge";
    case ChamberStroke::Combustion: return "Combustion";
    case ChamberStroke::Expansion: return "Expansion";
    }
    return "";
}

// The plain strokes' bands run t over twelve segments of 0.083; the burning strokes share one
// band of s, combustion in its upper half of t and expansion in its lower half.
AtlasBand StrokeBand(ChamberStroke stroke)
{
    switch (stroke) {
    case ChamberStroke::FreshCharge: return {0.0f, 0.24f, 0.0f, 0.996f};
    case ChamberStroke::Exhaust: return {0.76f, 0.98f, 0.0f, 0.996f};
    case ChamberStroke::Overlap: return {0.51f, 0.62f, 0.0f, 0.996f};
    case ChamberStroke::Combustion: return {0.26f, 0.49f, 0.5f, 0.992f};
    case ChamberStroke::Expansion: return {0.26f, 0.49f, 0.0f, 0.492f};
    }
    return {};
}

ChamberStroke StrokeOfChamberAngle(float chamberAngle)
{
    const float c = ReducedChamberAngle(chamberAngle);
    if (c > 120.0f && c < 270.0f)
        return ChamberStroke::FreshCharge;
    if (c >= 270.0f && c < 330.0f)
        return ChamberStroke::Combustion;
    if (c >= 330.0f && c < 360.0f)
        return ChamberStroke::Expansion;
    if (c >= 0.0f && c < 70.0f)
        return ChamberStroke::Exhaust;
    return ChamberStroke::Overlap;  // 70 to 120, both included
}

void DrawChamberWallStrip(const float housing[kChamberPoints][2], float bankSign, float chamberAngle)
{
    const StrokeMapping m = MappingOf(chamberAngle);
    const GasDimensions& gas = DrawnEngine().strokes.gas;
    const float outerX = gas.bankOuterX * bankSign;
    const float innerX = gas.bankInnerX * bankSign;
    const float middleX = gas.bankMiddleX * bankSign;
    for (int i = 0; i < kSegments; ++i) {
        float t0, t1;
        SegmentT(m, i, &t0, &t1);
        const float* h0 = housing[i];
        const float* h1 = housing[i + 1];
        if (!m.split) {
            Quad({outerX, h0, h1, m.sOuter}, {innerX, h0, h1, m.sInner}, t0, t1);
        } else {
            Quad({outerX, h0, h1, m.sOuter}, {middleX, h0, h1, m.sMiddle}, t0, t1);
            Quad({middleX, h0, h1, m.sMiddle}, {innerX, h0, h1, m.sInner}, t0, t1);
        }
    }
}

void DrawChamberSideFace(const float flank[kChamberPoints][2], const float housing[kChamberPoints][2], float x,
                         float chamberAngle)
{
    const StrokeMapping m = MappingOf(chamberAngle);
    for (int i = 0; i < kSegments; ++i) {
        float t0, t1;
        SegmentT(m, i, &t0, &t1);
        const float* f0 = flank[i];
        const float* f1 = flank[i + 1];
        const float* h0 = housing[i];
        const float* h1 = housing[i + 1];
        if (!m.split) {
            Quad({x, f0, f1, m.sOuter}, {x, h0, h1, m.sInner}, t0, t1);
        } else {
            // A seam along the midline between flank and housing; no point moves.
            const float m0[2] = {f0[0] + (h0[0] - f0[0]) / 2.0f, f0[1] + (h0[1] - f0[1]) / 2.0f};
            const float m1[2] = {f1[0] + (h1[0] - f1[0]) / 2.0f, f1[1] + (h1[1] - f1[1]) / 2.0f};
            Quad({x, f0, f1, m.sOuter}, {x, m0, m1, m.sMiddle}, t0, t1);
            Quad({x, m0, m1, m.sMiddle}, {x, h0, h1, m.sInner}, t0, t1);
        }
    }
}

void DrawChamberWalls(const ViewState& vs)
{
    BeginGasBatch(kWallMaterial);
    for (int k = 0; k < kChamberCount; ++k)
        DrawChamberWallStrip(vs.m_chamberHousingPts[k], kChambers[k].bankSign, ChamberAngle(vs, k));
    EndGasBatch();
}

void DrawChamberSides(const ViewState& vs)
{
    const GasDimensions& gas = DrawnEngine().strokes.gas;
    BeginGasBatch(kSideMaterial);
    for (int k = 0; k < kChamberCount; ++k)
        for (float x : gas.faceX)
            DrawChamberSideFace(vs.m_chamberFlankPts[k], vs.m_chamberHousingPts[k], x * kChambers[k].bankSign,
                                ChamberAngle(vs, k));
    EndGasBatch();
}
