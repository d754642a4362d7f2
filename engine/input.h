// Keys and mouse drags in the engine view. The caller (the view's message handlers) clamps the
// camera after each of these; nothing here repaints.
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
