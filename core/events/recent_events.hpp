#pragma once
// The recent events of each module as the decoder reads them (the "list of recent events" a site-map point
// shows in its user window): filled on the worker's thread, taken on the user-interface thread, at most
// 100 per module (the oldest go first).
#include <cstddef>
#include <deque>
#include <map>
#include <mutex>

#include "core/events/event_decoding.hpp"

namespace vorta {

class RecentEvents final : public EventObserver {
public:
    static constexpr std::size_t kPerModule = 100;

    void eventDecoded(const DecodedEvent& event) override;
    /// Takes the oldest event of a module into out; false when it has none.
    bool take(int address, DecodedEvent& out);
    std::size_t count(int address) const;
    void clear();

private:
    mutable std::mutex m_mutex;
    std::map<int, std::deque<DecodedEvent>> m_events;
};

} // namespace vorta
