// The wrapped GL entry points behind FrameCensus. Reached only through the linker's --wrap (see
// bench/CMakeLists.txt); each forwards to the real entry point unchanged.
#include "bench/gl_census.h"

#include <GL/gl.h>

#include "bench/primitive_triangles.h"

namespace {
GLenum g_mode = GL_POINTS;
long g_batchVertices = 0;
FrameCensus g_total;
}  // namespace

// The linker's and the C library's names are reserved ones by design.
// NOLINTBEGIN(bugprone-reserved-identifier)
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
// NOLINTEND(bugprone-reserved-identifier)

FrameCensus CountSubmitted(const std::function<void()>& draw)
{
    g_total = FrameCensus{};
    draw();
    return g_total;
}
