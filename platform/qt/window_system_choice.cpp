// The window-system decision (see the header). No Qt and no environment access here.
#include "platform/qt/window_system_choice.h"

// Decides from the gathered facts whether Qt may start, on which platform and with what note. The
// user's own platform comes first, then a session that does not want Wayland, then Wayland itself.
// A default WindowSystemChoice means start, let Qt choose and say nothing.
bool WantsWayland(const WindowSystemFacts& facts)
{
    return !facts.waylandDisplay.empty() || facts.sessionType == "wayland";
}

std::string WaylandDisplayName(const WindowSystemFacts& facts)
{
    return facts.waylandDisplay.empty() ? "wayland-0" : facts.waylandDisplay;
}

bool ChoosesWaylandAlone(const std::string& qpaPlatform)
{
    const std::string name = qpaPlatform.substr(0, qpaPlatform.find(':'));
    // Searching back from position 0 tests the prefix alone. "wayland-egl:opt" passes;
    // "wayland;xcb" begins the same way but is a list, so it does not.
    return name.rfind("wayland", 0) == 0 && qpaPlatform.find(';') == std::string::npos;
}

WindowSystemChoice ChooseWindowSystem(const WindowSystemFacts& facts)
{
    if (!facts.qpaPlatform.empty()) {
        // Qt would report its plugin's failure to load rather than the missing compositor.
        if (ChoosesWaylandAlone(facts.qpaPlatform) && !facts.waylandUnreachable.empty())
            return {false, "", "cannot open a window: " + facts.waylandUnreachable};
        return {};
    }
    if (!WantsWayland(facts)) {
        if (facts.x11Display.empty())
            return {false, "", "cannot open a window: neither WAYLAND_DISPLAY nor DISPLAY is set"};
        return {};
    }
    // Empty only when the plugin is installed and the display can be reached, and then Qt is left
    // to choose. Otherwise DISPLAY decides: ":0" gives xcb with the reason in its note, an empty
    // one a refusal. A missing plugin is named ahead of an unreachable display.
    const std::string why = !facts.waylandPluginInstalled ? "Qt's Wayland plugin is not installed (package qt6-wayland)"
                                                          : facts.waylandUnreachable;
    if (why.empty())
        return {};
    if (facts.x11Display.empty())
        return {false, "", "cannot open a window: " + why + ", and DISPLAY is not set"};
    return {true, "xcb", "running through X, not natively on Wayland: " + why};
}

std::string NothingShownNote(const std::string& platformName)
{
    if (platformName == "offscreen" || platformName == "minimal" || platformName == "vkkhrdisplay")
        return "nothing will be seen: Qt's " + platformName + " platform shows no window on a screen";
    if (platformName == "vnc")
        return "nothing will be seen on this computer's screens: Qt's vnc platform shows the window only to VNC clients";
    return "";
}
