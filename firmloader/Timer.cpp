#include "Timer.h"

#include <chrono>
#include <cstdio>

namespace firmloader {

Timer::~Timer() { stop(); }

bool Timer::start(int ms, const std::function<void()>& fn) {
    std::unique_lock<std::mutex> lock(m_lock);
    if (m_running) {
        std::printf("Timer already running!\n");
        return false;
    }
    if (ms < 0 || !fn) {
        std::printf("Timer::start(interval,function) - Error! \n");
        return false;
    }
    m_intervalMs = ms;
    m_callback = fn;
    m_running = true;
    lock.unlock();
    if (m_thread.joinable())
        m_thread.join();
    m_thread = std::thread(&Timer::_temporize, this);
    return true;
}

void Timer::stop() {
    {
        std::lock_guard<std::mutex> lock(m_lock);
        if (!m_running)
            return;
        m_running = false;
    }
    m_wake.notify_all();
    if (m_thread.joinable() && m_thread.get_id() != std::this_thread::get_id())
        m_thread.join();
}

bool Timer::running() const {
    std::lock_guard<std::mutex> lock(m_lock);
    return m_running;
}

std::function<void()> Timer::GetTimeoutFunction() const {
    std::lock_guard<std::mutex> lock(m_lock);
    return m_callback;
}

void Timer::_temporize() {
    std::unique_lock<std::mutex> lock(m_lock);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(m_intervalMs);
    m_wake.wait_until(lock, deadline, [this] { return !m_running; });
    if (m_running)
        m_callback();
}

} // namespace firmloader
