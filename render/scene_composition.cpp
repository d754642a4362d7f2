// The engine's composition and kinematics: the shaft turns three times per rotor turn, each rotor
// centre circles the shaft axis at the engine's eccentricity, the rear rotor runs 180 degrees
// apart. Opaque
// parts first, then the stroke display's gas, then the housings and manifolds the user can make
// translucent; nothing is sorted.
#include "render/scene_composition.h"

#include <cmath>

namespace {
constexpr float kThreePi = 9.424778f;  // single precision, as the eccentric has always used

void Plugs(SceneWalk& walk)
{
    walk.Part(PartId::PlugShell);
    walk.Part(PartId::PlugInsulator);
    walk.Part(PartId::PlugTerminal);
    walk.Part(PartId::PlugElectrode);
}

void RotorParts(SceneWalk& walk)
{
    walk.Part(PartId::RotorMark);
    walk.Part(PartId::RotorBody);
    walk.Part(PartId::RotorSealRings);
}
}  // namespace

void ComposeScene(const ViewState& vs, const ScenePlacement& placement, SceneWalk& walk)
{
    const float rearBankOffset = placement.rearBankOffset;
    Plugs(walk);
    walk.Push();
    walk.Translate(rearBankOffset, 0.0f, 0.0f);
    Plugs(walk);
    walk.Pop();

    walk.Push();
    walk.Rotate(-vs.m_shaftAngle, 1.0f, 0.0f, 0.0f);
    walk.Part(PartId::EccentricShaft);
    walk.Pop();

    walk.Push();
    walk.Part(PartId::StationaryGear);
    walk.Rotate(180.0f, 0.0f, 0.0f, 1.0f);
    walk.Part(PartId::StationaryGear);
    walk.Pop();

    ComposeRotors(vs.m_rotorAngle, placement, walk);

    if (vs.m_showStrokes != 0)
        walk.StrokeDisplay();

    if (vs.m_showHousing != 0) {
        walk.Part(PartId::RotorHousing);
        walk.Push();
        walk.Translate(rearBankOffset, 0.0f, 0.0f);
        walk.Part(PartId::RotorHousing);
        walk.Pop();
    }
    if (vs.m_showCenterHousing != 0)
        walk.Part(PartId::CenterHousing);
    if (vs.m_showIntake != 0) {
        walk.Part(PartId::IntakePlenum);  // two-sided material: drawn without culling
        walk.Culling(true);
        walk.Part(PartId::FuelRail);
        walk.Part(PartId::IntakeRunners);
        walk.Culling(false);
    }
    if (vs.m_showExhaust != 0) {
        walk.Culling(true);
        walk.Part(PartId::ExhaustManifold);
        walk.Culling(false);
    }
}

void ComposeRotors(float rho, const ScenePlacement& placement, SceneWalk& walk)
{
    const float r = -rho;
    // The rotor centre of analysis/rotor_kinematics.h, e (cos 3 rho, -sin 3 rho), in the drawing's
    // own arithmetic: -3 rho degrees in radians with 3 pi in single precision, 1/180 in double.
    const double epsilon = static_cast<double>(rho * -kThreePi) * (1.0 / 180.0);
    const float eccentricity = placement.eccentricity;
    const float dz = static_cast<float>(eccentricity * std::sin(epsilon));
    const float dy = static_cast<float>(eccentricity * std::cos(epsilon));

    walk.Push();
    walk.Translate(0.0f, dy, dz);
    walk.Rotate(r, 1.0f, 0.0f, 0.0f);
    RotorParts(walk);
    walk.Pop();

    // The two half turns about Y and X make one half turn about Z: gear side and mark face -X.
    walk.Push();
    walk.Translate(0.0f, -dy, -dz);
    walk.Rotate(r, 1.0f, 0.0f, 0.0f);
    walk.Rotate(180.0f, 0.0f, 1.0f, 0.0f);
    walk.Rotate(180.0f, 1.0f, 0.0f, 0.0f);
    RotorParts(walk);
    walk.Pop();
}
