// The whole engine, once per painted frame: both rotor banks, the shaft and rotors in their 1:3
// relation, the stroke display when it is on, then housings and manifolds by their flags.
#pragma once

#include "engine/view_state.h"
#include "render/draw_part.h"

// What the drawing carries from one frame to the next besides the view state: the intake spray's
// stored alpha. Two frames from the same view state and the same memory are the same picture.
struct DrawingMemory {
    float sprayAlpha;
    bool operator==(const DrawingMemory&) const = default;
};
DrawingMemory CurrentDrawingMemory();
// Puts back what the drawing carried before an earlier frame, to draw that frame once more.
void RestoreDrawingMemory(const DrawingMemory& memory);

// Draws a frame and also advances the engine: clear, camera, scene, glFinish, then AdvanceFrame.
// Model-view is the identity before and after.
void RenderFrame(ViewState& vs);
// The frame alone, without the advance (a frame drawn once more shows the same angles).
void DrawFrame(ViewState& vs);
// Also derives the shaft angle from the rotor angle before it draws anything.
void DrawScene(ViewState& vs);
// Both rotors at rotor angle rho (degrees), on the eccentric, the rear one 180 degrees apart.
// Everything is the drawn engine's (render/drawn_engine.h): its meshes, eccentricity and banks.
void DrawRotors(float rho, const FrameAlphas& alphas);
