// Spark flash: an octagonal fan per plug, opaque white at the tip fading to a faint blue rim that
// grows and moves into the chamber while the shaft passes firing. Front-bank coordinates; no
// state is kept between frames.
#include "render/spark_flash.h"

#include <GL/gl.h>

namespace {
constexpr GLfloat kCoreColour[4] = {1.0f, 1.0f, 1.0f, 1.0f};
constexpr GLfloat kRimColour[4] = {0.5f, 0.5f, 1.0f, 0.3f};
constexpr float kGrowthReference = 80.0f;  // the rim has radius 1 here
constexpr float kGrowthRate = 0.0666f;
constexpr float kPlugX = 11.5f;         // middle of the bank's width
constexpr float kPlugTipZ = -24.9f;

// The y values of one plug's rim at g = 0, from its +y corner down to its -y corner.
struct RimRows {
    float centre;
    float up;
    float upDiag;
    float downDiag;
    float down;
};
constexpr RimRows kUpperPlug{9.0f, 10.0f, 9.707f, 8.293f, 8.0f};
constexpr RimRows kLowerPlug{-9.0f, -8.0f, -8.293f, -9.707f, -10.0f};

// One fan: the rim starts at its +y corner and runs through -x, -y and +x back to the start.
void DrawFan(const RimRows& y, float g, float b, float rimZ)
{
    glBegin(GL_TRIANGLE_FAN);
    glColor4fv(kCoreColour);
    glVertex3f(kPlugX, y.centre, kPlugTipZ);
    glColor4fv(kRimColour);
    glVertex3f(11.5f, y.up + g, rimZ);
    glVertex3f(10.793f - b, y.upDiag + b, rimZ);
    glVertex3f(10.5f - g, y.centre, rimZ);
    glVertex3f(10.793f - b, y.downDiag - b, rimZ);
    glVertex3f(11.5f, y.down - g, rimZ);
    glVertex3f(12.207f + b, y.downDiag - b, rimZ);
    glVertex3f(12.5f + g, y.centre, rimZ);
    glVertex3f(12.207f + b, y.upDiag + b, rimZ);
    glVertex3f(11.5f, y.up + g, rimZ);
    glEnd();
}
}  // namespace

void DrawSparkFlash(const ViewState& vs, float phase)
{
    float a = vs.m_shaftAngle - phase;
    if (a > 360.0f)
        a -= 360.0f;
    if (a <= kSparkWindowOpen || a >= kSparkWindowClose)
        return;
    const float g = kGrowthRate * (a - kGrowthReference);
    const float b = 0.707f * g;
    const float rimZ = 0.2f * g - 23.9f;

    glDisable(GL_LIGHTING);
    glPushAttrib(GL_LIGHTING_BIT);
    DrawFan(kUpperPlug, g, b, rimZ);
    DrawFan(kLowerPlug, g, b, rimZ);
    glPopAttrib();
    glEnable(GL_LIGHTING);
}
