// The overlay over the finished 3-D picture: the speed text in fixed mode, the tachometer in
// accelerator mode. Runs after the GL context is released, on the paint's device context; writes
// only the view's speed text.
#pragma once

#include "engine/view_state.h"
#include "platform/dc.h"

void DrawSpeedOverlay(ViewState& vs, CDC* pDC);
