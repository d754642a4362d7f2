// Scene composition and the engine's kinematics: the shaft turns three times per rotor turn, each
// rotor centre circles the shaft axis at the drawn engine's eccentricity, the rear rotor runs 180
// degrees apart.
// Opaque parts first, then the stroke display's gas, then the housings and manifolds the user
// can make translucent; nothing is sorted.
#include "render/scene.h"

#include <GL/gl.h>

#include <cmath>

#include "render/drawn_engine.h"
#include "render/gl_state.h"
#include "render/port_flow.h"
#include "render/stroke_display.h"

namespace {
constexpr float kThreePi = 9.424778f;      // single precision, as the eccentric has always used

// The catalogue part's material with the drawn engine's mesh.
void Draw(PartId id, const FrameAlphas& alphas)
{
    const MeshPart& part = GetPart(id);
    DrawPart({DrawnEngine().Mesh(id), part.material, part.alphaSource}, alphas);
}

void DrawPlugs(const FrameAlphas& alphas)
{
    Draw(PartId::PlugShell, alphas);
    Draw(PartId::PlugInsulator, alphas);
    Draw(PartId::PlugTerminal, alphas);
    Draw(PartId::PlugElectrode, alphas);
}

void DrawRotorParts(const FrameAlphas& alphas)
{
    Draw(PartId::RotorMark, alphas);
    Draw(PartId::RotorBody, alphas);
    Draw(PartId::RotorSealRings, alphas);
}
}  // namespace

DrawingMemory CurrentDrawingMemory()
{
    return {IntakeSprayMaterial.diffuse[3]};
}

void RestoreDrawingMemory(const DrawingMemory& memory)
{
    IntakeSprayMaterial.diffuse[3] = memory.sprayAlpha;
}

void RenderFrame(ViewState& vs)
{
    DrawFrame(vs);
    AdvanceFrame(vs);
}

void DrawFrame(ViewState& vs)
{
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glPushMatrix();
    ApplyCamera(vs);
    DrawScene(vs);
    glPopMatrix();
    glFinish();
}

void DrawScene(ViewState& vs)
{
    const FrameAlphas alphas{vs.m_housingAlpha, vs.m_intakeAlpha, vs.m_exhaustAlpha};
    DeriveShaftAngle(vs);

    const float rearBankOffset = DrawnEngine().rearBankOffset;
    DrawPlugs(alphas);
    glPushMatrix();
    glTranslatef(rearBankOffset, 0.0f, 0.0f);
    DrawPlugs(alphas);
    glPopMatrix();

    glPushMatrix();
    glRotatef(-vs.m_shaftAngle, 1.0f, 0.0f, 0.0f);
    Draw(PartId::EccentricShaft, alphas);
    glPopMatrix();

    glPushMatrix();
    Draw(PartId::StationaryGear, alphas);
    glRotatef(180.0f, 0.0f, 0.0f, 1.0f);
    Draw(PartId::StationaryGear, alphas);
    glPopMatrix();

    DrawRotors(vs.m_rotorAngle, alphas);

    if (vs.m_showStrokes != 0)
        DrawStrokeDisplay(vs);

    if (vs.m_showHousing != 0) {
        Draw(PartId::RotorHousing, alphas);
        glPushMatrix();
        glTranslatef(rearBankOffset, 0.0f, 0.0f);
        Draw(PartId::RotorHousing, alphas);
        glPopMatrix();
    }
    if (vs.m_showCenterHousing != 0)
        Draw(PartId::CenterHousing, alphas);
    if (vs.m_showIntake != 0) {
        Draw(PartId::IntakePlenum, alphas);  // two-sided material: drawn without culling
        glEnable(GL_CULL_FACE);
        Draw(PartId::FuelRail, alphas);
        Draw(PartId::IntakeRunners, alphas);
        glDisable(GL_CULL_FACE);
    }
    if (vs.m_showExhaust != 0) {
        glEnable(GL_CULL_FACE);
        Draw(PartId::ExhaustManifold, alphas);
        glDisable(GL_CULL_FACE);
    }
}

void DrawRotors(float rho, const FrameAlphas& alphas)
{
    const float r = -rho;
    // The rotor centre of analysis/rotor_kinematics.h, e (cos 3 rho, -sin 3 rho), in the drawing's
    // own arithmetic: -3 rho degrees in radians with 3 pi in single precision, 1/180 in double.
    const double epsilon = static_cast<double>(rho * -kThreePi) * (1.0 / 180.0);
    const float eccentricity = DrawnEngine().eccentricity;
    const float dz = static_cast<float>(eccentricity * std::sin(epsilon));
    const float dy = static_cast<float>(eccentricity * std::cos(epsilon));

    glPushMatrix();
    glTranslatef(0.0f, dy, dz);
    glRotatef(r, 1.0f, 0.0f, 0.0f);
    DrawRotorParts(alphas);
    glPopMatrix();

    // The two half turns about Y and X make one half turn about Z: gear side and mark face -X.
    glPushMatrix();
    glTranslatef(0.0f, -dy, -dz);
    glRotatef(r, 1.0f, 0.0f, 0.0f);
    glRotatef(180.0f, 0.0f, 1.0f, 0.0f);
    glRotatef(180.0f, 1.0f, 0.0f, 0.0f);
    DrawRotorParts(alphas);
    glPopMatrix();
}
