#pragma once
// The receive or transmit callbacks of one port.

#include "CanTypes.h"

#include <mutex>
#include <vector>

namespace VUZO {

class CanCallbackList {
public:
    void add(CanCallbackFunc function, void* user);
    /// Removes every registration of `function` (with `user` only, when it is not null). Waits for a call in
    /// progress in another thread, so the owner of the callback may be destroyed once this returns.
    void remove(CanCallbackFunc function, void* user);
    /// Calls every registration in order; the list is read again after each call, so a callback may add or
    /// remove registrations (its own included).
    void dispatch(CANMSG_T* msg);
    bool isEmpty();

private:
    // Held across the calls: a remover in another thread waits for the call to end; recursive so that a
    // callback can edit the list or transmit (which runs the transmit list) in its own thread.
    std::recursive_mutex m_mutex;
    std::vector<CAN_CALLBACK_T> m_callbacks;
};

} // namespace VUZO
