// The fixed GL state set once per context, the projection set on every resize, and the camera
// transform applied every frame. Needs a current context; no window-system call here.
#pragma once

#include "engine/view_state.h"

// Clear colour, two-sided lighting with light 0, depth test, normalisation, blending.
void InitGLState();
// Viewport, 45-degree perspective (near 10, far 370), model-view reset. A height of 0 keeps the
// last usable projection (aspect 1 if there was none) instead of dividing by zero.
void ResizeGL(int width, int height);
// Pan and distance, then pitch about X, then yaw about Y, onto the current model-view matrix.
void ApplyCamera(const ViewState& vs);
