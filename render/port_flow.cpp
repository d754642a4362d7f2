// Port flow. A full shaft turn slides each texture by one repeat of the atlas in t (t0 = -theta /
// 360); the atlas's repeat wrap makes it endless. The intake tubes emit one quad batch per row,
// the exhaust tubes one batch per quad. Texturing ends disabled, the material as it was.
#include "render/port_flow.h"

#include <GL/gl.h>

#include "render/effect_material.h"
#include "render/drawn_engine.h"

// clang-format off
MaterialSet IntakeSprayMaterial{
    GL_FRONT_AND_BACK, {0.8f, 0.8f, 0.9f, 0.9f}, {1.0f, 1.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f},
    true, {0.7f, 0.7f, 0.7f, 1.0f}, 12.0f};
const MaterialSet IntakeFlowMaterial{
    GL_FRONT_AND_BACK, {0.7f, 0.7f, 1.0f, 0.3f}, {1.0f, 1.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f},
    true, {0.1f, 0.1f, 0.1f, 1.0f}, 8.0f};
const MaterialSet ExhaustFrontMaterial{
    GL_FRONT_AND_BACK, {1.0f, 1.0f, 1.0f, 0.7f}, {1.0f, 1.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f},
    true, {0.1f, 0.1f, 0.1f, 1.0f}, 8.0f};
const MaterialSet ExhaustRearMaterial{
    GL_FRONT_AND_BACK, {1.0f, 1.0f, 1.0f, 0.7f}, {1.0f, 1.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f},
    true, {0.5f, 0.5f, 0.5f, 1.0f}, 8.0f};
// clang-format on

namespace {
constexpr float kSprayAlphaAfterCall = 0.7f;
constexpr float kSprayFadePerRow = 0.04f;  // lowered by 0.04 r before row r: a0 - 0.02 r (r + 1)

// Texture coordinate, then the point's normal, then its position.
void Corner(const FlowTube& tube, int ring, int point, float s, float t)
{
    glTexCoord2f(s, t);
    glNormal3fv(tube.normals[ring][point]);
    glVertex3fv(tube.positions[ring][point]);
}

// The s range of quad i, left and right edge.
struct Columns {
    float left;
    float right;
};
using ColumnsOf = Columns (*)(int quad);

Columns IntakeFlowColumns(int i) { return {0.031f * static_cast<float>(i), 0.031f * static_cast<float>(i + 1)}; }
Columns ExhaustColumns(int i)
{
    const float fi = static_cast<float>(i);
    return {0.751f + 0.0305f * fi, 0.7815f + 0.0305f * fi};
}
Columns SprayColumns(int i)
{
    const float fi = static_cast<float>(i);
    return {0.625f + 0.0156f * fi, 0.6406f + 0.0156f * fi};
}

// Corners (r, i), (r + 1, i), (r + 1, i + 1), (r, i + 1): outward facing for the tubes whose
// points turn forward.
void ForwardQuad(const FlowTube& tube, int r, int i, Columns s, float tLow, float tHigh)
{
    Corner(tube, r, i, s.left, tLow);
    Corner(tube, r + 1, i, s.left, tHigh);
    Corner(tube, r + 1, i + 1, s.right, tHigh);
    Corner(tube, r, i + 1, s.right, tLow);
}

float Offset(float theta) { return -theta / 360.0f; }

void DrawIntakeTube(const FlowTube& tube, ColumnsOf columns, float t0, float step)
{
    for (int r = 0; r < tube.rings - 1; ++r) {
        const float tLow = t0 + static_cast<float>(r) * step;
        const float tHigh = t0 + static_cast<float>(r + 1) * step;
        glBegin(GL_QUADS);
        for (int i = 0; i < kFlowRingPoints - 1; ++i)
            ForwardQuad(tube, r, i, columns(i), tLow, tHigh);
        glEnd();
    }
}

void DrawExhaustTube(const FlowTube& tube, float t0, float step)
{
    for (int r = 0; r < tube.rings - 1; ++r) {
        const float tLow = t0 + static_cast<float>(r) * step;
        const float tHigh = t0 + static_cast<float>(r + 1) * step;
        for (int i = 0; i < kFlowRingPoints - 1; ++i) {
            glBegin(GL_QUADS);
            ForwardQuad(tube, r, i, ExhaustColumns(i), tLow, tHigh);
            glEnd();
        }
    }
}

float WrapAbove360(float theta) { return theta > 360.0f ? theta - 360.0f : theta; }
}  // namespace

void DrawIntakeSpray(const ViewState& vs, float phase)
{
    float theta = vs.m_shaftAngle - phase - 10.0f;
    if (theta > 360.0f)
        theta -= 360.0f;
    if (theta < 0.0f)
        theta += 360.0f;
    const float t0 = Offset(theta);
    constexpr float kStep = 0.143f;
    const FlowTube& tube = *DrawnEngine().strokes.intakeSpray;
    float& alpha = IntakeSprayMaterial.diffuse[3];

    BeginTexturedEffect(IntakeSprayMaterial);
    for (int r = 0; r < tube.rings - 1; ++r) {
        const float tLow = t0 + static_cast<float>(r) * kStep;
        const float tHigh = t0 + static_cast<float>(r + 1) * kStep;
        alpha -= kSprayFadePerRow * static_cast<float>(r);
        glBegin(GL_QUADS);
        for (int i = 0; i < kFlowRingPoints - 1; ++i) {
            // The spray's points turn the other way, and so does its corner order. The colour
            // is sent again mid-quad, with the row's alpha.
            const Columns s = SprayColumns(i);
            Corner(tube, r, i, s.left, tLow);
            Corner(tube, r, i + 1, s.right, tLow);
            glMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, IntakeSprayMaterial.diffuse);
            Corner(tube, r + 1, i + 1, s.right, tHigh);
            Corner(tube, r + 1, i, s.left, tHigh);
        }
        glEnd();
    }
    EndTexturedEffect();
    alpha = kSprayAlphaAfterCall;
}

void DrawIntakeFlow(const ViewState& vs, float phase)
{
    const float t0 = Offset(WrapAbove360(vs.m_shaftAngle - phase));
    BeginTexturedEffect(IntakeFlowMaterial);
    DrawIntakeTube(*DrawnEngine().strokes.intakeFlow, IntakeFlowColumns, t0, 0.111111f);
    EndTexturedEffect();
}

void DrawExhaustFlowFront(const ViewState& vs)
{
    const float t0 = Offset(WrapAbove360(vs.m_shaftAngle));
    BeginTexturedEffect(ExhaustFrontMaterial);
    DrawExhaustTube(*DrawnEngine().strokes.exhaustFront, t0, 0.07f);
    EndTexturedEffect();
}

void DrawExhaustFlowRear(const ViewState& vs)
{
    const float t0 = Offset(WrapAbove360(vs.m_shaftAngle + 180.0f));
    BeginTexturedEffect(ExhaustRearMaterial);
    DrawExhaustTube(*DrawnEngine().strokes.exhaustRear, t0, 0.062f);
    EndTexturedEffect();
}
