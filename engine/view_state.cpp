// The view state's defaults and its per-frame step. Every constant is single precision, as the
// animation has always computed it; changing a literal to double changes the frames.
#include "engine/view_state.h"

#include <cstddef>
#include <cstring>

#include "engine/view_limits.h"

// The fields keep the model's types and order, checked where the struct is compiled: the sizes of
// the text, texel and outline buffers, and the order of the groups that follow one another.
static_assert(sizeof(ViewState::m_speedText) == 40);
static_assert(sizeof(ViewState::m_texture) == 512 * 512 * 4);
static_assert(sizeof(ViewState::m_chamberHousingPts) == 6 * 13 * 2 * sizeof(float));
static_assert(offsetof(ViewState, m_hGLRC) < offsetof(ViewState, m_speedText));
static_assert(offsetof(ViewState, m_viewPanX) < offsetof(ViewState, m_lastMouseX));
static_assert(offsetof(ViewState, m_showExhaustFlow) < offsetof(ViewState, m_texture));
static_assert(offsetof(ViewState, m_texture) < offsetof(ViewState, m_showHousing));
static_assert(offsetof(ViewState, m_chamberHousingPts) < offsetof(ViewState, m_chamberFlankPts));

std::unique_ptr<ViewState> NewViewState()
{
    auto vs = std::make_unique<ViewState>();
    ConstructViewState(*vs);
    return vs;
}

void ConstructViewState(ViewState& vs)
{
    ResetCamera(vs);
    vs.m_housingAlpha = kAlphaCap;
    vs.m_intakeAlpha = kAlphaCap;
    vs.m_exhaustAlpha = kAlphaCap;
    vs.m_showStrokes = 0;
    vs.m_showExhaustFlow = 1;
    vs.m_showIntakeFlow = 1;
    vs.m_speed = 0.0f;
    vs.m_rotorAngle = 0.0f;
    vs.m_showHousing = 1;
    vs.m_showCenterHousing = 1;
    vs.m_showExhaust = 1;
    vs.m_showIntake = 1;
    vs.m_spinDir = 0;
    vs.m_spinStep = 0.0f;
    vs.m_gaugeHighlight = 0;
    vs.m_showAngles = 0;
    vs.m_accelMode = 0;
}

void ResetCamera(ViewState& vs)
{
    vs.m_viewPitch = kDefaultViewPitch;
    vs.m_viewYaw = kDefaultViewYaw;
    vs.m_viewDistance = kDefaultViewDistance;
    vs.m_viewPanX = kDefaultViewPanX;
}

void ClampCamera(ViewState& vs)
{
    if (vs.m_viewDistance > kMaxViewDistance)
        vs.m_viewDistance = kMaxViewDistance;
    else if (vs.m_viewDistance < kMinViewDistance)
        vs.m_viewDistance = kMinViewDistance;

    if (vs.m_viewPitch < kMinViewPitch)
        vs.m_viewPitch = kMinViewPitch;
    else if (vs.m_viewPitch > kMaxViewPitch)
        vs.m_viewPitch = kMaxViewPitch;

    // One wrap step only: a yaw more than a turn out comes back over several calls.
    if (vs.m_viewYaw < 0.0f)
        vs.m_viewYaw += kFullTurn;
    else if (vs.m_viewYaw > kFullTurn)
        vs.m_viewYaw -= kFullTurn;
}

void AdvanceFrame(ViewState& vs)
{
    // The speed never exceeds kAccelSpeedCap, so one subtraction suffices; exactly 360 stays 360.
    vs.m_rotorAngle += vs.m_speed;
    if (vs.m_rotorAngle > kFullTurn)
        vs.m_rotorAngle -= kFullTurn;

    // In accelerator mode the engine falls back towards idle by itself and settles at 6.1 to 6.5.
    if (vs.m_accelMode == 1) {
        if (vs.m_speed > 35.5f)
            vs.m_speed -= 1.1f;
        else if (vs.m_speed > 12.0f)
            vs.m_speed -= 0.7f;
        else if (vs.m_speed > 6.5f)
            vs.m_speed -= 0.4f;
    }

    if (vs.m_spinDir != 0) {
        vs.m_viewYaw += static_cast<float>(vs.m_spinDir) * vs.m_spinStep;
        if (vs.m_viewYaw > kFullTurn)
            vs.m_viewYaw -= kFullTurn;
        else if (vs.m_viewYaw < 0.0f)
            vs.m_viewYaw += kFullTurn;
    }
}

void DeriveShaftAngle(ViewState& vs)
{
    vs.m_shaftAngle = 3.0f * vs.m_rotorAngle;
    while (vs.m_shaftAngle > kFullTurn)
        vs.m_shaftAngle -= kFullTurn;
}

namespace {
// The byte ranges of the fields SameFrameState compares: everything around the speed text and
// the atlas, up to the last field (not the padding after it).
struct Range {
    std::size_t begin, end;
};
constexpr Range kFrameRanges[] = {
    {0, offsetof(ViewState, m_speedText)},
    {offsetof(ViewState, m_speedText) + sizeof(ViewState::m_speedText), offsetof(ViewState, m_texture)},
    {offsetof(ViewState, m_texture) + sizeof(ViewState::m_texture),
     offsetof(ViewState, m_chamberFlankPts) + sizeof(ViewState::m_chamberFlankPts)},
};
static_assert(offsetof(ViewState, m_chamberFlankPts) + sizeof(ViewState::m_chamberFlankPts) + alignof(ViewState) >
                  sizeof(ViewState),
              "the chamber outlines are the last field: a field after them belongs in kFrameRanges");

const unsigned char* Bytes(const ViewState& vs) { return reinterpret_cast<const unsigned char*>(&vs); }
}  // namespace

bool SameFrameState(const ViewState& a, const ViewState& b)
{
    for (const Range& r : kFrameRanges)
        if (std::memcmp(Bytes(a) + r.begin, Bytes(b) + r.begin, r.end - r.begin) != 0)
            return false;
    return true;
}

void CopyFrameState(ViewState& to, const ViewState& from)
{
    for (const Range& r : kFrameRanges)
        std::memcpy(reinterpret_cast<unsigned char*>(&to) + r.begin, Bytes(from) + r.begin, r.end - r.begin);
}
