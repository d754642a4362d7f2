// The stroke display pass: port flows (by their switches), chamber outlines, spark flashes, then
// the chamber gas. All in the scene's model-view transform; the rear bank's intake and flash are
// drawn under a pushed translation by the drawn engine's rear bank offset, the gas of both banks
// without one.
#include "render/stroke_display.h"

#include <GL/gl.h>

#include "render/chamber_gas.h"
#include "render/chamber_outlines.h"
#include "render/drawn_engine.h"
#include "render/port_flow.h"
#include "render/spark_flash.h"

void DrawStrokeDisplay(ViewState& vs)
{
    const float rearBankOffset = DrawnEngine().rearBankOffset;
    if (vs.m_showIntakeFlow == 1) {
        DrawIntakeSpray(vs, 0.0f);
        DrawIntakeFlow(vs, 0.0f);
        glPushMatrix();
        glTranslatef(rearBankOffset, 0.0f, 0.0f);
        DrawIntakeSpray(vs, 180.0f);
        DrawIntakeFlow(vs, 180.0f);
        glPopMatrix();
    }
    if (vs.m_showExhaustFlow == 1) {
        DrawExhaustFlowFront(vs);
        DrawExhaustFlowRear(vs);
    }

    ComputeFrontChamberOutline(vs, 0.0f, 1);
    ComputeFrontChamberOutline(vs, 120.0f, 2);
    ComputeFrontChamberOutline(vs, 240.0f, 3);
    ComputeRearChamberOutline(vs, 0.0f, 1);
    ComputeRearChamberOutline(vs, 120.0f, 2);
    ComputeRearChamberOutline(vs, 240.0f, 3);

    DrawSparkFlash(vs, 0.0f);
    glPushMatrix();
    glTranslatef(rearBankOffset, 0.0f, 0.0f);
    DrawSparkFlash(vs, 180.0f);
    glPopMatrix();

    DrawChamberWalls(vs);
    DrawChamberSides(vs);
}
