// Keys, mouse drags and the mouse wheel in the engine view. The caller (the view's message
// handlers) clamps the camera after each of these; nothing here repaints.
#pragma once

#include "engine/view_state.h"

// The up and down arrows: fine speed steps in fixed mode, throttle blips in accelerator mode.
void SpeedUpKey(ViewState& vs);
void SpeedDownKey(ViewState& vs);

// One key-down message, auto-repeats included, by virtual-key code; unknown keys do nothing.
void KeyAction(ViewState& vs, UINT vk);

// One mouse-move message: the button-and-modifier flags and the cursor in client pixels. Left drag
// turns the camera, right drag moves it in and out and sideways; the position is always stored.
void DragAction(ViewState& vs, UINT flags, int x, int y);

// One mouse-wheel message: delta in wheel units, WHEEL_DELTA (120) per notch, positive away from
// the user. A notch forward brings the camera as much closer as a 10-pixel right drag upwards moves
// it away; finer wheels move in proportion. Nothing but the distance changes.
void WheelAction(ViewState& vs, int delta);
