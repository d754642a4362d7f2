// Fixed GL state, projection and camera (the state a frame starts from: gl_state.h).
#include "render/gl_state.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <cmath>

namespace {
constexpr GLfloat kClearColour[4] = {0.1f, 0.1f, 0.6f, 1.0f};
// w = 0.8 makes light 0 a point light at (1.25, 2.5, 0.625) in eye space, beside the viewer.
constexpr GLfloat kLightPosition[4] = {1.0f, 2.0f, 0.5f, 0.8f};
constexpr double kNear = 10.0;
constexpr double kFar = 370.0;

double g_lastAspect = 1.0;  // the projection kept while the client area has no height

// A client length in device pixels, rounded to the nearest as the window system rounds it.
GLsizei DevicePixels(int length, double pixelRatio)
{
    return pixelRatio == 1.0 ? length : static_cast<GLsizei>(std::lround(length * pixelRatio));
}
}  // namespace

void InitGLState()
{
    glClearColor(kClearColour[0], kClearColour[1], kClearColour[2], kClearColour[3]);
    glLightModelf(GL_LIGHT_MODEL_TWO_SIDE, 1.0f);
    glLightfv(GL_LIGHT0, GL_POSITION, kLightPosition);
    glEnable(GL_LIGHT0);
    glEnable(GL_LIGHTING);
    glPolygonMode(GL_FRONT, GL_FILL);
    glShadeModel(GL_SMOOTH);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_NORMALIZE);
    glCullFace(GL_BACK);  // culling itself is enabled only around single parts
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_BLEND);
}

void ResizeGL(int width, int height, double pixelRatio)
{
    glViewport(0, 0, DevicePixels(width, pixelRatio), DevicePixels(height, pixelRatio));
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // A minimised window reports a height of 0: keep the last usable aspect rather than divide by it.
    if (height > 0 && width > 0)
        g_lastAspect = static_cast<double>(width) / static_cast<double>(height);
    gluPerspective(kFieldOfView, g_lastAspect, kNear, kFar);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

void ApplyCamera(const ViewState& vs)
{
    glTranslatef(vs.m_viewPanX, 0.0f, -vs.m_viewDistance);
    glRotatef(vs.m_viewPitch, 1.0f, 0.0f, 0.0f);
    glRotatef(vs.m_viewYaw, 0.0f, 1.0f, 0.0f);
}
