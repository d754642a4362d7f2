// Key, drag and wheel actions. Letters are the letter keys whatever the shift state; digits are the
// main-block digit keys only, never the keypad.
#include "engine/input.h"

#include "engine/bounded_step.h"
#include "engine/commands.h"
#include "engine/view_limits.h"

namespace {
constexpr float kTurnPerPixel = 0.5f;                   // pitch and yaw, degrees
constexpr float kZoomPerPixel = 0.4f;                   // distance, model units
constexpr float kPanPerPixel = 0.1f;                    // pan, model units
constexpr float kZoomPerNotch = 10.0f * kZoomPerPixel;  // what a 10-pixel right drag does: 4 units
}  // namespace

void SpeedUpKey(ViewState& vs)
{
    if (vs.m_accelMode == 1) {
        const bool large = vs.m_speed > kLargeBlipAbove && vs.m_speed <= kFixedSpeedCap;
        const float blip = large ? kLargeBlip : kSmallBlip;
        StepUpCapped(vs.m_speed, blip, kAccelSpeedCap);
    } else {
        StepUpCapped(vs.m_speed, kKeySpeedStep, kFixedSpeedCap);
    }
}

void SpeedDownKey(ViewState& vs)
{
    // In accelerator mode the engine slows only by itself, through the frame step.
    if (vs.m_accelMode == 0)
        StepDownFloored(vs.m_speed, kKeySpeedStep, kMinSpeed);
}

void KeyAction(ViewState& vs, UINT vk)
{
    switch (vk) {
    case VK_UP: SpeedUpKey(vs); break;
    case VK_DOWN: SpeedDownKey(vs); break;
    case 'X': OnEngineStop(vs); break;
    case VK_RIGHT: vs.m_viewYaw += 1.0f; break;
    case VK_LEFT: vs.m_viewYaw -= 1.0f; break;
    case 'D': OnHousingMoreTransparent(vs); break;
    case 'F': OnHousingLessTransparent(vs); break;
    case 'G': OnIntakeMoreTransparent(vs); break;
    case 'H': OnIntakeLessTransparent(vs); break;
    case 'S': OnExhaustLessTransparent(vs); break;
    case 'A': OnExhaustMoreTransparent(vs); break;
    case 'Q': ToggleTranslucency(vs); break;
    case 'Z':
        OnShowHousing(vs);
        OnShowCenterHousing(vs);
        OnShowExhaust(vs);
        OnShowIntake(vs);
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
            vs.m_spinStep = kSpinStartStep;
        break;
    case 'K':
        vs.m_spinDir = 0;
        vs.m_spinStep = 0.0f;
        break;
    case 'P':
        if (vs.m_spinStep < kSpinStepCap)
            vs.m_spinStep += kSpinStepDelta;
        break;
    case 'O':
        if (vs.m_spinStep > kSpinStepFloor)
            vs.m_spinStep -= kSpinStepDelta;
        break;
    case 'M': OnModeToggle(vs); break;
    case 'C': OnStrokeShow(vs); break;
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

void WheelAction(ViewState& vs, int delta)
{
    vs.m_viewDistance -= static_cast<float>(delta) / static_cast<float>(WHEEL_DELTA) * kZoomPerNotch;
}
