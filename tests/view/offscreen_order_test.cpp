// The offscreen view's creation and paint in the window's order, with every GL call recorded: a
// real headless context (its framebuffer is made through EGL, outside the recorder) and the
// recorder in place of libGL. The paint's target and its device context write to one event log,
// stamped with the recorder's call count, so GL calls and target events can be told apart in time.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "offscreen/offscreen_view.h"
#include "platform/null/event_log.h"
#include "platform/null/null_dc.h"
#include "tests/support/blank_atlas.h"
#include "tests/support/gl_recorder.h"

namespace {
using Names = std::vector<std::string>;

// A paint target that logs the hand-over of the frame and gives the overlay a logging DC.
class LoggingTarget : public PaintTarget {
public:
    explicit LoggingTarget(EventLog& log) : m_log(log), m_dc(&log, "target", nullptr, "") {}
    void Present(const OffscreenView&) override { m_log.Write("Present"); }
    CDC* DC() override { return &m_dc; }

private:
    EventLog& m_log;
    NullDC m_dc;
};

Names CallNames(std::size_t from, std::size_t to)
{
    const auto& calls = gl_recorder::Calls();
    Names names;
    for (std::size_t i = from; i < to && i < calls.size(); ++i)
        names.push_back(calls[i].name);
    return names;
}

std::ptrdiff_t Position(const Names& names, const std::string& name)
{
    const auto it = std::find(names.begin(), names.end(), name);
    return it == names.end() ? -1 : it - names.begin();
}

class OffscreenOrder : public ::testing::Test {
protected:
    void SetUp() override
    {
        gl_recorder::Clear();
        log.SetStampSource([] { return gl_recorder::Calls().size(); });
    }

    EventLog log;
    OffscreenView view;
    std::unique_ptr<ViewState> vs = NewViewState();
};

TEST_F(OffscreenOrder, CreationSetsTheFixedStateThenTheAtlasThenTheProjection)
{
    std::string reason;
    ASSERT_TRUE(view.Create(*vs, 320, 200, BlankAtlasPath(), &reason)) << reason;
    const Names gl = CallNames(0, gl_recorder::Calls().size());
    ASSERT_FALSE(gl.empty());
    EXPECT_EQ(gl.front(), "glClearColor");  // the fixed state comes first
    const auto blend = Position(gl, "glBlendFunc");
    const auto mipmaps = Position(gl, "gluBuild2DMipmaps");
    const auto viewport = Position(gl, "glViewport");
    const auto perspective = Position(gl, "gluPerspective");
    EXPECT_GE(blend, 0);
    EXPECT_LT(blend, mipmaps);
    EXPECT_LT(mipmaps, viewport);
    EXPECT_LT(viewport, perspective);
    EXPECT_EQ(gl_recorder::CallsNamed("glViewport").at(0).args, (std::vector<double>{0, 0, 320, 200}));
    EXPECT_EQ(vs->m_clientHeight, 200);
    EXPECT_EQ(gl_recorder::Count("glClear"), 0) << "creation draws nothing";
}

TEST_F(OffscreenOrder, AnAtlasThatCannotBeReadStopsCreationBeforeTheProjection)
{
    std::string reason;
    EXPECT_FALSE(view.Create(*vs, 320, 200, "/nonexistent/image.dat", &reason));
    EXPECT_EQ(reason.rfind("/nonexistent/image.dat: ", 0), 0u) << reason;
    EXPECT_EQ(gl_recorder::Count("glClearColor"), 1);
    EXPECT_EQ(gl_recorder::Count("gluBuild2DMipmaps"), 0);
    EXPECT_EQ(gl_recorder::Count("glViewport"), 0);
}

TEST_F(OffscreenOrder, PaintDrawsTheFrameHandsItOnThenDrawsTheOverlay)
{
    std::string reason;
    ASSERT_TRUE(view.Create(*vs, 320, 200, BlankAtlasPath(), &reason)) << reason;
    vs->m_speed = 10.0f;
    const float rotor = vs->m_rotorAngle;
    const std::size_t start = gl_recorder::Calls().size();
    LoggingTarget target(log);
    view.Paint(*vs, target);

    EXPECT_EQ(log.Lines(), (Names{
                               "Present",
                               "SetTextColor target 255,255,255",
                               "SetBkColor target 25,25,153",
                               "TextOut target 20,175 \"  100 rpm\"",
                           }));
    ASSERT_FALSE(log.Entries().empty());
    const Names frame = CallNames(start, log.Entries().front().stamp);
    ASSERT_FALSE(frame.empty());
    EXPECT_EQ(frame.front(), "glClear");
    EXPECT_EQ(frame.back(), "glFinish");  // the frame is finished before it is handed on
    EXPECT_EQ(log.Entries().back().stamp, gl_recorder::Calls().size()) << "the overlay makes no GL call";
    EXPECT_FLOAT_EQ(vs->m_rotorAngle, rotor + 10.0f);  // one frame step per paint
}
}  // namespace
