// When a drawn frame is shown: a steady time after its request, set by the slowest of the recent
// frames, never later than the next request and never before the frame is drawn.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/present_pace.h"

namespace {
using std::chrono::milliseconds;

// drawnMs and dueMs count from the frame's own request; sinceRequestBeforeMs is the gap between
// that request and the previous one, 0 when there was none.
struct Frame {
    int drawnMs, sinceRequestBeforeMs, dueMs;
};

// `n` frames alike.
std::vector<Frame> Times(int n, Frame frame) { return std::vector<Frame>(static_cast<std::size_t>(n), frame); }

std::vector<Frame> operator+(std::vector<Frame> a, const std::vector<Frame>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
}  // namespace

// The expected time is the slowest drawing time among the last kFrames frames, this one included,
// plus 2 ms, cut to the gap since the request before, then raised to this frame's own drawing
// time. So 49 in a gap of 50 gives 51, cut to 50; 70 in a gap of 50 gives 72, cut to 50, raised to
// 70. A gap of 0 sets no limit.
TEST(PresentPace, FramesComeAtTheSlowestRecentFramesTime)
{
    constexpr int kLast = PresentPace::kFrames;
    const struct {
        const char* name;
        std::vector<Frame> frames;
    } cases[] = {
        {"steady frames: their time and the margin", Times(3, {20, 50, 22})},
        {"the first frame, with no request before it", {{20, 0, 22}}},
        {"a quicker frame waits for the cadence the slower ones set",
         {{20, 50, 22}, {15, 50, 22}, {18, 50, 22}, {12, 50, 22}}},
        {"a slower frame sets a later cadence for the frames after it",
         Times(3, {20, 50, 22}) + std::vector<Frame>{{30, 50, 32}} + Times(kLast - 1, {20, 50, 32})},
        {"the slow frame forgotten after the last frames' times",
         std::vector<Frame>{{30, 50, 32}} + Times(kLast - 1, {20, 50, 32}) + Times(2, {20, 50, 22})},
        {"a frame past the cadence: shown as soon as drawn", {{20, 50, 22}, {40, 50, 42}, {49, 50, 50}}},
        {"never held past the time to the next request", {{47, 50, 49}, {20, 50, 49}, {10, 30, 30}}},
        {"a frame slower than the requests' period: at once", {{20, 50, 22}, {70, 50, 70}, {60, 50, 60}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new object for each case, since Due remembers earlier drawing times; for the same
        // reason the frames have to be passed in order.
        PresentPace pace;
        for (std::size_t i = 0; i < c.frames.size(); ++i) {
            SCOPED_TRACE("frame " + std::to_string(i + 1));
            const Frame& f = c.frames[i];
            EXPECT_EQ(pace.Due(milliseconds(f.drawnMs), milliseconds(f.sinceRequestBeforeMs)), milliseconds(f.dueMs));
        }
    }
}
