// How many triangles a batch of n vertices rasterises as, by its primitive: the rule the frame
// census counts by (bench/gl_census.cpp), and the page test that checks docs/PERFORMANCE.md's
// counts against the frames.
#pragma once

#include <GL/gl.h>

inline long TrianglesOf(GLenum mode, long n)
{
    switch (mode) {
    case GL_TRIANGLES: return n / 3;
    case GL_QUADS: return n / 4 * 2;
    case GL_TRIANGLE_STRIP:
    case GL_TRIANGLE_FAN:
    case GL_POLYGON: return n > 2 ? n - 2 : 0;
    case GL_QUAD_STRIP: return n > 3 ? (n - 2) / 2 * 2 : 0;
    default: return 0;  // points and lines
    }
}
