// The wrapped GL entry points behind FrameCensus. Reached only through the linker's --wrap (see
// bench/CMakeLists.txt); each forwards to the real entry point unchanged.
#include "bench/gl_census.h"

#include <GL/gl.h>

namespace {
GLenum g_mode = GL_POINTS;
long g_batchVertices = 0;
FrameCensus g_total;

long TrianglesOf(GLenum mode, long n)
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
}  // namespace

extern "C" {
void __real_glBegin(GLenum mode);
void __real_glEnd();
void __real_glVertex3f(GLfloat x, GLfloat y, GLfloat z);
void __real_glVertex3fv(const GLfloat* v);

void __wrap_glBegin(GLenum mode)
{
    g_mode = mode;
    g_batchVertices = 0;
    __real_glBegin(mode);
}

void __wrap_glEnd()
{
    g_total.triangles += TrianglesOf(g_mode, g_batchVertices);
    g_total.vertices += g_batchVertices;
    ++g_total.batches;
    __real_glEnd();
}

void __wrap_glVertex3f(GLfloat x, GLfloat y, GLfloat z)
{
    ++g_batchVertices;
    __real_glVertex3f(x, y, z);
}

void __wrap_glVertex3fv(const GLfloat* v)
{
    ++g_batchVertices;
    __real_glVertex3fv(v);
}
}

FrameCensus CountSubmitted(const std::function<void()>& draw)
{
    g_total = FrameCensus{};
    draw();
    return g_total;
}
