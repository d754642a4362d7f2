// The frame queue: one lock over the frames in flight, workers that take the oldest frame not yet
// encoded, and a writer that waits for the oldest frame's encoding. A failure stops the writer at
// that frame and drops the frames after it; steps run outside the lock.
#include "tools/render/output/frame_queue.h"

#include <pthread.h>
#include <sched.h>

#include <algorithm>
#include <new>

struct FrameQueue::Frame {
    std::string what;
    Step encode, write;
    std::function<void()> turn;
    enum class State { Waiting, Encoding, Encoded, Failed } state = State::Waiting;
    std::string failure;
};

namespace {
Result<void> RunStep(const std::string& what, const FrameQueue::Step& step)
{
    try {
        return step();
    } catch (const std::bad_alloc&) {
        return Fail(what + ": out of memory");
    }
}
}  // namespace

FrameQueue::FrameQueue(int workers, int inFlight) : m_capacity(static_cast<size_t>(std::max(1, inFlight)))
{
    for (int i = 0; i < std::max(1, workers); ++i)
        m_threads.emplace_back(&FrameQueue::Work, this);
    m_threads.emplace_back(&FrameQueue::WriteInOrder, this);
}

FrameQueue::~FrameQueue()
{
    (void)Finish();  // a failure was the caller's to ask for
}

int FrameQueue::WorkersForThisProcess()
{
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof set, &set) == 0)
        return std::max(1, CPU_COUNT(&set));
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

bool FrameQueue::Submit(std::string what, Step encode, Step write, std::function<void()> turn)
{
    auto frame = std::make_shared<Frame>();
    frame->what = std::move(what);
    frame->encode = std::move(encode);
    frame->write = std::move(write);
    frame->turn = std::move(turn);
    std::unique_lock<std::mutex> lock(m_mutex);
    m_changed.wait(lock, [this] { return m_failed || m_inFlight.size() < m_capacity; });
    if (m_failed)
        return false;
    m_inFlight.push_back(frame);
    m_toEncode.push_back(std::move(frame));
    m_changed.notify_all();
    return true;
}

Result<void> FrameQueue::Finish()
{
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_changed.wait(lock, [this] { return m_failed || m_inFlight.empty(); });
        m_stopping = true;
        m_changed.notify_all();
    }
    for (std::thread& thread : m_threads)
        if (thread.joinable())
            thread.join();
    if (m_failed)
        return ::Fail(m_failure);
    return Done();
}

void FrameQueue::Stop(const std::string& failure)
{
    // Called with the lock held. The frames after the failing one are never written.
    if (!m_failed) {
        m_failed = true;
        m_failure = failure;
    }
    m_toEncode.clear();
    m_inFlight.clear();
    m_changed.notify_all();
}

void FrameQueue::Work()
{
    pthread_setname_np(pthread_self(), "encoder");  // as profilers and top -H show it
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        m_changed.wait(lock, [this] { return m_stopping || !m_toEncode.empty(); });
        if (m_toEncode.empty())
            return;  // stopping, and nothing left
        std::shared_ptr<Frame> frame = std::move(m_toEncode.front());
        m_toEncode.pop_front();
        frame->state = Frame::State::Encoding;
        lock.unlock();
        const Result<void> encoded = RunStep(frame->what, frame->encode);
        frame->encode = nullptr;  // what it held (the picture) goes now
        lock.lock();
        frame->state = encoded ? Frame::State::Encoded : Frame::State::Failed;
        if (!encoded)
            frame->failure = encoded.Reason();
        m_changed.notify_all();
    }
}

void FrameQueue::WriteInOrder()
{
    pthread_setname_np(pthread_self(), "writer");
    std::unique_lock<std::mutex> lock(m_mutex);
    for (;;) {
        const auto ready = [this] {
            if (m_inFlight.empty())
                return false;
            const Frame::State state = m_inFlight.front()->state;
            return state == Frame::State::Encoded || state == Frame::State::Failed;
        };
        m_changed.wait(lock, [&] { return m_failed || (m_stopping && m_inFlight.empty()) || ready(); });
        if (m_failed || m_inFlight.empty())
            return;
        const std::shared_ptr<Frame> frame = m_inFlight.front();
        if (frame->turn) {
            lock.unlock();
            frame->turn();
            lock.lock();
        }
        if (frame->state == Frame::State::Failed) {
            Stop(frame->failure);
            return;
        }
        lock.unlock();
        const Result<void> written = RunStep(frame->what, frame->write);
        lock.lock();
        if (!written) {
            Stop(written.Reason());
            return;
        }
        if (!m_inFlight.empty() && m_inFlight.front() == frame)
            m_inFlight.pop_front();
        m_changed.notify_all();
    }
}
