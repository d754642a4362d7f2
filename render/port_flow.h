// The gas streaming through the ports: four translucent textured tubes whose texture slides along
// them with the eccentric shaft. Reads only the shaft angle; the spray's fading alpha is the one
// value shared across calls. Relies on the atlas and the fixed lighting and blending state.
#pragma once

#include "assets/material.h"
#include "engine/view_state.h"

// Its diffuse alpha is the spray's stored alpha for the whole run: 0.9 at start, lowered row by
// row while the spray draws and left at 0.7 by every call.
extern MaterialSet IntakeSprayMaterial;
extern const MaterialSet IntakeFlowMaterial;
extern const MaterialSet ExhaustFrontMaterial;
extern const MaterialSet ExhaustRearMaterial;

// The intake routines are written for the front bank: phase 0 there, 180 for the rear bank under
// the caller's translation by the rear bank offset along X.
void DrawIntakeSpray(const ViewState& vs, float phase);
void DrawIntakeFlow(const ViewState& vs, float phase);
// Each exhaust tube is given at its own bank; no translation.
void DrawExhaustFlowFront(const ViewState& vs);
void DrawExhaustFlowRear(const ViewState& vs);
