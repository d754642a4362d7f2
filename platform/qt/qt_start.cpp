// Qt's start with the window system chosen beforehand (see the header). Qt's own messages during
// the start are held back: on success they are passed on, or folded into the one line that says
// why the viewer runs through X, or into the one line that says nothing will be seen; a fatal one
// (no display Qt can open) and a platform without a screen end the process with one line and
// status 1. Relies on the Wayland plugin's file name in Qt's plugin folder.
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
#include <QScreen>
#include <QTimer>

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
    if (ChoosesWaylandAlone(facts.qpaPlatform))
        facts.waylandUnreachable = WaylandUnreachable(WaylandDisplayName(facts));
    else if (facts.qpaPlatform.empty() && WantsWayland(facts)) {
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
QtMessageHandler gPrevious = nullptr;
std::string gUnseenNote;

// Qt's notes during a start that never say why it failed.
bool IsStartNote(const QString& text)
{
    return text.startsWith(QLatin1String("QStandardPaths: ")) || text.startsWith(QLatin1String("Opened display"));
}

// One line of a message: its first line that has any text, trimmed (a plugin's ": " before an
// empty device name too).
QString OneLine(const QString& text)
{
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        QString trimmed = line.trimmed();
        while (trimmed.startsWith(QLatin1Char(':')))
            trimmed = trimmed.mid(1).trimmed();
        if (!trimmed.isEmpty())
            return trimmed;
    }
    return QString();
}

// Why the window system failed, from Qt's messages so far and the fatal one (if any): a critical
// message says it best, then the first warning that is not a start note; else a fatal message
// unless it is Qt's general one that no plugin could be started; else the first message of Qt's
// window-system plugins (categories qt.qpa.*); else the fallback.
QString FirstReason(const QString& fatal, const QString& fallback)
{
    for (const HeldMessage& m : gHeld)
        if (m.type == QtCriticalMsg && !OneLine(m.text).isEmpty())
            return OneLine(m.text);
    for (const HeldMessage& m : gHeld)
        if (m.type == QtWarningMsg && !IsStartNote(m.text) && !OneLine(m.text).isEmpty())
            return OneLine(m.text);
    if (!OneLine(fatal).isEmpty() && !fatal.contains(QLatin1String("no Qt platform plugin could be initialized")))
        return OneLine(fatal);
    for (const HeldMessage& m : gHeld)
        if (m.category.rfind("qt.qpa", 0) == 0 && !OneLine(m.text).isEmpty())
            return OneLine(m.text);
    return OneLine(fatal).isEmpty() ? fallback : OneLine(fatal);
}

void HoldStartMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg) {
        // Qt aborts after a fatal message; the reason is a message it gave before it.
        const QString why = FirstReason(text, QStringLiteral("Qt could not start its window system"));
        std::fprintf(stderr, "%s: cannot open a window: %s\n", gProgram.c_str(), qPrintable(why));
        std::fflush(stderr);
        std::_Exit(1);
    }
    gHeld.push_back({type, context.category ? context.category : "", text});
}

// Passes on only what is more than a note: a critical message as Qt would print it, and a fatal
// one as the one line of a failed start.
void FoldStartNote(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg)
        HoldStartMessage(type, context, text);
    if (type != QtCriticalMsg)
        return;
    if (gPrevious)
        gPrevious(type, context, text);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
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

    gPrevious = qInstallMessageHandler(HoldStartMessage);
    auto application = std::make_unique<QApplication>(argc, argv);

    // A platform without a screen (a frame buffer that cannot be opened) would abort at the first
    // window. It ends as a failed start does: the half-made platform is not taken down (its
    // input and keyboard contexts would not all go).
    if (QGuiApplication::primaryScreen() == nullptr) {
        std::fprintf(stderr, "%s: cannot open a window: Qt's %s platform has no screen: %s\n", gProgram.c_str(),
                     qPrintable(QGuiApplication::platformName()),
                     qPrintable(FirstReason(QString(), QStringLiteral("none was found"))));
        std::fflush(stderr);
        std::_Exit(1);
    }
    const std::string unseen = NothingShownNote(QGuiApplication::platformName().toStdString());
    if (!unseen.empty()) {
        // Qt's notes of such a platform while the window is made and shown (features it lacks,
        // where it serves the window) say no more than the one line; the line follows them, once
        // the message loop runs.
        qInstallMessageHandler(FoldStartNote);
        for (const HeldMessage& m : gHeld)
            FoldStartNote(m.type, QMessageLogContext(nullptr, 0, nullptr, m.category.c_str()), m.text);
        gUnseenNote = unseen;
        QTimer::singleShot(0, [] {
            qInstallMessageHandler(gPrevious);
            std::fprintf(stderr, "%s: %s\n", gProgram.c_str(), gUnseenNote.c_str());
        });
        gHeld.clear();
        return application;
    }
    qInstallMessageHandler(gPrevious);

    // Wayland looked usable but Qt's plugin gave up on it and went on to X: its message is why.
    const bool fellBack = facts.qpaPlatform.empty() && choice.platform.empty() && WantsWayland(facts) &&
                          !QGuiApplication::platformName().startsWith("wayland") && !gHeld.empty();
    if (fellBack) {
        std::fprintf(stderr, "%s: running through X, not natively on Wayland: %s\n", gProgram.c_str(),
                     qPrintable(FirstReason(QString(), QString())));
    } else {
        for (const HeldMessage& m : gHeld)
            qt_message_output(m.type, QMessageLogContext(nullptr, 0, nullptr, m.category.c_str()), m.text);
    }
    gHeld.clear();
    return application;
}
