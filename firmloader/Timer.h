#pragma once
// One-shot timer: after `start(ms, fn)` its thread waits ms on a steady clock and calls fn (with the
// timer's lock held) unless stop() came first. The timer counts as running from an accepted start until
// stop, also after the call. One worker thread serves every start of the timer's life, so restarting it
// at each state change costs no thread creation. fn must not call start, stop or the destructor.

#include <chrono>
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
    /// Cancels a pending call; once it returns the callback is neither running nor going to run.
    void stop();
    bool running() const;
    std::function<void()> GetTimeoutFunction() const;

private:
    void _temporize();

    std::thread m_thread;
    bool m_running = false;
    bool m_armed = false; // a call is due at m_deadline
    bool m_quit = false;
    std::chrono::steady_clock::time_point m_deadline{};
    std::function<void()> m_callback;
    mutable std::mutex m_lock;
    std::condition_variable m_wake;
};

} // namespace firmloader
