// The frames' encoding and writing beside their drawing: each frame's encode step runs on one of a
// few worker threads, its write step on one writer thread in the order the frames came, and at most
// a fixed number of frames are in flight, so memory stays flat however long the run. Knows nothing
// of pictures or files; relies on the standard library's threads.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "base/result.h"

class FrameQueue {
public:
    // A step's failure is the one line that says what failed and why.
    using Step = std::function<Result<void>()>;

    // `workers` encoding threads (at least one); at most `inFlight` frames handed on and not yet
    // written (at least one).
    FrameQueue(int workers, int inFlight);
    // Waits for every frame handed on to be written, or for the first failure.
    ~FrameQueue();
    FrameQueue(const FrameQueue&) = delete;
    FrameQueue& operator=(const FrameQueue&) = delete;

    // Hands on a frame: `encode` runs on a worker, then `write` on the writer thread once every
    // earlier frame is written. Waits while the queue is full. Returns false once a frame has
    // failed: from the failing frame on nothing is written (`what` names the frame in the line of
    // a step that ran out of memory). `turn`, if given, runs on the writer thread when the frame's
    // turn comes, before its write or its failure is reported.
    bool Submit(std::string what, Step encode, Step write, std::function<void()> turn = nullptr);
    // Waits until every frame handed on is written or one has failed: then the failing frame's
    // line. Frames are written in order and the writer stops at the first that fails, so every
    // frame before it is written whole and none after it.
    Result<void> Finish();

    // Threads for encoding that leave the drawing its cores: every core the process may run on.
    static int WorkersForThisProcess();

private:
    struct Frame;
    void Work();
    void WriteInOrder();
    void Stop(const std::string& failure);  // at the first failure: nothing more is written

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<std::shared_ptr<Frame>> m_inFlight;  // in order, the oldest unwritten first
    std::deque<std::shared_ptr<Frame>> m_toEncode;
    const size_t m_capacity;
    bool m_stopping = false;
    bool m_failed = false;
    std::string m_failure;
    std::vector<std::thread> m_threads;
};
