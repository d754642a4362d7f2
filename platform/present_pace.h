// When a drawn frame is shown: a steady time after its paint was asked for, so that frames whose
// drawing takes a little longer or shorter (the cores shared with the display server and other
// programs) still reach the screen at even intervals. Only arithmetic on durations: no clock, no
// toolkit, no GL.
#pragma once

#include <array>
#include <chrono>

class PresentPace {
public:
    using Duration = std::chrono::microseconds;

    // The time after its request at which a frame is shown, given how long it took from its
    // request to being drawn and the time from the request before to its own (zero when there
    // was none): the longest drawing time of the last kFrames frames and kMargin, so that a frame
    // a little slower than those before still comes at the cadence they set. Never longer than
    // the time between the requests (by then the next frame is asked for) and never shorter than
    // the frame's own time (a frame later than the cadence is shown as soon as it is drawn).
    Duration Due(Duration drawn, Duration sinceRequestBefore);

    // The frames whose drawing times set the hold: two seconds at 20 frames a second, so a burst
    // of load on the cores keeps its cadence through the burst, and start-up's slow first frames
    // are forgotten soon.
    static constexpr int kFrames = 40;
    // The present itself and the small variations of the drawing.
    static constexpr Duration kMargin{2000};

private:
    std::array<Duration, kFrames> m_recent{};  // drawing times, oldest overwritten first
    int m_next = 0;
};
