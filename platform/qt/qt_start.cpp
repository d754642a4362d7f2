// Qt's start with the window system chosen beforehand (see the header). Qt's own messages during
// the start are held back: on success they are passed on, or folded into the one line that says
// why the viewer runs through X; a fatal one (no display Qt can open) ends the process with one
// line and status 1. Relies on the Wayland plugin's file name in Qt's plugin folder.
#include "platform/qt/qt_start.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <QApplication>
#include <QFileInfo>
#include <QLibraryInfo>

#include "platform/qt/window_system_choice.h"

namespace {
std::string Env(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

// Connects to the compositor's socket and closes it again: empty when a compositor answers.
std::string WaylandUnreachable(const std::string& name)
{
    std::string path = name;
    if (path.empty() || path[0] != '/') {
        const std::string runtime = Env("XDG_RUNTIME_DIR");
        if (runtime.empty())
            return "XDG_RUNTIME_DIR is not set, so the Wayland display " + name + " cannot be found";
        path = runtime + "/" + name;
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path)
        return "the Wayland display's path is too long: " + path;
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return std::string("no socket for the Wayland display: ") + std::strerror(errno);
    const bool connected = connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    const int error = errno;
    close(fd);
    if (!connected)
        return "cannot connect to the Wayland display " + path + ": " + std::strerror(error);
    return "";
}

WindowSystemFacts GatherFacts()
{
    WindowSystemFacts facts;
    facts.qpaPlatform = Env("QT_QPA_PLATFORM");
    facts.waylandDisplay = Env("WAYLAND_DISPLAY");
    facts.sessionType = Env("XDG_SESSION_TYPE");
    facts.x11Display = Env("DISPLAY");
    if (facts.qpaPlatform.empty() && WantsWayland(facts)) {
        const QString plugins = QLibraryInfo::path(QLibraryInfo::PluginsPath) + "/platforms/";
        facts.waylandPluginInstalled = QFileInfo::exists(plugins + "libqwayland-generic.so") ||
                                       QFileInfo::exists(plugins + "libqwayland-egl.so");
        facts.waylandUnreachable = WaylandUnreachable(WaylandDisplayName(facts));
    }
    return facts;
}

struct HeldMessage {
    QtMsgType type;
    std::string category;
    QString text;
};
std::vector<HeldMessage> gHeld;
std::string gProgram = "velkor";

// Why the window system failed: the first message of Qt's window-system plugins (categories qt.qpa.*)
// rather than any other start-up note, else the first message, else the fallback.
QString FirstReason(const QString& fallback)
{
    for (const HeldMessage& m : gHeld) {
        if (m.category.rfind("qt.qpa", 0) == 0)
            return m.text;
    }
    return gHeld.empty() ? fallback : gHeld.front().text;
}

void HoldStartMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg) {
        // Qt aborts after a fatal message; the reason is a message it gave before it.
        const QString why = FirstReason(text.section('\n', 0, 0));
        std::fprintf(stderr, "%s: cannot open a window: %s\n", gProgram.c_str(), qPrintable(why));
        std::fflush(stderr);
        std::_Exit(1);
    }
    gHeld.push_back({type, context.category ? context.category : "", text});
}
}  // namespace

std::unique_ptr<QApplication> StartQtApplication(int& argc, char** argv)
{
    if (argc > 0 && argv[0] && *argv[0])
        gProgram = QFileInfo(QString::fromLocal8Bit(argv[0])).fileName().toStdString();
    const WindowSystemFacts facts = GatherFacts();
    const WindowSystemChoice choice = ChooseWindowSystem(facts);
    if (!choice.canStart) {
        std::fprintf(stderr, "%s: %s\n", gProgram.c_str(), choice.note.c_str());
        return nullptr;
    }
    if (!choice.platform.empty())
        qputenv("QT_QPA_PLATFORM", choice.platform.c_str());
    if (!choice.note.empty())
        std::fprintf(stderr, "%s: %s\n", gProgram.c_str(), choice.note.c_str());

    const QtMessageHandler previous = qInstallMessageHandler(HoldStartMessage);
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previous);

    // Wayland looked usable but Qt's plugin gave up on it and went on to X: its message is why.
    const bool fellBack = facts.qpaPlatform.empty() && choice.platform.empty() && WantsWayland(facts) &&
                          !QGuiApplication::platformName().startsWith("wayland") && !gHeld.empty();
    if (fellBack) {
        std::fprintf(stderr, "%s: running through X, not natively on Wayland: %s\n", gProgram.c_str(),
                     qPrintable(FirstReason("")));
    } else {
        for (const HeldMessage& m : gHeld) {
            const QMessageLogContext context(nullptr, 0, nullptr, m.category.c_str());
            qt_message_output(m.type, context, m.text);
        }
    }
    gHeld.clear();
    return application;
}
