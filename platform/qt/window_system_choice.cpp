// The window-system decision (see the header). No Qt and no environment access here.
#include "platform/qt/window_system_choice.h"

bool WantsWayland(const WindowSystemFacts& facts)
{
    return !facts.waylandDisplay.empty() || facts.sessionType == "wayland";
}

std::string WaylandDisplayName(const WindowSystemFacts& facts)
{
    return facts.waylandDisplay.empty() ? "wayland-0" : facts.waylandDisplay;
}

WindowSystemChoice ChooseWindowSystem(const WindowSystemFacts& facts)
{
    if (!facts.qpaPlatform.empty())
        return {};
    if (!WantsWayland(facts)) {
        if (facts.x11Display.empty())
            return {false, "", "cannot open a window: neither WAYLAND_DISPLAY nor DISPLAY is set"};
        return {};
    }
    const std::string why = !facts.waylandPluginInstalled
                                ? "Qt's Wayland plugin is not installed (package qt6-wayland)"
                                : facts.waylandUnreachable;
    if (why.empty())
        return {};
    if (facts.x11Display.empty())
        return {false, "", "cannot open a window: " + why + ", and DISPLAY is not set"};
    return {true, "xcb", "running through X, not natively on Wayland: " + why};
}
