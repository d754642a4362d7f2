// The engine view's data members: the GL context handle, the overlay's text and the client height
// beside the animation, camera, visibility and transparency settings, the decoded texture atlas
// and the working-chamber outlines; with the operations that change them outside user input.
// No GL, no toolkit: the fields are plain data (ranges: engine/view_limits.h).
#pragma once

#include <cstdint>
#include <memory>

#include "platform/win_types.h"

constexpr int kAtlasSize = 512;                           // texels per side of the atlas
constexpr int kAtlasBytes = kAtlasSize * kAtlasSize * 4;  // R, G, B, A per texel
constexpr int kChamberCount = 6;                          // three per rotor, front first
constexpr int kChamberPoints = 13;                        // points per outline curve
constexpr int kSpeedTextSize = 40;
constexpr unsigned kFramePeriodMs = 50;  // one frame step per tick: 20 a second

// Declaration order, types and units are part of the model: angles are degrees in single
// precision, flags are 32-bit integers holding 0 or 1 and are flipped by exclusive-or with 1.
struct ViewState {
    HGLRC m_hGLRC = nullptr;                // the view's only GL context
    char m_speedText[kSpeedTextSize] = {};  // the overlay's speed text (at most 37 characters)
    int32_t m_clientHeight = 0;             // client height in pixels, set by every resize
    float m_viewDistance = 0;               // from the origin, [kMinViewDistance, kMaxViewDistance] after a clamp
    float m_viewPitch = 0;                  // about X, [kMinViewPitch, kMaxViewPitch] after a clamp
    float m_viewYaw = 0;                    // about Y, [0, 360] after one wrap step
    float m_viewPanX = 0;                   // sideways offset along X, unbounded
    int32_t m_lastMouseX = 0;               // last mouse position, client pixels
    int32_t m_lastMouseY = 0;
    int32_t m_accelMode = 0;       // 0 fixed, 1 accelerator
    int32_t m_showAngles = 0;      // fixed mode: the text also shows the angles
    int32_t m_gaugeHighlight = 0;  // accelerator mode: tachometer highlight
    int32_t m_spinDir = 0;         // automatic camera spin: -1, 0 or +1
    float m_spinStep = 0;          // degrees of yaw per frame while spinning
    float m_rotorAngle = 0;        // [0, 360]
    float m_shaftAngle = 0;        // [0, 360], derived from the rotor angle before each read
    float m_speed = 0;             // rotor degrees per frame, [kMinSpeed, kAccelSpeedCap]
    float m_housingAlpha = 0;      // opacities, [kAlphaFloor, kAlphaCap]
    float m_intakeAlpha = 0;
    float m_exhaustAlpha = 0;
    int32_t m_showStrokes = 0;
    int32_t m_showIntakeFlow = 0;
    int32_t m_showExhaustFlow = 0;
    uint8_t m_texture[kAtlasBytes] = {};  // decoded atlas, rows from t = 0, R G B A per texel
    int32_t m_showHousing = 0;
    int32_t m_showCenterHousing = 0;
    int32_t m_showExhaust = 0;
    int32_t m_showIntake = 0;
    float m_chamberHousingPts[kChamberCount][kChamberPoints][2] = {};  // (y, z) on the housing
    float m_chamberFlankPts[kChamberCount][kChamberPoints][2] = {};    // (y, z) on the rotor flank
};

// The defaults of a new view. Does not clamp: the yaw reads kDefaultViewYaw until the first clamp.
void ConstructViewState(ViewState& vs);
// A view state on the heap (it carries the 1 MiB atlas) with its defaults already set.
std::unique_ptr<ViewState> NewViewState();
// The kDefaultView... camera (engine/view_limits.h); no clamp.
void ResetCamera(ViewState& vs);
// Distance into [kMinViewDistance, kMaxViewDistance], pitch into [kMinViewPitch, kMaxViewPitch],
// and one wrap step of the yaw.
void ClampCamera(ViewState& vs);
// The per-frame step after a frame is drawn: rotor advance, accelerator decay, camera spin.
void AdvanceFrame(ViewState& vs);
// Shaft angle = 3 x rotor angle, reduced by whole turns while above 360 (360 stays 360).
void DeriveShaftAngle(ViewState& vs);

// Whether `a` and `b` are alike bit for bit in every field a frame or the frame step reads or
// writes: all of them but the decoded atlas (decoded once at creation and only read afterwards)
// and the overlay's speed text (which every paint writes afresh from the others).
bool SameFrameState(const ViewState& a, const ViewState& b);
// Copies into `to` exactly the fields SameFrameState compares.
void CopyFrameState(ViewState& to, const ViewState& from);
