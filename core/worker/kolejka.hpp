#pragma once
// TKolejka: the command queue shared by the windows (add, clear) and the worker (take).
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <vector>

#include "core/controller/job_kinds.hpp"

namespace vorta {

class TKloc;

struct QueueItem {
    std::uint8_t type = kJobNone;
    TKloc* module = nullptr;
    std::int32_t key = 0; // a module address or 0; with the type it refuses duplicates
    TransferKind kind = kTransferNone;
    std::uint8_t priority = 0; // 1: to the front, and the queue becomes urgent
};

class TKolejka {
public:
    /// Adds a job unless the queue is closed or the same key and type are queued already.
    /// Returns whether it was added.
    bool add(std::int32_t key, TKloc* module, std::uint8_t priority, TransferKind kind, std::uint8_t type);
    /// Takes the first item; out is type 24 when nothing was taken (closed or empty).
    bool take(QueueItem& out);
    void clear();
    /// Clears the urgent flag and refuses adds and takes from now on.
    void close();

    bool urgent() const;
    bool closed() const;
    int size() const;
    bool empty() const { return size() == 0; }
    std::vector<QueueItem> items() const;
    /// Called (outside the queue's lock) after every job added: the running worker ends its pause.
    void setOnAdd(std::function<void()> f);

private:
    bool addLocked(std::int32_t key, TKloc* module, std::uint8_t priority, TransferKind kind,
                   std::uint8_t type);

    mutable std::mutex m_mutex;
    std::deque<QueueItem> m_items;
    bool m_urgent = false;
    bool m_closed = false;
    std::function<void()> m_onAdd;
};

} // namespace vorta
