// The GL entry points a frame calls, each marked as the driver's while it runs: the test
// program links with the linker's --wrap for every name here (see CMakeLists.txt), so what the
// driver allocates inside a call is told apart from what the drawing code allocates itself.
// Each forwards to the real entry point unchanged.
#include <GL/gl.h>

#include "tests/perf/malloc_counter.h"

// The linker's and the C library's names are reserved ones by design.
// NOLINTBEGIN(bugprone-reserved-identifier)
extern "C" {
// Under --wrap, the linker sends references to glBegin to __wrap_glBegin and resolves
// __real_glBegin to the library's own function, so nothing in the program defines these names. C
// linkage carries no parameter types into the symbol: a declaration that differs from gl.h would
// still link and then pass its arguments wrongly.
void __real_glBegin(GLenum mode);
void __real_glEnd();
void __real_glVertex3f(GLfloat x, GLfloat y, GLfloat z);
void __real_glVertex3fv(const GLfloat* v);
void __real_glNormal3fv(const GLfloat* v);
void __real_glTexCoord2f(GLfloat s, GLfloat t);
void __real_glColor4fv(const GLfloat* v);
void __real_glMaterialf(GLenum face, GLenum pname, GLfloat param);
void __real_glMaterialfv(GLenum face, GLenum pname, const GLfloat* params);
void __real_glLightfv(GLenum light, GLenum pname, const GLfloat* params);
void __real_glLightModelf(GLenum pname, GLfloat param);
void __real_glEnable(GLenum cap);
void __real_glDisable(GLenum cap);
void __real_glPushAttrib(GLbitfield mask);
void __real_glPopAttrib();
void __real_glBlendFunc(GLenum sfactor, GLenum dfactor);
void __real_glCullFace(GLenum mode);
void __real_glPolygonMode(GLenum face, GLenum mode);
void __real_glShadeModel(GLenum mode);
void __real_glClearColor(GLfloat r, GLfloat g, GLfloat b, GLfloat a);
void __real_glClear(GLbitfield mask);
void __real_glFinish();
void __real_glViewport(GLint x, GLint y, GLsizei width, GLsizei height);
void __real_glMatrixMode(GLenum mode);
void __real_glLoadIdentity();
void __real_glPushMatrix();
void __real_glPopMatrix();
void __real_glRotatef(GLfloat angle, GLfloat x, GLfloat y, GLfloat z);
void __real_glTranslatef(GLfloat x, GLfloat y, GLfloat z);

// C linkage is needed here because the linker looks for exactly __wrap_ plus the plain name.
// Another entry point needs its __real_ declaration, its wrapper and its --wrap option together.
// Only references from the objects being linked are redirected; calls a shared driver library
// makes within itself are not.
void __wrap_glBegin(GLenum mode)
{
    // The mark must be a named local: it raises the thread's depth from 0 to 1 before the driver
    // is entered and lowers it when the function returns, while an unnamed temporary would already
    // be gone at the semicolon. A malloc in between adds to All() but not to Own(). As the mark is
    // a depth, a wrapped call nested in another keeps the outer one marked.
    const malloc_counter::GLCall call;
    __real_glBegin(mode);
}

void __wrap_glEnd()
{
    const malloc_counter::GLCall call;
    __real_glEnd();
}

// Each vertex is marked on its own and the mark drops on return, so what the drawing code
// allocates between two vertices, even inside a glBegin and glEnd pair, still counts as its own.
void __wrap_glVertex3f(GLfloat x, GLfloat y, GLfloat z)
{
    const malloc_counter::GLCall call;
    __real_glVertex3f(x, y, z);
}

// The pointer goes through as it is; a copy made here on the heap would itself be counted.
void __wrap_glVertex3fv(const GLfloat* v)
{
    const malloc_counter::GLCall call;
    __real_glVertex3fv(v);
}

void __wrap_glNormal3fv(const GLfloat* v)
{
    const malloc_counter::GLCall call;
    __real_glNormal3fv(v);
}

void __wrap_glTexCoord2f(GLfloat s, GLfloat t)
{
    const malloc_counter::GLCall call;
    __real_glTexCoord2f(s, t);
}

void __wrap_glColor4fv(const GLfloat* v)
{
    const malloc_counter::GLCall call;
    __real_glColor4fv(v);
}

void __wrap_glMaterialf(GLenum face, GLenum pname, GLfloat param)
{
    const malloc_counter::GLCall call;
    __real_glMaterialf(face, pname, param);
}

// How many floats are read depends on pname, four for GL_DIFFUSE but one for GL_SHININESS, so the
// wrapper forwards the pointer without looking behind it.
void __wrap_glMaterialfv(GLenum face, GLenum pname, const GLfloat* params)
{
    const malloc_counter::GLCall call;
    __real_glMaterialfv(face, pname, params);
}

void __wrap_glLightfv(GLenum light, GLenum pname, const GLfloat* params)
{
    const malloc_counter::GLCall call;
    __real_glLightfv(light, pname, params);
}

void __wrap_glLightModelf(GLenum pname, GLfloat param)
{
    const malloc_counter::GLCall call;
    __real_glLightModelf(pname, param);
}

void __wrap_glEnable(GLenum cap)
{
    const malloc_counter::GLCall call;
    __real_glEnable(cap);
}

void __wrap_glDisable(GLenum cap)
{
    const malloc_counter::GLCall call;
    __real_glDisable(cap);
}

void __wrap_glPushAttrib(GLbitfield mask)
{
    const malloc_counter::GLCall call;
    __real_glPushAttrib(mask);
}

void __wrap_glPopAttrib()
{
    const malloc_counter::GLCall call;
    __real_glPopAttrib();
}

void __wrap_glBlendFunc(GLenum sfactor, GLenum dfactor)
{
    const malloc_counter::GLCall call;
    __real_glBlendFunc(sfactor, dfactor);
}

void __wrap_glCullFace(GLenum mode)
{
    const malloc_counter::GLCall call;
    __real_glCullFace(mode);
}

void __wrap_glPolygonMode(GLenum face, GLenum mode)
{
    const malloc_counter::GLCall call;
    __real_glPolygonMode(face, mode);
}

void __wrap_glShadeModel(GLenum mode)
{
    const malloc_counter::GLCall call;
    __real_glShadeModel(mode);
}

void __wrap_glClearColor(GLfloat r, GLfloat g, GLfloat b, GLfloat a)
{
    const malloc_counter::GLCall call;
    __real_glClearColor(r, g, b, a);
}

void __wrap_glClear(GLbitfield mask)
{
    const malloc_counter::GLCall call;
    __real_glClear(mask);
}

// The depth is per thread. While this waits, allocations on a driver's worker thread are not
// marked by it; they stay out of the painting thread's Own() because that reads the calling
// thread's counters only.
void __wrap_glFinish()
{
    const malloc_counter::GLCall call;
    __real_glFinish();
}

void __wrap_glViewport(GLint x, GLint y, GLsizei width, GLsizei height)
{
    const malloc_counter::GLCall call;
    __real_glViewport(x, y, width, height);
}

void __wrap_glMatrixMode(GLenum mode)
{
    const malloc_counter::GLCall call;
    __real_glMatrixMode(mode);
}

void __wrap_glLoadIdentity()
{
    const malloc_counter::GLCall call;
    __real_glLoadIdentity();
}

void __wrap_glPushMatrix()
{
    const malloc_counter::GLCall call;
    __real_glPushMatrix();
}

void __wrap_glPopMatrix()
{
    const malloc_counter::GLCall call;
    __real_glPopMatrix();
}

void __wrap_glRotatef(GLfloat angle, GLfloat x, GLfloat y, GLfloat z)
{
    const malloc_counter::GLCall call;
    __real_glRotatef(angle, x, y, z);
}

void __wrap_glTranslatef(GLfloat x, GLfloat y, GLfloat z)
{
    const malloc_counter::GLCall call;
    __real_glTranslatef(x, y, z);
}
}
// NOLINTEND(bugprone-reserved-identifier)
