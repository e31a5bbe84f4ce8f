#include "CanCallbackList.h"

#include <algorithm>

namespace VUZO {

void CanCallbackList::add(CanCallbackFunc function, void* user) {
    if (!function)
        return;
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    m_callbacks.push_back({function, user});
}

void CanCallbackList::remove(CanCallbackFunc function, void* user) {
    if (!function)
        return;
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    m_callbacks.erase(std::remove_if(m_callbacks.begin(), m_callbacks.end(),
                                     [&](const CAN_CALLBACK_T& c) {
                                         return c.function == function && (!user || c.user == user);
                                     }),
                      m_callbacks.end());
}

void CanCallbackList::dispatch(CANMSG_T* msg) {
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    for (size_t i = 0; i < m_callbacks.size();) {
        const CAN_CALLBACK_T entry = m_callbacks[i];
        entry.function(msg, entry.user);
        // A callback that removed itself leaves its successor at index i.
        if (i < m_callbacks.size() && m_callbacks[i].function == entry.function &&
            m_callbacks[i].user == entry.user)
            ++i;
    }
}

bool CanCallbackList::isEmpty() {
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    return m_callbacks.empty();
}

} // namespace VUZO
