#pragma once
// Calls a function every period from a thread of its own for as long as the object lives, the first call
// one period after the start. The receiver tells the sender this way that it is still installing while
// its event loop waits for the package's update script.

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace firmloader {

class Repeater {
public:
    Repeater(int periodMs, std::function<void()> fn);
    /// Once it returns, the function is neither running nor going to run.
    ~Repeater();
    Repeater(const Repeater&) = delete;
    Repeater& operator=(const Repeater&) = delete;

private:
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stop = false;
    std::thread m_thread;
};

} // namespace firmloader
