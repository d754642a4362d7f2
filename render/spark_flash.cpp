// Spark flash: an octagonal fan per plug, opaque white at the tip fading to a faint blue rim that
// grows and moves into the chamber while the shaft passes firing. Front-bank coordinates; no
// state is kept between frames.
#include "render/spark_flash.h"

#include <GL/gl.h>

#include "render/drawn_engine.h"

namespace {
constexpr GLfloat kCoreColour[4] = {1.0f, 1.0f, 1.0f, 1.0f};
constexpr GLfloat kRimColour[4] = {0.5f, 0.5f, 1.0f, 0.3f};
constexpr float kGrowthReference = 80.0f;  // the rim has radius 1 here
constexpr float kGrowthRate = 0.0666f;

// One fan: the rim starts at its +y corner and runs through -x, -y and +x back to the start.
void DrawFan(const SparkDimensions& d, const SparkRows& y, float g, float b, float rimZ)
{
    glBegin(GL_TRIANGLE_FAN);
    glColor4fv(kCoreColour);
    glVertex3f(d.plugX, y.centre, d.tipZ);
    glColor4fv(kRimColour);
    glVertex3f(d.plugX, y.up + g, rimZ);
    glVertex3f(d.leftDiagX - b, y.upDiag + b, rimZ);
    glVertex3f(d.leftX - g, y.centre, rimZ);
    glVertex3f(d.leftDiagX - b, y.downDiag - b, rimZ);
    glVertex3f(d.plugX, y.down - g, rimZ);
    glVertex3f(d.rightDiagX + b, y.downDiag - b, rimZ);
    glVertex3f(d.rightX + g, y.centre, rimZ);
    glVertex3f(d.rightDiagX + b, y.upDiag + b, rimZ);
    glVertex3f(d.plugX, y.up + g, rimZ);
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
    const SparkDimensions& d = DrawnEngine().strokes.spark;
    const float rimZ = 0.2f * g + d.rimZ;

    glDisable(GL_LIGHTING);
    glPushAttrib(GL_LIGHTING_BIT);
    DrawFan(d, d.upper, g, b, rimZ);
    DrawFan(d, d.lower, g, b, rimZ);
    glPopAttrib();
    glEnable(GL_LIGHTING);
}
