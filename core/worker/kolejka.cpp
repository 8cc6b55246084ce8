/*
 * Implements the job queue under one mutex. add refuses duplicates by key and type, puts priority
 * items at the front and recomputes the urgent flag, while take pops from the front. close refuses
 * further adds and takes but keeps the queued items. The add callback is copied under the lock and
 * run after it is released, so it may call back into the queue without deadlocking.
 */
#include "core/worker/kolejka.hpp"

#include <algorithm>

namespace vorta {

bool TKolejka::add(std::int32_t key, TKloc* module, std::uint8_t priority, TransferKind kind,
                   std::uint8_t type) {
    std::function<void()> onAdd;
    {
        std::lock_guard lock(m_mutex);
        if (!addLocked(key, module, priority, kind, type))
            return false;
        onAdd = m_onAdd;
    }
    if (onAdd)
        onAdd();
    return true;
}

void TKolejka::setOnAdd(std::function<void()> f) {
    std::lock_guard lock(m_mutex);
    m_onAdd = std::move(f);
}

bool TKolejka::addLocked(std::int32_t key, TKloc* module, std::uint8_t priority, TransferKind kind,
                         std::uint8_t type) {
    if (m_closed)
        return false;
    if (std::any_of(m_items.begin(), m_items.end(),
                    [&](const QueueItem& i) { return i.key == key && i.type == type; }))
        return false;
    // Any nonzero priority is stored as 1, so the priority checks below only test for nonzero.
    const QueueItem item{type, module, key, kind, static_cast<std::uint8_t>(priority != 0 ? 1 : 0)};
    if (item.priority != 0)
        m_items.push_front(item);
    else
        m_items.push_back(item);
    m_urgent =
        std::any_of(m_items.begin(), m_items.end(), [](const QueueItem& i) { return i.priority != 0; });
    return true;
}

bool TKolejka::take(QueueItem& out) {
    // out is reset before locking, so a failed take always leaves it default-constructed.
    out = QueueItem{};
    std::lock_guard lock(m_mutex);
    if (m_closed || m_items.empty())
        return false;
    out = m_items.front();
    m_items.pop_front();
    // Taking a priority item clears urgent even while other priority items remain; only the next
    // add recomputes it.
    if (out.priority != 0)
        m_urgent = false;
    return true;
}

void TKolejka::clear() {
    std::lock_guard lock(m_mutex);
    m_items.clear();
    m_urgent = false;
}

void TKolejka::close() {
    std::lock_guard lock(m_mutex);
    m_urgent = false;
    m_closed = true;
}

bool TKolejka::urgent() const {
    std::lock_guard lock(m_mutex);
    return m_urgent;
}

bool TKolejka::closed() const {
    std::lock_guard lock(m_mutex);
    return m_closed;
}

int TKolejka::size() const {
    std::lock_guard lock(m_mutex);
    return static_cast<int>(m_items.size());
}

std::vector<QueueItem> TKolejka::items() const {
    std::lock_guard lock(m_mutex);
    return {m_items.begin(), m_items.end()};
}

} // namespace vorta
