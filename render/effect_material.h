// The bracket of the textured stroke-display effects (port flows, chamber gas): texturing on,
// lighting and texture attributes pushed, the effect's material bound on both faces; and its end.
// Relies on the atlas being in the default texture with GL_MODULATE.
#pragma once

#include "assets/material.h"

// Diffuse, specular, ambient, emission, then shininess, all on GL_FRONT_AND_BACK.
void ApplyEffectMaterial(const MaterialSet& m);
// Enable GL_TEXTURE_2D, push GL_LIGHTING_BIT | GL_TEXTURE_BIT in one push, apply the material.
void BeginTexturedEffect(const MaterialSet& m);
// Pop the attributes (texturing stays on through the pop), then disable GL_TEXTURE_2D.
void EndTexturedEffect();
