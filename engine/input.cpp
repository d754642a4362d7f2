// Key and drag actions. Letters are the letter keys whatever the shift state; digits are the
// main-block digit keys only, never the keypad.
#include "engine/input.h"

#include "engine/bounded_step.h"
#include "engine/commands.h"

namespace {
constexpr float kFineSpeedStep = 0.3f;
constexpr float kFixedSpeedCap = 70.0f;
constexpr float kBlipSmall = 0.8f;
constexpr float kBlipLarge = 1.2f;    // while above 35 and at most 70
constexpr float kAccelSpeedCap = 73.0f;
constexpr float kAlphaStep = 0.05f;
constexpr float kSpinStepDelta = 0.1f;

constexpr float kTurnPerPixel = 0.5f;   // pitch and yaw, degrees
constexpr float kZoomPerPixel = 0.4f;   // distance, model units
constexpr float kPanPerPixel = 0.1f;    // pan, model units
}  // namespace

void SpeedUpKey(ViewState& vs)
{
    if (vs.m_accelMode == 1) {
        const float blip = (vs.m_speed > 35.0f && vs.m_speed <= 70.0f) ? kBlipLarge : kBlipSmall;
        StepUpCapped(vs.m_speed, blip, kAccelSpeedCap);
    } else {
        StepUpCapped(vs.m_speed, kFineSpeedStep, kFixedSpeedCap);
    }
}

void SpeedDownKey(ViewState& vs)
{
    // In accelerator mode the engine slows only by itself, through the frame step.
    if (vs.m_accelMode == 0)
        StepDownFloored(vs.m_speed, kFineSpeedStep, 0.0f);
}

void KeyAction(ViewState& vs, UINT vk)
{
    switch (vk) {
    case VK_UP: SpeedUpKey(vs); break;
    case VK_DOWN: SpeedDownKey(vs); break;
    case 'X': vs.m_speed = 0.0f; break;
    case VK_RIGHT: vs.m_viewYaw += 1.0f; break;
    case VK_LEFT: vs.m_viewYaw -= 1.0f; break;
    case 'D': StepDownFloored(vs.m_housingAlpha, kAlphaStep, 0.3f); break;
    case 'F': StepUpCapped(vs.m_housingAlpha, kAlphaStep, 1.0f); break;
    case 'G': StepDownFloored(vs.m_intakeAlpha, kAlphaStep, 0.3f); break;
    case 'H': StepUpCapped(vs.m_intakeAlpha, kAlphaStep, 1.0f); break;
    case 'S': StepUpCapped(vs.m_exhaustAlpha, kAlphaStep, 1.0f); break;
    case 'A': StepDownFloored(vs.m_exhaustAlpha, kAlphaStep, 0.3f); break;
    case 'Q': ToggleTranslucency(vs); break;
    case 'Z':
        vs.m_showHousing ^= 1;
        vs.m_showCenterHousing ^= 1;
        vs.m_showExhaust ^= 1;
        vs.m_showIntake ^= 1;
        break;
    case '0':
        vs.m_shaftAngle = 0.0f;
        vs.m_rotorAngle = 0.0f;
        break;
    case 'L':
    case 'J':
        // A running spin keeps its rate; a stopped one starts at one degree per frame.
        vs.m_spinDir = (vk == 'L') ? 1 : -1;
        if (vs.m_spinStep == 0.0f)
            vs.m_spinStep = 1.0f;
        break;
    case 'K':
        vs.m_spinDir = 0;
        vs.m_spinStep = 0.0f;
        break;
    case 'P':
        if (vs.m_spinStep < 12.0f)
            vs.m_spinStep += kSpinStepDelta;
        break;
    case 'O':
        if (vs.m_spinStep > 0.5f)
            vs.m_spinStep -= kSpinStepDelta;
        break;
    case 'M': vs.m_accelMode ^= 1; break;
    case 'C': vs.m_showStrokes ^= 1; break;
    case 'R': ResetCamera(vs); break;
    case '5':
        if (vs.m_accelMode == 0)
            vs.m_showAngles ^= 1;
        break;
    case '6':
        if (vs.m_accelMode == 1)
            vs.m_gaugeHighlight ^= 1;
        break;
    default: break;
    }
}

void DragAction(ViewState& vs, UINT flags, int x, int y)
{
    if (flags == MK_LBUTTON) {
        vs.m_viewPitch += static_cast<float>(y - vs.m_lastMouseY) * kTurnPerPixel;
        vs.m_viewYaw += static_cast<float>(x - vs.m_lastMouseX) * kTurnPerPixel;
    } else if (flags == MK_RBUTTON) {
        vs.m_viewDistance += static_cast<float>(vs.m_lastMouseY - y) * kZoomPerPixel;
        vs.m_viewPanX += static_cast<float>(x - vs.m_lastMouseX) * kPanPerPixel;
    }
    vs.m_lastMouseY = y;
    vs.m_lastMouseX = x;
}
