// Working-chamber outlines. The housing side lies on the epitrochoid of the drawn engine's outline
// radius (27 on the built-in engine, whose housing mesh runs 0.4 further out) and eccentricity,
// sampled from apex to apex; the flank side is a circular arc standing for the rotor flank. The
// rear rotor is the front one turned by 180 degrees. No GL here.
#include "render/chamber_outlines.h"

#include <cmath>

#include "render/drawn_engine.h"

namespace {
// The single-precision counterparts of base/angles.h and analysis/rotor_kinematics.h.
constexpr float kDegToRad = 0.01745329f;
constexpr float kHousingStep = 10.0f;      // housing parameter between housing points
constexpr float kSmallCircleStep = 30.0f;  // the shaft term turns three times as fast

struct Vec2 {
    float y;
    float z;
};

Vec2 Unit(float degrees)
{
    const float radians = degrees * kDegToRad;
    return {std::cos(radians), std::sin(radians)};
}

// Only brings an angle nearer to zero before its sine and cosine are taken.
float ReduceAbove360(float degrees)
{
    while (degrees > 360.0f)
        degrees -= 360.0f;
    return degrees;
}

// What differs between the two rotors: the rotor centre, the flank direction (towards the apex
// opposite the flank) and, per point, the housing parameter and the shaft term.
struct OutlineInputs {
    Vec2 rotorCentre;
    float flankDir;
    float housingParam[kChamberPoints];
    float smallCircle[kChamberPoints];
};

void ComputeAndStore(ViewState& vs, const OutlineInputs& in, int slot, int chamber)
{
    float flank[kChamberPoints][2];
    float housing[kChamberPoints][2];
    const EngineDescription& engine = DrawnEngine();
    const OutlineDimensions& o = engine.strokes.outline;

    const Vec2 d = Unit(in.flankDir);
    const Vec2 arcCentre{in.rotorCentre.y + o.flankCentreOffset * d.y, in.rotorCentre.z + o.flankCentreOffset * d.z};
    const float firstFlank = ReduceAbove360(in.flankDir + o.flankStart);
    for (int i = 0; i < kChamberPoints; ++i) {
        const Vec2 u = Unit(firstFlank + o.flankStep * static_cast<float>(i));
        flank[i][0] = arcCentre.y + o.flankRadius * u.y;
        flank[i][1] = arcCentre.z + o.flankRadius * u.z;
    }
    for (int j = 0; j < kChamberPoints; ++j) {
        const Vec2 a = Unit(ReduceAbove360(in.housingParam[j]));
        const Vec2 b = Unit(ReduceAbove360(in.smallCircle[j]));
        housing[j][0] = o.outlineRadius * a.y + engine.eccentricity * b.y;
        housing[j][1] = o.outlineRadius * a.z + engine.eccentricity * b.z;
    }

    if (slot < 1 || slot > 3)
        return;
    for (int j = 0; j < kChamberPoints; ++j) {
        for (int c = 0; c < 2; ++c) {
            vs.m_chamberFlankPts[chamber][j][c] = flank[j][c];
            vs.m_chamberHousingPts[chamber][j][c] = housing[j][c];
        }
    }
}

// The rotor centre of analysis/rotor_kinematics.h at shaft angle sigma, in single precision.
Vec2 FrontRotorCentre(float sigma)
{
    const Vec2 e = Unit(-sigma);
    const float eccentricity = DrawnEngine().eccentricity;
    return {eccentricity * e.y, eccentricity * e.z};
}
}  // namespace

void ComputeFrontChamberOutline(ViewState& vs, float phase, int slot)
{
    const float rho = vs.m_rotorAngle;
    const float sigma = vs.m_shaftAngle;
    OutlineInputs in{};
    in.rotorCentre = FrontRotorCentre(sigma);
    in.flankDir = ReduceAbove360(phase - rho);
    for (int j = 0; j < kChamberPoints; ++j) {
        const float fj = static_cast<float>(j);
        in.housingParam[j] = phase + kHousingStep * fj - rho + 120.0f;
        in.smallCircle[j] = kSmallCircleStep * fj - sigma;
    }
    ComputeAndStore(vs, in, slot, slot - 1);
}

void ComputeRearChamberOutline(ViewState& vs, float phase, int slot)
{
    const float rho = vs.m_rotorAngle;
    const float sigma = vs.m_shaftAngle;
    const Vec2 front = FrontRotorCentre(sigma);
    OutlineInputs in{};
    in.rotorCentre = {-front.y, -front.z};
    in.flankDir = ReduceAbove360(phase - rho + 180.0f);
    for (int j = 0; j < kChamberPoints; ++j) {
        const float fj = static_cast<float>(j);
        in.housingParam[j] = phase + kHousingStep * fj - (rho + 60.0f);
        in.smallCircle[j] = kSmallCircleStep * fj - sigma + 180.0f;
    }
    ComputeAndStore(vs, in, slot, slot + 2);
}
