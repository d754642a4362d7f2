// A material: face, diffuse (its alpha is the surface's opacity), specular, ambient, optional
// emission and shininess. Values are GL enums and single-precision floats; nothing calls GL here.
#pragma once

#include <cstdint>

struct MaterialSet {
    uint32_t face;  // GL_FRONT or GL_FRONT_AND_BACK
    float diffuse[4];
    float specular[4];
    float ambient[4];
    bool hasEmission;
    float emission[4];
    float shininess;
};

// Whether both faces of a surface carry the material (its face is GL_FRONT_AND_BACK).
bool IsTwoSided(const MaterialSet& material);
