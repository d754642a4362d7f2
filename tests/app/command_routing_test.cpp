// Commands and update-UI through the framework's real route (frame -> view -> document -> frame
// -> application), and the accelerators that never reach the view's key handler.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/res/resource_ids.h"
#include "engine/command_ids.h"
#include "platform/document.h"
#include "platform/frame_wnd.h"
#include "platform/view.h"
#include "tests/app/app_fixture.h"

namespace {
// What the framework's update did to an item; -1: left alone.
struct RecordingCmdUI : CCmdUI {
    int enabled = -1;
    int checked = -1;
    void Enable(BOOL on) override { enabled = on ? 1 : 0; }
    void SetCheck(int c) override { checked = c; }
};

bool HasLine(const std::vector<std::string>& lines, const std::string& prefix)
{
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
}
}  // namespace

using CommandRouting = AppFixture;

TEST_F(CommandRouting, UpdateRulesThroughTheFrame)
{
    ASSERT_TRUE(Start());
    auto& frame = dynamic_cast<CFrameWnd&>(*Frame());
    const struct {
        const char* name;
        int accelMode;
        UINT id;
        int enabled, checked;
    } cases[] = {
        {"speed up in fixed mode", 0, ID_SPEED_UP, 1, -1},
        {"speed up in accelerator mode", 1, ID_SPEED_UP, 0, -1},
        {"speed down in accelerator mode", 1, ID_SPEED_DOWN, 0, -1},
        {"fixed mode checked", 0, ID_MODE_FIXED, -1, 1},
        {"fixed mode unchecked", 1, ID_MODE_FIXED, -1, 0},
        {"accelerator mode checked", 1, ID_MODE_ACCEL, -1, 1},
        {"mode toggle unchecked", 0, ID_MODE_TOGGLE, -1, 0},
        {"housing shown by default", 0, ID_SHOW_HOUSING, -1, 1},
        {"engine stop: a handler, no rule: enabled", 0, ID_ENGINE_STOP, 1, -1},
        {"view reset: a handler, no rule: enabled", 1, ID_VIEW_RESET, 1, -1},
        {"exit: the framework's application handles it", 0, ID_APP_EXIT, 1, -1},
        {"open: the application's map", 0, ID_FILE_OPEN, 1, -1},
        {"a command nobody handles is disabled", 0, 40000, 0, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        View()->State().m_accelMode = c.accelMode;
        RecordingCmdUI ui;
        ui.m_nID = c.id;
        UpdateCommandUI(frame, ui);
        EXPECT_EQ(ui.enabled, c.enabled);
        EXPECT_EQ(ui.checked, c.checked);
    }
}

TEST_F(CommandRouting, CommandsSentToTheFrameReachTheViewsHandlers)
{
    ASSERT_TRUE(Start());
    ViewState& vs = View()->State();
    const struct {
        const char* name;
        UINT id;
        int repeat;
        float speed;
        int accelMode;
    } cases[] = {
        {"speed up twice", ID_SPEED_UP, 2, 6.0f, 0}, {"speed down once", ID_SPEED_DOWN, 1, 3.0f, 0},
        {"mode toggle", ID_MODE_TOGGLE, 1, 3.0f, 1}, {"mode fixed", ID_MODE_FIXED, 1, 3.0f, 0},
        {"engine stop", ID_ENGINE_STOP, 1, 0.0f, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (int i = 0; i < c.repeat; ++i)
            Frame()->SendMessage(WM_COMMAND, c.id);
        EXPECT_FLOAT_EQ(vs.m_speed, c.speed);
        EXPECT_EQ(vs.m_accelMode, c.accelMode);
    }
}

TEST_F(CommandRouting, EscAndCtrlONeverReachTheViewsKeyHandler)
{
    ASSERT_TRUE(Start());
    backend.PumpMessages();
    std::size_t before = LogSize();
    backend.PressKey(0x4F, false, true);  // Ctrl+O: the file dialog (cancelled here)
    backend.PumpMessages();
    auto lines = LinesFrom(before);
    EXPECT_TRUE(HasLine(lines, "PromptOpenFileName cancelled"));
    EXPECT_FALSE(HasLine(lines, "WM_KEYDOWN"));
    EXPECT_EQ(Frame()->GetPeer() != nullptr, true);

    before = LogSize();
    backend.PressKey(0x4F);  // plain O is the view's key
    backend.PumpMessages();
    EXPECT_EQ(LinesFrom(before), (std::vector<std::string>{"WM_KEYDOWN view 0x4F", "DefWindowProc view WM_KEYDOWN"}));

    // An accelerator matches only with exactly its modifiers: with one more or one fewer the key
    // is the view's window's (with Alt held as a system key, which its key action never sees).
    const struct {
        const char* name;
        UINT vk;
        bool shift, control, alt;
        const char* keyDown;
    } others[] = {
        {"Shift+O", 0x4F, true, false, false, "WM_KEYDOWN view 0x4F"},
        {"Ctrl+Shift+O", 0x4F, true, true, false, "WM_KEYDOWN view 0x4F"},
        {"Ctrl+Alt+O", 0x4F, false, true, true, "WM_SYSKEYDOWN view 0x4F"},
        {"Alt+O", 0x4F, false, false, true, "WM_SYSKEYDOWN view 0x4F"},
        {"Shift+Esc", VK_ESCAPE, true, false, false, "WM_KEYDOWN view 0x1B"},
        {"Ctrl+Esc", VK_ESCAPE, false, true, false, "WM_KEYDOWN view 0x1B"},
        {"Ctrl+X", 0x58, false, true, false, "WM_KEYDOWN view 0x58"},
    };
    for (const auto& k : others) {
        SCOPED_TRACE(k.name);
        before = LogSize();
        backend.PressKey(k.vk, k.shift, k.control, k.alt);
        backend.PumpMessages();
        lines = LinesFrom(before);
        EXPECT_TRUE(HasLine(lines, k.keyDown));
        EXPECT_FALSE(HasLine(lines, "Accelerator"));
    }

    before = LogSize();
    backend.PressKey(VK_ESCAPE);  // exit: the main window closes, the loop ends with 0
    backend.PumpMessages();
    lines = LinesFrom(before);
    EXPECT_FALSE(HasLine(lines, "WM_KEYDOWN"));
    EXPECT_TRUE(HasLine(lines, "Accelerator 0x1B -> 57665"));
    EXPECT_TRUE(HasLine(lines, "DefWindowProc frame WM_DESTROY"));
    EXPECT_TRUE(HasLine(lines, "KillTimer view 1"));
    EXPECT_TRUE(backend.quitPosted);
    EXPECT_EQ(backend.quitCode, 0);
}

TEST_F(CommandRouting, OpeningAFileKeepsTheCaptionAndTheViewState)
{
    ASSERT_TRUE(Start());
    View()->State().m_speed = 12.0f;
    const std::string file = (scratch / "image.dat").string();
    backend.openFileAnswer = file;
    Frame()->SendMessage(WM_COMMAND, ID_FILE_OPEN);
    EXPECT_TRUE(HasLine(backend.Log().Lines(), "PromptOpenFileName " + file));
    // The file was opened for real: the document is titled after it, and the framework would put
    // that title into a caption that asked for it; this frame's does not.
    ASSERT_NE(View()->GetDocument(), nullptr);
    EXPECT_EQ(View()->GetDocument()->GetTitle(), "image.dat");
    EXPECT_EQ(backend.Frame()->caption, "Velkor");
    EXPECT_FLOAT_EQ(View()->State().m_speed, 12.0f);
    EXPECT_EQ(backend.Frame()->cx, 700);
    EXPECT_EQ(backend.Frame()->cy, 600);
}
