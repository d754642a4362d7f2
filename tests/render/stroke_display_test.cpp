// The stroke display pass: the order of its parts (flows by their switches, outlines, flashes,
// gas), the rear bank's translations, the outlines it leaves in the view state, and the GL state
// it leaves behind.
#include <gtest/gtest.h>

#include <GL/gl.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "render/chamber_outlines.h"
#include "render/port_flow.h"
#include "render/stroke_display.h"
#include "tests/support/gl_recorder.h"

namespace {
std::unique_ptr<ViewState> At(float rho, int intakeFlow, int exhaustFlow)
{
    auto vs = NewViewState();
    vs->m_showStrokes = 1;
    vs->m_rotorAngle = rho;
    vs->m_showIntakeFlow = intakeFlow;
    vs->m_showExhaustFlow = exhaustFlow;
    DeriveShaftAngle(*vs);
    return vs;
}

// The pass as a list of what it drew: each textured bracket named by its material's shininess
// (the spray 12, the other flows 8, walls 10, sides 15), each bank's fans as "flash", and the
// matrix operations.
std::vector<std::string> PassScript()
{
    std::vector<std::string> out;
    bool inFlash = false;
    for (const GLCall& c : gl_recorder::Calls()) {
        if (c.name == "glPushMatrix") {
            out.push_back("push");
        } else if (c.name == "glPopMatrix") {
            out.push_back("pop");
        } else if (c.name == "glTranslatef") {
            out.push_back("translate " + std::to_string(int(c.args[0])) + " " + std::to_string(int(c.args[1])) + " " +
                          std::to_string(int(c.args[2])));
        } else if (c.name == "glMaterialf") {
            const float shininess = static_cast<float>(c.args[2]);
            out.push_back(shininess == 12 ? "spray" : shininess == 10 ? "walls" : shininess == 15 ? "sides" : "flow8");
        } else if (c.name == "glDisable" && c.args[0] == GL_LIGHTING) {
            inFlash = true;
        } else if (c.name == "glEnable" && c.args[0] == GL_LIGHTING && inFlash) {
            inFlash = false;
            out.push_back("flash");
        }
    }
    return out;
}
}  // namespace

TEST(StrokeDisplay, OrderOfThePass)
{
    const struct {
        const char* name;
        float rho;  // rho 30: sigma 90, the front plugs flash; rho 90: sigma 270, the rear ones
        int intake, exhaust;
        std::vector<std::string> want;
    } cases[] = {
        {"both flows, front flash",
         30.0f,
         1,
         1,
         {"spray", "flow8", "push", "translate -23 0 0", "spray", "flow8", "pop", "flow8", "flow8", "flash", "push",
          "translate -23 0 0", "pop", "walls", "sides"}},
        {"both flows off, rear flash", 90.0f, 0, 0, {"push", "translate -23 0 0", "flash", "pop", "walls", "sides"}},
        {"intake only, no flash",
         0.0f,
         1,
         0,
         {"spray", "flow8", "push", "translate -23 0 0", "spray", "flow8", "pop", "push", "translate -23 0 0", "pop",
          "walls", "sides"}},
        {"exhaust only", 0.0f, 0, 1, {"flow8", "flow8", "push", "translate -23 0 0", "pop", "walls", "sides"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto vs = At(c.rho, c.intake, c.exhaust);
        gl_recorder::Clear();
        DrawStrokeDisplay(*vs);
        EXPECT_EQ(PassScript(), c.want);
    }
}

TEST(StrokeDisplay, FlowsAreTheRightTubesInOrder)
{
    // Tell the four flow materials apart by their emission and diffuse alpha.
    auto vs = At(30.0f, 1, 1);
    IntakeSprayMaterial.diffuse[3] = 0.7f;
    gl_recorder::Clear();
    DrawStrokeDisplay(*vs);
    std::vector<std::string> seen;
    for (const GLCall& c : gl_recorder::Calls()) {
        if (c.name != "glMaterialfv" || c.args[1] != GL_EMISSION)
            continue;
        const double e = c.args[2];
        seen.push_back(e == double(0.7f)   ? "spray"
                       : e == double(0.6f) ? "gas"
                       : e == double(0.5f) ? "exhaust rear"
                                           : "em 0.1");
    }
    const std::vector<std::string> want = {"spray",  "em 0.1",       "spray", "em 0.1",
                                           "em 0.1", "exhaust rear", "gas",   "gas"};
    EXPECT_EQ(seen, want);
    // The two 0.1 emitters after the intake pair are the front exhaust (diffuse alpha 0.7), the
    // intake flows have 0.3.
    std::vector<double> diffuseAlpha;
    for (const GLCall& c : gl_recorder::Calls())
        if (c.name == "glMaterialfv" && c.args[1] == GL_DIFFUSE)
            diffuseAlpha.push_back(c.args[5]);
    int intakeFlows = 0;
    for (double a : diffuseAlpha)
        intakeFlows += a == double(0.3f);
    EXPECT_EQ(intakeFlows, 2);
}

TEST(StrokeDisplay, ComputesAllSixOutlinesFromTheFramesAngles)
{
    auto vs = At(47.0f, 0, 0);
    auto want = std::make_unique<ViewState>(*vs);
    for (int slot = 1; slot <= 3; ++slot) {
        ComputeFrontChamberOutline(*want, 120.0f * (slot - 1), slot);
        ComputeRearChamberOutline(*want, 120.0f * (slot - 1), slot);
    }
    std::memset(vs->m_chamberHousingPts, 0, sizeof vs->m_chamberHousingPts);
    std::memset(vs->m_chamberFlankPts, 0, sizeof vs->m_chamberFlankPts);
    gl_recorder::Clear();
    DrawStrokeDisplay(*vs);
    // The same bits, so the floats are compared as bytes.
    // NOLINTBEGIN(bugprone-suspicious-memory-comparison)
    EXPECT_EQ(0, std::memcmp(vs->m_chamberHousingPts, want->m_chamberHousingPts, sizeof vs->m_chamberHousingPts));
    EXPECT_EQ(0, std::memcmp(vs->m_chamberFlankPts, want->m_chamberFlankPts, sizeof vs->m_chamberFlankPts));
    // NOLINTEND(bugprone-suspicious-memory-comparison)
}

TEST(StrokeDisplay, LeavesMatrixAttributesAndTexturingAsFound)
{
    for (float rho : {0.0f, 30.0f, 90.0f}) {
        SCOPED_TRACE(rho);
        auto vs = At(rho, 1, 1);
        gl_recorder::Clear();
        DrawStrokeDisplay(*vs);
        EXPECT_EQ(gl_recorder::Count("glPushMatrix"), gl_recorder::Count("glPopMatrix"));
        EXPECT_EQ(gl_recorder::Count("glPushAttrib"), gl_recorder::Count("glPopAttrib"));
        EXPECT_EQ(gl_recorder::Count("glBegin"), gl_recorder::Count("glEnd"));
        int texturing = 0, lighting = 1;
        for (const GLCall& c : gl_recorder::Calls()) {
            if (c.name == "glEnable" || c.name == "glDisable") {
                const int on = c.name == "glEnable";
                if (c.args[0] == GL_TEXTURE_2D)
                    texturing = on;
                if (c.args[0] == GL_LIGHTING)
                    lighting = on;
            }
        }
        EXPECT_EQ(texturing, 0);
        EXPECT_EQ(lighting, 1);
    }
}
