// Recorded GL 1.1 and GLU entry points: exactly those the program calls. Pointer arguments are
// recorded by value (vectors of 3 or 4, materials and lights by their parameter size).
#include "tests/support/gl_recorder.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <cstdio>
#include <initializer_list>

namespace {
// Replaces GL and GLU with entry points that append their name and arguments to one log instead of
// drawing. Arguments are stored as doubles, scalars first and pointed-to values after them, and
// the gl_recorder functions hand the log back whole, filtered, counted or as text. The log is
// shared by everything in the process and grows until it is cleared, so a test clears it just
// before the drawing it wants to examine. It is built on first use, so a call made during static
// initialisation finds it ready.
std::vector<GLCall>& Log()
{
    static std::vector<GLCall> log;
    return log;
}

// Floats widen to double exactly but are not rounded to the decimal they came from, so a recorded
// 0.7f equals double(0.7f) and not 0.7.
void Record(const char* name, std::initializer_list<double> args, const float* values = nullptr, int count = 0)
{
    GLCall call{name, std::vector<double>(args)};
    // The values are copied now because the caller may reuse or free its array after the call
    // returns.
    for (int i = 0; i < count; ++i)
        call.args.push_back(values[i]);
    Log().push_back(std::move(call));
}

// Tells how many floats a light or material parameter points to. Too large a count would read past
// the caller's array, so a parameter with fewer than four values needs a case here.
int ParamCount(GLenum pname)
{
    switch (pname) {
    case GL_SHININESS:
    case GL_SPOT_EXPONENT:
    case GL_SPOT_CUTOFF:
    case GL_CONSTANT_ATTENUATION:
    case GL_LINEAR_ATTENUATION:
    case GL_QUADRATIC_ATTENUATION: return 1;
    case GL_SPOT_DIRECTION: return 3;
    // Colours and the light position have four components.
    default: return 4;
    }
}
}  // namespace

namespace gl_recorder {
void Clear() { Log().clear(); }
// This is the live log, not a copy: later GL calls add to it and may move its elements, so
// references to single calls do not outlast the next recorded call.
const std::vector<GLCall>& Calls() { return Log(); }

// Returns copies, which stay valid after Clear().
std::vector<GLCall> CallsNamed(const std::string& name)
{
    std::vector<GLCall> out;
    for (const GLCall& c : Log())
        if (c.name == name)
            out.push_back(c);
    return out;
}

// The whole name has to match, so counting "glColor4f" leaves out glColor4fv.
int Count(const std::string& name)
{
    int n = 0;
    for (const GLCall& c : Log())
        n += c.name == name;
    return n;
}

// Nine significant digits are enough to tell any two different floats apart, and enums come out as
// plain integers: GL_LIGHTING prints as 2896.
std::string Format(const GLCall& call)
{
    std::string s = call.name + "(";
    char buf[32];
    for (size_t i = 0; i < call.args.size(); ++i) {
        std::snprintf(buf, sizeof buf, "%s%.9g", i ? ", " : "", call.args[i]);
        s += buf;
    }
    return s + ")";
}

// Entry i describes Calls()[i], so positions can be used to check order.
std::vector<std::string> FormatAll()
{
    std::vector<std::string> out;
    for (const GLCall& c : Log())
        out.push_back(Format(c));
    return out;
}
}  // namespace gl_recorder

extern "C" {
// Integer arguments need the explicit double(), since a braced list rejects the narrowing from a
// non-constant integer; floats widen without it.
void GLAPIENTRY glBegin(GLenum mode) { Record("glBegin", {double(mode)}); }
void GLAPIENTRY glEnd() { Record("glEnd", {}); }
// Coordinates are logged as passed, with no matrix applied, so a translated part shows the same
// vertices as an untranslated one.
void GLAPIENTRY glVertex3f(GLfloat x, GLfloat y, GLfloat z) { Record("glVertex3f", {x, y, z}); }
void GLAPIENTRY glVertex3fv(const GLfloat* v) { Record("glVertex3fv", {}, v, 3); }
void GLAPIENTRY glNormal3f(GLfloat x, GLfloat y, GLfloat z) { Record("glNormal3f", {x, y, z}); }
void GLAPIENTRY glNormal3fv(const GLfloat* v) { Record("glNormal3fv", {}, v, 3); }
void GLAPIENTRY glTexCoord2f(GLfloat s, GLfloat t) { Record("glTexCoord2f", {s, t}); }
void GLAPIENTRY glColor4f(GLfloat r, GLfloat g, GLfloat b, GLfloat a) { Record("glColor4f", {r, g, b, a}); }
void GLAPIENTRY glColor4fv(const GLfloat* v) { Record("glColor4fv", {}, v, 4); }
void GLAPIENTRY glLightfv(GLenum light, GLenum pname, const GLfloat* v)
{
    Record("glLightfv", {double(light), double(pname)}, v, ParamCount(pname));
}
void GLAPIENTRY glLightModelf(GLenum pname, GLfloat param) { Record("glLightModelf", {double(pname), param}); }
// Values start at args[2], after face and pname, which puts the alpha of a diffuse colour at
// args[5].
void GLAPIENTRY glMaterialfv(GLenum face, GLenum pname, const GLfloat* v)
{
    Record("glMaterialfv", {double(face), double(pname)}, v, ParamCount(pname));
}
void GLAPIENTRY glMaterialf(GLenum face, GLenum pname, GLfloat param)
{
    Record("glMaterialf", {double(face), double(pname), param});
}
void GLAPIENTRY glEnable(GLenum cap) { Record("glEnable", {double(cap)}); }
void GLAPIENTRY glDisable(GLenum cap) { Record("glDisable", {double(cap)}); }
void GLAPIENTRY glPushAttrib(GLbitfield mask) { Record("glPushAttrib", {double(mask)}); }
// Nothing is restored here; a test that wants the resulting state has to replay the calls itself.
void GLAPIENTRY glPopAttrib() { Record("glPopAttrib", {}); }
void GLAPIENTRY glBlendFunc(GLenum s, GLenum d) { Record("glBlendFunc", {double(s), double(d)}); }
void GLAPIENTRY glCullFace(GLenum mode) { Record("glCullFace", {double(mode)}); }
void GLAPIENTRY glPolygonMode(GLenum face, GLenum mode) { Record("glPolygonMode", {double(face), double(mode)}); }
void GLAPIENTRY glShadeModel(GLenum mode) { Record("glShadeModel", {double(mode)}); }
// Logged without the clamping to 0..1 that GL applies.
void GLAPIENTRY glClearColor(GLclampf r, GLclampf g, GLclampf b, GLclampf a) { Record("glClearColor", {r, g, b, a}); }
void GLAPIENTRY glClear(GLbitfield mask) { Record("glClear", {double(mask)}); }
void GLAPIENTRY glFinish() { Record("glFinish", {}); }
void GLAPIENTRY glFlush() { Record("glFlush", {}); }
// Reports success every time and leaves no entry, so error checks do not disturb call counts or
// order.
GLenum GLAPIENTRY glGetError() { return GL_NO_ERROR; }
// A query, not a state change: answered as a current context would, and not recorded.
const GLubyte* GLAPIENTRY glGetString(GLenum name)
{
    static const GLubyte kVersion[] = "2.1 recorder";
    static const GLubyte kExtensions[] = "GL_MESA_pack_invert";  // what the headless context asks for
    if (name == GL_EXTENSIONS)
        return kExtensions;
    // Names other than these two still get a non-null pointer.
    return name == GL_VERSION ? kVersion : reinterpret_cast<const GLubyte*>("");
}
void GLAPIENTRY glViewport(GLint x, GLint y, GLsizei w, GLsizei h)
{
    Record("glViewport", {double(x), double(y), double(w), double(h)});
}
void GLAPIENTRY glMatrixMode(GLenum mode) { Record("glMatrixMode", {double(mode)}); }
void GLAPIENTRY glLoadIdentity() { Record("glLoadIdentity", {}); }
void GLAPIENTRY glPushMatrix() { Record("glPushMatrix", {}); }
void GLAPIENTRY glPopMatrix() { Record("glPopMatrix", {}); }
void GLAPIENTRY glTranslatef(GLfloat x, GLfloat y, GLfloat z) { Record("glTranslatef", {x, y, z}); }
void GLAPIENTRY glRotatef(GLfloat a, GLfloat x, GLfloat y, GLfloat z) { Record("glRotatef", {a, x, y, z}); }
void GLAPIENTRY glTexParameteri(GLenum target, GLenum pname, GLint param)
{
    Record("glTexParameteri", {double(target), double(pname), double(param)});
}
void GLAPIENTRY glTexEnvf(GLenum target, GLenum pname, GLfloat param)
{
    Record("glTexEnvf", {double(target), double(pname), param});
}

void GLAPIENTRY gluPerspective(GLdouble fovy, GLdouble aspect, GLdouble zNear, GLdouble zFar)
{
    Record("gluPerspective", {fovy, aspect, zNear, zFar});
}
GLint GLAPIENTRY gluBuild2DMipmaps(GLenum target, GLint internalFormat, GLsizei width, GLsizei height, GLenum format,
                                   GLenum type, const void* data)
{
    // The first texel is appended so a test can tell which buffer was handed over.
    const auto* bytes = static_cast<const unsigned char*>(data);
    // Texel bytes run from 0 to 255, so -1 in args[6] can only mean a null buffer.
    Record("gluBuild2DMipmaps", {double(target), double(internalFormat), double(width), double(height), double(format),
                                 double(type), bytes ? double(bytes[0]) : -1.0});
    // Zero is GLU's success code.
    return 0;
}
}  // extern "C"
