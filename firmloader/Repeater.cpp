#include "Repeater.h"

#include <chrono>

namespace firmloader {

Repeater::Repeater(int periodMs, std::function<void()> fn)
    : m_thread([this, periodMs, fn = std::move(fn)] {
          std::unique_lock<std::mutex> lock(m_mutex);
          while (!m_wake.wait_for(lock, std::chrono::milliseconds(periodMs), [this] { return m_stop; })) {
              lock.unlock();
              fn();
              lock.lock();
          }
      }) {}

Repeater::~Repeater() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_all();
    m_thread.join();
}

} // namespace firmloader
