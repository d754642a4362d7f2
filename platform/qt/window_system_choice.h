// Which window system the viewer starts on, decided from the environment before Qt starts: Qt's
// own choice (Wayland where a compositor can be reached, else X), but X with a one-line note when
// a Wayland session cannot be used natively, and a one-line refusal when there is no display or
// the user's own choice of Wayland names no compositor that answers. Also what the one line says
// on a platform that shows nothing on a screen. Pure: the caller gathers the facts
// (platform/qt/qt_start.cpp) and applies the choice.
#pragma once

#include <string>

struct WindowSystemFacts {
    std::string qpaPlatform;     // QT_QPA_PLATFORM: the user's own choice, honoured as it is
    std::string waylandDisplay;  // WAYLAND_DISPLAY
    std::string sessionType;     // XDG_SESSION_TYPE
    std::string x11Display;      // DISPLAY
    bool waylandPluginInstalled = false;
    std::string waylandUnreachable;  // why the Wayland display cannot be reached; empty when it can
};

struct WindowSystemChoice {
    bool canStart = true;
    std::string platform;  // set as QT_QPA_PLATFORM before Qt starts; empty: Qt chooses
    std::string note;      // one line for standard error (without the program's name), or empty
};

// True when Qt would try Wayland first for this environment.
bool WantsWayland(const WindowSystemFacts& facts);
// True when the user's QT_QPA_PLATFORM is one of Qt's Wayland plugins alone (options after ':'
// allowed; a list with fallbacks is Qt's to try in turn).
bool ChoosesWaylandAlone(const std::string& qpaPlatform);
// The Wayland display's name as Qt looks for it (WAYLAND_DISPLAY, or wayland-0).
std::string WaylandDisplayName(const WindowSystemFacts& facts);
WindowSystemChoice ChooseWindowSystem(const WindowSystemFacts& facts);
// For a platform plugin that shows no window on any screen (offscreen, minimal, vnc, vkkhrdisplay),
// the one line saying that nothing will be seen (without the program's name); empty for the others.
std::string NothingShownNote(const std::string& platformName);
