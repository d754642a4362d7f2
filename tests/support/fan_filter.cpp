// The four entry points the spark flash uses, forwarded to the next definition (libGL) unless
// they belong to a fan that is being dropped.
#include "tests/support/fan_filter.h"

#include <GL/gl.h>
#include <dlfcn.h>

namespace {
bool g_drop = false;
bool g_inDroppedFan = false;
int g_fans = 0;

template <typename F>
F Next(const char* name)
{
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}
}  // namespace

namespace fan_filter {
void SetDropFans(bool drop) { g_drop = drop; }
int TakeFanCount()
{
    const int n = g_fans;
    g_fans = 0;
    return n;
}
}  // namespace fan_filter

extern "C" {
void glBegin(GLenum mode)
{
    static const auto next = Next<void (*)(GLenum)>("glBegin");
    if (mode == GL_TRIANGLE_FAN) {
        ++g_fans;
        g_inDroppedFan = g_drop;
        if (g_inDroppedFan)
            return;
    }
    next(mode);
}
void glEnd()
{
    static const auto next = Next<void (*)()>("glEnd");
    if (g_inDroppedFan) {
        g_inDroppedFan = false;
        return;
    }
    next();
}
void glColor4fv(const GLfloat* v)
{
    static const auto next = Next<void (*)(const GLfloat*)>("glColor4fv");
    if (!g_inDroppedFan)
        next(v);
}
void glVertex3f(GLfloat x, GLfloat y, GLfloat z)
{
    static const auto next = Next<void (*)(GLfloat, GLfloat, GLfloat)>("glVertex3f");
    if (!g_inDroppedFan)
        next(x, y, z);
}
}
