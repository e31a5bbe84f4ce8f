#pragma once
// One-shot timer on a thread of its own: after `start(ms, fn)` the thread waits ms on a steady clock
// and calls fn (with the timer's lock held) unless stop() came first. The timer counts as running from
// an accepted start until stop, also after the call. fn must not call start, stop or the destructor.

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>

namespace firmloader {

class Timer {
public:
    Timer() = default;
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    /// False (with a log line) when already running, or when ms < 0 or fn is empty.
    bool start(int ms, const std::function<void()>& fn);
    /// Cancels a pending call and waits for the thread; nothing when idle.
    void stop();
    bool running() const;
    std::function<void()> GetTimeoutFunction() const;

private:
    void _temporize();

    std::thread m_thread;
    bool m_running = false;
    int64_t m_intervalMs = 0;
    std::function<void()> m_callback;
    mutable std::mutex m_lock;
    std::condition_variable m_wake;
};

} // namespace firmloader
