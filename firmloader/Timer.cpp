#include "Timer.h"

#include <cstdio>

namespace firmloader {

Timer::~Timer() {
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_quit = true;
        m_running = false;
        m_armed = false;
    }
    m_wake.notify_all();
    if (m_thread.joinable())
        m_thread.join();
}

bool Timer::start(int ms, const std::function<void()>& fn) {
    std::lock_guard<std::mutex> lock(m_lock);
    if (m_running) {
        std::printf("Timer already running!\n");
        return false;
    }
    if (ms < 0 || !fn) {
        std::printf("Timer::start(interval,function) - Error! \n");
        return false;
    }
    m_callback = fn;
    m_running = true;
    m_armed = true;
    m_deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    if (!m_thread.joinable())
        m_thread = std::thread(&Timer::_temporize, this);
    m_wake.notify_all();
    return true;
}

void Timer::stop() {
    // The callback runs under m_lock, so taking it means no call is in progress.
    std::lock_guard<std::mutex> lock(m_lock);
    m_running = false;
    m_armed = false;
    m_wake.notify_all();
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
    while (!m_quit) {
        if (!m_armed) {
            m_wake.wait(lock);
        } else if (std::chrono::steady_clock::now() >= m_deadline) {
            m_armed = false;
            m_callback();
        } else {
            m_wake.wait_until(lock, m_deadline);
        }
    }
}

} // namespace firmloader
