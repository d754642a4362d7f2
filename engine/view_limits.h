// The steps, bounds and camera defaults of the view state, each named once: the commands, the keys,
// the camera clamp and the tools that check or set a view state use these names. Plain constants,
// no behaviour. All single precision: the animation has always computed in float.
#pragma once

// The camera of a new view and of a reset. The yaw lies outside [0, 360] until the next clamp.
constexpr float kDefaultViewPitch = 20.0f;
constexpr float kDefaultViewYaw = -65.0f;
constexpr float kDefaultViewDistance = 160.0f;
constexpr float kDefaultViewPanX = 8.0f;

// What ClampCamera keeps the camera within; the yaw is wrapped by one turn per call.
constexpr float kMinViewDistance = 85.0f;
constexpr float kMaxViewDistance = 285.0f;
constexpr float kMinViewPitch = -90.0f;
constexpr float kMaxViewPitch = 90.0f;
constexpr float kFullTurn = 360.0f;

// Speed, in rotor degrees per frame.
constexpr float kCommandSpeedStep = 3.0f;  // the menu and toolbar commands, fixed mode
constexpr float kKeySpeedStep = 0.3f;      // the arrow keys, fixed mode
constexpr float kFixedSpeedCap = 70.0f;    // every fixed-mode step stops here
constexpr float kSmallBlip = 0.8f;         // up arrow, accelerator mode
constexpr float kLargeBlip = 1.2f;         // up arrow, accelerator mode, above kLargeBlipAbove ...
constexpr float kLargeBlipAbove = 35.0f;   // ... and at most kFixedSpeedCap
constexpr float kAccelSpeedCap = 73.0f;    // the highest speed there is
constexpr float kMinSpeed = 0.0f;

// The camera spin's rate, in degrees of yaw per frame: P and O step it, up only while it is below the
// cap and down only while it is above the floor; J and L start a stopped spin at the start rate.
constexpr float kSpinStepDelta = 0.1f;
constexpr float kSpinStepCap = 12.0f;
constexpr float kSpinStepFloor = 0.5f;
constexpr float kSpinStartStep = 1.0f;

// Opacity of the housings and manifolds.
constexpr float kAlphaStep = 0.05f;
constexpr float kAlphaFloor = 0.3f;
constexpr float kAlphaCap = 1.0f;
