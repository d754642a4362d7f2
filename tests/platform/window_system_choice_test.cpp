// The window-system choice: Qt's own where it works, X with one line saying why where a Wayland
// session cannot be used natively, a refusal with one line where there is no display at all.
#include <gtest/gtest.h>

#include "platform/qt/window_system_choice.h"

// Checks the window-system decision as a function of plain facts: each case builds the facts by
// hand, so no test has to change the process environment. The first test runs a table through
// ChooseWindowSystem and compares the whole answer: whether to start, which platform to force, and
// the line to show. The other two pin down the smaller questions, such as which Wayland display is
// meant and whether a platform string leaves Qt an alternative. The tests share no state and can
// run in any order.
TEST(WindowSystemChoice, FromTheEnvironment)
{
    // Expected to come through word for word inside the longer notes, so the rows below append it
    // to their own prefix.
    const std::string unreachable = "cannot connect to the Wayland display /run/user/1000/wayland-0: "
                                    "No such file or directory";
    const struct {
        const char* name;
        // Filled by position: requested platform, Wayland display, session type, X display,
        // whether Qt's Wayland plugin is there, and why the compositor cannot be reached (empty if
        // no failure). Swapping two string fields would still compile but change what the rows
        // mean.
        WindowSystemFacts facts;
        bool canStart;
        // Empty leaves the platform to Qt or goes with a refusal; "xcb" forces X.
        const char* platform;
        // A std::string because some rows build their text at run time; a const char* into such a
        // temporary would dangle.
        std::string note;
        // clang-format off
    } cases[] = {
        {"the user's own platform is honoured", {"offscreen", "", "", "", false, ""}, true, "", ""},
        {"... even with an unreachable Wayland display", {"xcb", "wayland-9", "", "", false, unreachable},
         true, "", ""},
        {"the user's Wayland that works", {"wayland", "wayland-0", "", "", true, ""}, true, "", ""},
        {"the user's Wayland without a compositor: one line why", {"wayland-egl", "wayland-0", "", ":0", true, unreachable},
         false, "", "cannot open a window: " + unreachable},
        {"... with options", {"wayland:nogl", "wayland-0", "", "", true, unreachable}, false, "",
         "cannot open a window: " + unreachable},
        {"... but a list of platforms is Qt's to try in turn", {"wayland;xcb", "wayland-0", "", ":0", true, unreachable},
         true, "", ""},
        {"X only: Qt's choice", {"", "", "x11", ":0", false, ""}, true, "", ""},
        {"Wayland that works: Qt's choice", {"", "wayland-0", "wayland", ":0", true, ""}, true, "", ""},
        {"Wayland that works, no X", {"", "wayland-1", "", "", true, ""}, true, "", ""},
        {"Wayland session without WAYLAND_DISPLAY that works", {"", "", "wayland", "", true, ""}, true, "", ""},
        {"no plugin: X, saying so", {"", "wayland-0", "wayland", ":0", false, ""}, true, "xcb",
         "running through X, not natively on Wayland: Qt's Wayland plugin is not installed (package qt6-wayland)"},
        {"the plugin is named before the socket", {"", "wayland-0", "", ":0", false, unreachable}, true, "xcb",
         "running through X, not natively on Wayland: Qt's Wayland plugin is not installed (package qt6-wayland)"},
        {"unreachable compositor: X, saying why", {"", "wayland-0", "", ":1", true, unreachable}, true, "xcb",
         ("running through X, not natively on Wayland: " + unreachable)},
        {"unreachable compositor and no X", {"", "wayland-0", "", "", true, unreachable}, false, "",
         ("cannot open a window: " + unreachable + ", and DISPLAY is not set")},
        {"no plugin and no X", {"", "wayland-0", "", "", false, ""}, false, "",
         "cannot open a window: Qt's Wayland plugin is not installed (package qt6-wayland), and DISPLAY is not set"},
        {"no display at all", {"", "", "", "", false, ""}, false, "",
         "cannot open a window: neither WAYLAND_DISPLAY nor DISPLAY is set"},
        {"a tty session with no display", {"", "", "tty", "", false, ""}, false, "",
         "cannot open a window: neither WAYLAND_DISPLAY nor DISPLAY is set"},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const WindowSystemChoice choice = ChooseWindowSystem(c.facts);
        EXPECT_EQ(choice.canStart, c.canStart);
        EXPECT_EQ(choice.platform, c.platform);
        EXPECT_EQ(choice.note, c.note);
    }
}

TEST(WindowSystemChoice, WaylandDisplayAsQtLooksForIt)
{
    EXPECT_EQ(WaylandDisplayName({"", "wayland-3", "", "", false, ""}), "wayland-3");
    EXPECT_EQ(WaylandDisplayName({"", "/run/compositor.sock", "", "", false, ""}), "/run/compositor.sock");
    // With no display named, a session type of "wayland" is enough to fall back to wayland-0.
    EXPECT_EQ(WaylandDisplayName({"", "", "wayland", "", false, ""}), "wayland-0");
    EXPECT_TRUE(WantsWayland({"", "", "wayland", "", false, ""}));
    // A named Wayland display outweighs a session type that says x11.
    EXPECT_TRUE(WantsWayland({"", "wayland-0", "x11", "", false, ""}));
    EXPECT_FALSE(WantsWayland({"", "", "x11", ":0", false, ""}));
}

TEST(WindowSystemChoice, ThePlatformsThatShowNothingSaySo)
{
    for (const char* platform : {"offscreen", "minimal", "vkkhrdisplay", "vnc"}) {
        SCOPED_TRACE(platform);
        // rfind with position 0 can match only at the start, so this is a prefix test; a mismatch
        // gives npos.
        EXPECT_EQ(NothingShownNote(platform).rfind("nothing will be seen", 0), 0u);
        EXPECT_NE(NothingShownNote(platform).find(platform), std::string::npos);
    }
    // "minimalegl" guards against prefix matching: it begins with "minimal" yet must get no note.
    for (const char* platform : {"xcb", "wayland", "wayland-egl", "eglfs", "linuxfb", "minimalegl", ""})
        EXPECT_EQ(NothingShownNote(platform), "") << platform;
    EXPECT_TRUE(ChoosesWaylandAlone("wayland"));
    // Options after a colon do not add an alternative, whereas the semicolon below does: Qt may
    // still fall through to xcb.
    EXPECT_TRUE(ChoosesWaylandAlone("wayland-egl:nogl"));
    EXPECT_FALSE(ChoosesWaylandAlone("wayland;xcb"));
    EXPECT_FALSE(ChoosesWaylandAlone("xcb"));
    EXPECT_FALSE(ChoosesWaylandAlone(""));
}
