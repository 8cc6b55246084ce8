/*
 * Keeps a bounded queue of decoded events for each module address; eventDecoded fills it and take,
 * count and clear read it, each under one mutex, so the filling thread and the reading thread can
 * call them at the same time.
 */
#include "core/events/recent_events.hpp"

namespace vorta {

void RecentEvents::eventDecoded(const DecodedEvent& event) {
    const std::lock_guard lock(m_mutex);
    auto& list = m_events[event.address];
    list.push_back(event);
    // The cap applies per address: the 101st event for a module pushes out its oldest.
    if (list.size() > kPerModule)
        list.pop_front();
}

bool RecentEvents::take(int address, DecodedEvent& out) {
    const std::lock_guard lock(m_mutex);
    const auto it = m_events.find(address);
    if (it == m_events.end() || it->second.empty())
        return false;
    // take reads from the front, so events come out oldest first.
    out = std::move(it->second.front());
    it->second.pop_front();
    return true;
}

std::size_t RecentEvents::count(int address) const {
    const std::lock_guard lock(m_mutex);
    const auto it = m_events.find(address);
    return it == m_events.end() ? 0 : it->second.size();
}

void RecentEvents::clear() {
    const std::lock_guard lock(m_mutex);
    m_events.clear();
}

} // namespace vorta
