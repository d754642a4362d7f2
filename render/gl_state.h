// The fixed GL state set once per context, the projection set on every resize, and the camera
// transform applied every frame. Needs a current context; no window-system call here.
#pragma once

#include "engine/view_state.h"

// The state every frame starts from. InitGLState sets the fixed state once per context: clear
// colour, two-sided lighting with light 0 on, filled smooth-shaded polygons, depth test,
// normalised normals, back faces as the culling side, and alpha blending on. Texturing is off
// (LoadTextureAtlas leaves it so, and every textured effect enables it and disables it again);
// face culling is enabled only around single parts and disabled again at once; every drawing
// routine pushes and pops what else it changes, so a frame ends in the state it started from.
// Two things live across frames: the last usable aspect of the projection (ResizeGL keeps it
// while the client area has no height) and the spray material's stored alpha (port_flow.h).

// The fixed state above, once per context.
void InitGLState();
// Viewport, 45-degree perspective (near 10, far 370), model-view reset. A height of 0 keeps the
// last usable projection (aspect 1 if there was none) instead of dividing by zero. The size is the
// client size; on a screen that scales windows by `pixelRatio` the viewport covers the window's
// device pixels (the size times the ratio, rounded) while the aspect stays the client size's.
void ResizeGL(int width, int height, double pixelRatio = 1.0);
// The projection's vertical field of view, in degrees (another viewer matches it to show the same picture).
constexpr double kFieldOfView = 45.0;
// Pan and distance, then pitch about X, then yaw about Y, onto the current model-view matrix.
void ApplyCamera(const ViewState& vs);
