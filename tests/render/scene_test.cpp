// The scene's drawing order, transforms, culling brackets and opacities, read from the GL call log.
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include <GL/gl.h>

#include <memory>

#include "render/scene.h"
#include "tests/render/recorded_script.h"
#include "tests/support/gl_recorder.h"

using ::testing::ElementsAreArray;

namespace {
// Draws the scene or a whole frame into the GL call recorder and checks the order of what was
// sent, mostly as a script of readable lines and in places as raw calls. Expected scripts are put
// together from the parts and the transforms that change with the rotor angle. The recorder's log
// is shared, so it is cleared before a draw and its script taken before the next draw.
std::vector<std::string> Plugs()
{
    return {"part PlugShell", "part PlugInsulator", "part PlugTerminal", "part PlugElectrode"};
}

// The whole script of DrawScene with everything visible, for rotor offset (dy, dz) and angles.
std::vector<std::string> ExpectedScene(const std::string& shaftRotate, const std::string& rotorRotate,
                                       const std::string& front, const std::string& rear)
{
    // The first set of plugs is drawn with no transform, the second inside its own push, moved by
    // -23 along X.
    std::vector<std::string> s = Plugs();
    s.push_back("push");
    s.push_back("translate -23 0 0");
    for (auto& p : Plugs())
        s.push_back(p);
    s.push_back("pop");
    for (const char* line : {"push"})
        s.push_back(line);
    s.push_back(shaftRotate);
    s.insert(s.end(), {"part EccentricShaft", "pop", "push", "part StationaryGear", "rotate 180 0 0 1",
                       "part StationaryGear", "pop"});
    s.insert(s.end(), {"push", front, rotorRotate, "part RotorMark", "part RotorBody", "part RotorSealRings", "pop"});
    // The two half turns about Y and X together equal a half turn about Z, so the rear rotor is
    // the front one turned by 180 degrees about the shaft's direction. They come after the rotor's
    // own rotation, so they act on the mesh first.
    s.insert(s.end(), {"push", rear, rotorRotate, "rotate 180 0 1 0", "rotate 180 1 0 0", "part RotorMark",
                       "part RotorBody", "part RotorSealRings", "pop"});
    s.insert(s.end(), {"part RotorHousing", "push", "translate -23 0 0", "part RotorHousing", "pop",
                       "part CenterHousing", "part IntakePlenum", "cull on", "part FuelRail", "part IntakeRunners",
                       "cull off", "cull on", "part ExhaustManifold", "cull off"});
    return s;
}
}  // namespace

// Only the rotor angle is set, and DrawScene has to work out the rest. The shaft turns three times
// as fast, so rho 30 gives 90. The front centre is 4 from the axis at (4 cos 90, -4 sin 90) = (0,
// -4), and the rear centre is its opposite.
TEST(Scene, PartOrderTransformsAndCullingAtThreeAngles)
{
    const struct {
        const char* name;
        float rho;
        std::vector<std::string> want;
    } cases[] = {
        // rho 0: shaft not turned (-0 reads as 0), front rotor centre at (y, z) = (4, 0).
        {"rho 0", 0, ExpectedScene("rotate 0 1 0 0", "rotate 0 1 0 0", "translate 0 4 0", "translate 0 -4 0")},
        // rho 30: shaft at 90; front centre at (0, -4) towards the plugs, rear at (0, 4).
        {"rho 30", 30, ExpectedScene("rotate -90 1 0 0", "rotate -30 1 0 0", "translate 0 0 -4", "translate 0 0 4")},
        // rho 120: the shaft angle 360 is kept and turns the shaft a full turn; centres back home.
        {"rho 120", 120,
         ExpectedScene("rotate -360 1 0 0", "rotate -120 1 0 0", "translate 0 4 0", "translate 0 -4 0")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto vs = NewViewState();
        vs->m_rotorAngle = c.rho;
        gl_recorder::Clear();
        DrawScene(*vs);
        EXPECT_THAT(SceneScript(), ElementsAreArray(c.want));
    }
}

TEST(Scene, VisibilityFlagsActAlone)
{
    const struct {
        const char* name;
        // A pointer to the member, so that one loop can clear a different flag in each case.
        int32_t ViewState::*flag;
        std::vector<std::string> gone;
    } cases[] = {
        {"housings", &ViewState::m_showHousing, {"part RotorHousing"}},
        {"centre housing", &ViewState::m_showCenterHousing, {"part CenterHousing"}},
        {"intake", &ViewState::m_showIntake, {"part IntakePlenum", "part FuelRail", "part IntakeRunners"}},
        {"exhaust", &ViewState::m_showExhaust, {"part ExhaustManifold"}},
    };
    auto count = [](const std::vector<std::string>& script, const std::string& line) {
        return std::count(script.begin(), script.end(), line);
    };
    gl_recorder::Clear();
    auto all = NewViewState();
    DrawScene(*all);
    const auto full = SceneScript();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto vs = NewViewState();
        (*vs).*c.flag = 0;
        gl_recorder::Clear();
        DrawScene(*vs);
        const auto script = SceneScript();
        for (const auto& part : c.gone)
            EXPECT_EQ(count(script, part), 0) << part;
        size_t removed = 0;
        for (const auto& part : c.gone)
            removed += count(full, part);
        // An upper bound, because hiding a part may also remove the matrix and culling lines
        // around it. The full script has 50 lines and the rotor housing is drawn twice, so without
        // it at most 48 may remain.
        EXPECT_LT(script.size(), full.size() - removed + 1);
        // Everything else is still drawn.
        for (const char* other : {"part RotorBody", "part EccentricShaft", "part PlugShell"})
            EXPECT_EQ(count(script, other), count(full, other));
    }

    auto none = NewViewState();
    none->m_showHousing = none->m_showCenterHousing = none->m_showIntake = none->m_showExhaust = 0;
    gl_recorder::Clear();
    DrawScene(*none);
    const auto script = SceneScript();
    // With the intake and exhaust hidden, their culling brackets must go as well, not just the
    // parts inside them.
    EXPECT_EQ(count(script, "cull on"), 0);
    EXPECT_EQ(count(script, "part RotorHousing") + count(script, "part ExhaustManifold"), 0);
    EXPECT_EQ(count(script, "part RotorBody"), 2);
}

TEST(Scene, FrameAlphasFeedOnlyTheirParts)
{
    auto vs = NewViewState();
    vs->m_housingAlpha = 0.3f;
    vs->m_intakeAlpha = 0.5f;
    gl_recorder::Clear();
    DrawScene(*vs);
    const auto script = SceneScript();
    const auto diffuse = gl_recorder::CallsNamed("glMaterialfv");
    std::vector<double> alphas;
    for (const GLCall& c : diffuse)
        if (c.args[1] == GL_DIFFUSE)
            alphas.push_back(c.args[5]);
    std::vector<std::string> parts;
    for (const auto& line : script)
        if (line.rfind("part ", 0) == 0)
            parts.push_back(line.substr(5));
    // The i-th part line is paired with the i-th diffuse call, which works only if every part
    // sends exactly one; a different count would shift the pairs.
    ASSERT_EQ(parts.size(), alphas.size());
    for (size_t i = 0; i < parts.size(); ++i) {
        SCOPED_TRACE(parts[i]);
        const std::string& p = parts[i];
        // The centre housing shares the housing's alpha, and the three intake parts share the
        // intake's. The exhaust's alpha is not set here, so its manifold stays opaque with the
        // rest.
        const double want = (p == "RotorHousing" || p == "CenterHousing")                      ? 0.3f
                            : (p == "IntakePlenum" || p == "FuelRail" || p == "IntakeRunners") ? 0.5f
                                                                                               : 1.0f;
        EXPECT_FLOAT_EQ(alphas[i], want);
    }
}

TEST(Scene, RenderFrameClearsDrawsFinishesThenAdvances)
{
    auto vs = NewViewState();
    // Chosen so that the angles before and after the advance differ: 350 + 10 gives 360.
    vs->m_rotorAngle = 350;
    vs->m_speed = 10;
    vs->m_showStrokes = 1;
    gl_recorder::Clear();
    RenderFrame(*vs);
    const auto& calls = gl_recorder::Calls();
    // Covers the indexing below, which reads the first five calls and the last two.
    ASSERT_GE(calls.size(), 6u);
    EXPECT_EQ(calls[0].name, "glClear");
    EXPECT_EQ(calls[0].args[0], double(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT));
    EXPECT_EQ(calls[1].name, "glPushMatrix");
    // The camera: pan and distance, pitch about X, yaw about Y.
    EXPECT_EQ(gl_recorder::Format(calls[2]), "glTranslatef(8, 0, -160)");
    EXPECT_EQ(gl_recorder::Format(calls[3]), "glRotatef(20, 1, 0, 0)");
    EXPECT_EQ(gl_recorder::Format(calls[4]), "glRotatef(-65, 0, 1, 0)");
    EXPECT_EQ(calls[calls.size() - 2].name, "glPopMatrix");
    EXPECT_EQ(calls.back().name, "glFinish");

    // The matrix stack is balanced and never pops below the frame's own push.
    int depth = 0;
    for (const GLCall& c : calls) {
        depth += c.name == "glPushMatrix";
        depth -= c.name == "glPopMatrix";
        ASSERT_GE(depth, 0);
    }
    EXPECT_EQ(depth, 0);

    // The picture shows the angles from before the advance; the advance comes last.
    EXPECT_FLOAT_EQ(vs->m_shaftAngle, 330.0f);
    EXPECT_FLOAT_EQ(vs->m_rotorAngle, 360.0f);
}
