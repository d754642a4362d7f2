// The tachometer of accelerator mode: caption and nine digits on an arc in the lower-left corner,
// and a triangular needle at 3 degrees per rotor degree per frame, from 225 degrees (clockwise
// from straight up). Drawn through the device-context interface; positions from the client height.
#pragma once

#include <array>

#include "engine/view_state.h"
#include "platform/dc.h"

// Tip (radius 50 at the needle angle), then radius 8 at +195 and at +165 degrees, around the
// centre (63, clientHeight - 53); each offset cut towards zero.
std::array<POINT, 3> NeedleCorners(float speed, int clientHeight);

// Labels in their colours, then the needle (all white unless highlighted).
void DrawTachometer(const ViewState& vs, CDC& dc);
