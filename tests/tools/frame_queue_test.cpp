// The frame queue: frames written in the order they came whatever order their encodings finish in,
// never more in flight than allowed, and a failure at any frame leaving every earlier frame written
// and no later one, with that frame's line.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "tools/render/output/frame_queue.h"

namespace {
struct QueueRun {
    std::vector<int> written;  // frames in the order their write steps ran
    std::vector<int> turns;    // frames in the order their turns came
    bool finished = false;
    std::string failure;
    int mostInFlight = 0;
    int submitted = 0;  // frames the queue took
};

// `frames` frames through a queue of `workers` and `inFlight`; frame `failEncode` fails its
// encoding and `failWrite` its write (-1: none). Encodings take longer the earlier the frame, so
// they finish out of order.
QueueRun Through(int frames, int workers, int inFlight, int failEncode, int failWrite)
{
    QueueRun run;
    std::mutex mutex;
    std::atomic<int> inFlightNow{0};
    {
        FrameQueue queue(workers, inFlight);
        for (int f = 0; f < frames; ++f) {
            const int now = ++inFlightNow;
            {
                std::lock_guard<std::mutex> lock(mutex);
                run.mostInFlight = std::max(run.mostInFlight, now);
            }
            const bool taken = queue.Submit(
                "frame " + std::to_string(f),
                [f, frames, failEncode]() -> Result<void> {
                    std::this_thread::sleep_for(std::chrono::microseconds(200 * ((frames - f) % 7)));
                    if (f != failEncode)
                        return Done();
                    return Fail("frame " + std::to_string(f) + ": not encoded");
                },
                [&, f]() -> Result<void> {
                    --inFlightNow;
                    if (f == failWrite)
                        return Fail("frame " + std::to_string(f) + ": not written");
                    std::lock_guard<std::mutex> lock(mutex);
                    run.written.push_back(f);
                    return Done();
                },
                [&, f] {
                    std::lock_guard<std::mutex> lock(mutex);
                    run.turns.push_back(f);
                });
            if (!taken) {
                --inFlightNow;
                break;
            }
            ++run.submitted;
        }
        const Result<void> finished = queue.Finish();
        run.finished = static_cast<bool>(finished);
        if (!finished)
            run.failure = finished.Reason();
    }
    return run;
}

std::vector<int> Upto(int n)
{
    std::vector<int> v;
    for (int i = 0; i < n; ++i)
        v.push_back(i);
    return v;
}
}  // namespace

TEST(FrameQueue, WritesInOrderAndStopsAtTheFirstFailure)
{
    const struct {
        const char* name;
        int frames, workers, inFlight, failEncode, failWrite;
        int written;  // frames 0 to written - 1, and no other
        const char* failure;
    } cases[] = {
        {"one worker", 40, 1, 3, -1, -1, 40, ""},
        {"four workers", 40, 4, 10, -1, -1, 40, ""},
        {"one frame in flight", 12, 3, 1, -1, -1, 12, ""},
        {"an encoding fails", 40, 4, 10, 17, -1, 17, "frame 17: not encoded"},
        {"a write fails", 40, 4, 10, -1, 5, 5, "frame 5: not written"},
        {"the first frame fails", 20, 2, 4, 0, -1, 0, "frame 0: not encoded"},
        {"the last frame fails", 20, 2, 4, -1, 19, 19, "frame 19: not written"},
        {"an earlier write before a later encoding", 40, 4, 10, 9, 6, 6, "frame 6: not written"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QueueRun run = Through(c.frames, c.workers, c.inFlight, c.failEncode, c.failWrite);
        EXPECT_EQ(run.written, Upto(c.written));
        EXPECT_EQ(run.finished, c.failure[0] == '\0');
        EXPECT_EQ(run.failure, c.failure);
        EXPECT_LE(run.mostInFlight, c.inFlight + 1) << "the queue let more frames in than it holds";
        const bool failed = c.failure[0] != '\0';
        EXPECT_EQ(run.turns, Upto(c.written + (failed ? 1 : 0))) << "every frame's turn, the failing one's too";
        if (!failed) {
            EXPECT_EQ(run.submitted, c.frames);
        }
    }
}
