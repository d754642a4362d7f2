// velkor-first-paint: how long the viewer takes from process start to its first painted frame on
// an X server (Xvfb in scripts/bench). Starts the program, finds its top-level window by
// _NET_WM_PID, and polls the window's pixels until a tenth of them show the GL clear colour.
//   velkor-first-paint [--runs N] PROGRAM [ARGS...]
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

namespace {
using Clock = std::chrono::steady_clock;
// The view's GL clear colour, 25, 25, 153, as the window shows it: the float conversion of the
// clear colour may land one step away in each channel.
bool IsClearColour(unsigned long pixel)
{
    const auto near = [](unsigned long v, int want) { return std::abs(static_cast<int>(v & 0xff) - want) <= 2; };
    return near(pixel >> 16, 25) && near(pixel >> 8, 25) && near(pixel, 153);
}
constexpr double kGiveUpMs = 20000;

// Windows come and go while we look: a request on one that just vanished is not an error here.
int IgnoreXError(Display*, XErrorEvent*) { return 0; }

double MsSince(Clock::time_point t0) { return std::chrono::duration<double, std::milli>(Clock::now() - t0).count(); }

long WindowPid(Display* d, Window w)
{
    static const Atom pidAtom = XInternAtom(d, "_NET_WM_PID", False);
    Atom type = None;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    long pid = -1;
    if (XGetWindowProperty(d, w, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &items, &after, &data) == Success &&
        data && items == 1 && format == 32)
        pid = static_cast<long>(*reinterpret_cast<unsigned long*>(data));
    if (data)
        XFree(data);
    return pid;
}

// The program's viewable top-level window of at least 300 x 300 pixels, or None.
Window FindWindow(Display* d, pid_t pid, XWindowAttributes* attrs)
{
    Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    Window found = None;
    if (!XQueryTree(d, DefaultRootWindow(d), &root, &parent, &children, &count))
        return None;
    for (unsigned i = 0; i < count && found == None; ++i) {
        if (WindowPid(d, children[i]) != pid || !XGetWindowAttributes(d, children[i], attrs))
            continue;
        if (attrs->map_state == IsViewable && attrs->width >= 300 && attrs->height >= 300)
            found = children[i];
    }
    if (children)
        XFree(children);
    return found;
}

bool ShowsFrame(Display* d, Window w, const XWindowAttributes& a)
{
    XImage* image = XGetImage(d, w, 0, 0, a.width, a.height, AllPlanes, ZPixmap);
    if (!image)
        return false;
    long clear = 0;
    for (int y = 0; y < a.height; y += 2)
        for (int x = 0; x < a.width; x += 2)
            clear += IsClearColour(XGetPixel(image, x, y)) ? 1 : 0;
    XDestroyImage(image);
    return clear * 4 * 10 >= static_cast<long>(a.width) * a.height;
}

struct Run {
    double mappedMs = -1;
    double paintedMs = -1;
};

Run Measure(Display* d, char** command)
{
    Run run;
    const Clock::time_point t0 = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(command[0], command);
        std::perror(command[0]);
        _exit(127);
    }
    if (pid < 0)
        return run;
    while (MsSince(t0) < kGiveUpMs) {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid)
            return run;  // it ended before painting
        XWindowAttributes attrs;
        const Window w = FindWindow(d, pid, &attrs);
        if (w != None) {
            if (run.mappedMs < 0)
                run.mappedMs = MsSince(t0);
            if (ShowsFrame(d, w, attrs)) {
                run.paintedMs = MsSince(t0);
                break;
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    return run;
}

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? -1 : v[v.size() / 2];
}
}  // namespace

int main(int argc, char** argv)
{
    int runs = 10;
    int first = 1;
    if (argc > 2 && std::strcmp(argv[1], "--runs") == 0) {
        runs = std::max(1, std::atoi(argv[2]));
        first = 3;
    }
    if (first >= argc) {
        std::fprintf(stderr, "usage: velkor-first-paint [--runs N] PROGRAM [ARGS...]\n");
        return 2;
    }
    Display* d = XOpenDisplay(nullptr);
    if (!d) {
        std::fprintf(stderr, "velkor-first-paint: no X display (DISPLAY=%s)\n", std::getenv("DISPLAY"));
        return 1;
    }
    XSetErrorHandler(IgnoreXError);
    std::vector<double> mapped, painted;
    for (int i = 0; i < runs; ++i) {
        const Run r = Measure(d, argv + first);
        if (r.paintedMs < 0) {
            std::fprintf(stderr, "velkor-first-paint: %s showed no frame\n", argv[first]);
            return 1;
        }
        mapped.push_back(r.mappedMs);
        painted.push_back(r.paintedMs);
    }
    std::printf("window mapped  %8.1f ms\nfirst frame    %8.1f ms   (median of %d runs)\n", Median(mapped),
                Median(painted), runs);
    XCloseDisplay(d);
    return 0;
}
