// velkor-present-counter: the frames an X server shows, counted from outside the program that draws
// them: an X client that follows the damage of the whole screen (each presented frame damages its
// window once) and times each frame's arrival. Knows nothing of the program; relies on the X
// server's Damage extension. Prints one line of figures.
//   velkor-present-counter [--warm-up S] [--seconds S]
// Waits for the first damage, lets --warm-up seconds pass (default 3), then counts --seconds
// (default 8). A frame is late when it comes more than 10 ms after the 50 ms period.
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <sys/select.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {
using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// Waits up to `seconds` for the next damage; false when none came.
bool NextDamage(Display* display, int damageEvent, Damage damage, double seconds)
{
    const Clock::time_point until = Clock::now() +
                                    std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    for (;;) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == damageEvent + XDamageNotify) {
                XDamageSubtract(display, damage, None, None);  // ready for the next frame's
                return true;
            }
        }
        const double left = Seconds(until - Clock::now());
        if (left <= 0)
            return false;
        fd_set fds;
        FD_ZERO(&fds);
        FD_SET(ConnectionNumber(display), &fds);
        timeval timeout{static_cast<time_t>(left), static_cast<suseconds_t>((left - static_cast<long>(left)) * 1e6)};
        select(ConnectionNumber(display) + 1, &fds, nullptr, nullptr, &timeout);
    }
}
}  // namespace

int main(int argc, char** argv)
{
    double warmUp = 3, seconds = 8;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--warm-up") == 0)
            warmUp = std::atof(argv[i + 1]);
        else if (std::strcmp(argv[i], "--seconds") == 0)
            seconds = std::atof(argv[i + 1]);
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "velkor-present-counter: no X display\n");
        return 1;
    }
    int damageEvent = 0, damageError = 0;
    if (!XDamageQueryExtension(display, &damageEvent, &damageError)) {
        std::fprintf(stderr, "velkor-present-counter: the X server has no Damage extension\n");
        return 1;
    }
    const Damage damage = XDamageCreate(display, DefaultRootWindow(display), XDamageReportNonEmpty);
    XFlush(display);
    if (!NextDamage(display, damageEvent, damage, 30)) {
        std::fprintf(stderr, "velkor-present-counter: nothing was drawn within 30 s\n");
        return 1;
    }
    const Clock::time_point start = Clock::now() +
                                    std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(warmUp));
    while (Clock::now() < start)
        NextDamage(display, damageEvent, damage, Seconds(start - Clock::now()));
    std::vector<double> intervals;  // ms
    Clock::time_point last = Clock::now();
    const Clock::time_point end = last +
                                  std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    bool first = true;
    while (Clock::now() < end) {
        if (!NextDamage(display, damageEvent, damage, Seconds(end - Clock::now())))
            break;
        const Clock::time_point now = Clock::now();
        if (!first)
            intervals.push_back(Seconds(now - last) * 1e3);
        first = false;
        last = now;
    }
    XDamageDestroy(display, damage);
    XCloseDisplay(display);
    if (intervals.size() < 2) {
        std::fprintf(stderr, "velkor-present-counter: fewer than three frames in %g s\n", seconds);
        return 1;
    }
    std::vector<double> sorted = intervals;
    std::sort(sorted.begin(), sorted.end());
    const auto at = [&](double q) {
        return sorted[std::min(sorted.size() - 1,
                               static_cast<size_t>(std::lround(q * static_cast<double>(sorted.size() - 1))))];
    };
    double total = 0;
    for (double ms : intervals)
        total += ms;
    const long late = std::count_if(intervals.begin(), intervals.end(), [](double ms) { return ms > 60; });
    std::printf("presented %zu frames in %.1f s: %.2f a second, interval median %.1f ms, p95 %.1f ms, max %.1f ms, "
                "%ld later than 60 ms\n",
                intervals.size() + 1, seconds, 1e3 * static_cast<double>(intervals.size()) / total, at(0.5), at(0.95),
                sorted.back(), late);
    return 0;
}
