#pragma once
// The events window's refresh thread: it owns an EventView and does every database read of the window
// off the GUI thread. The window asks (setView, setPosition, requestReload) and takes the finished page
// (take) when onReady tells it one is there; the grid draws only from pages taken this way.
//
// Rules of one step (the thread runs a step every 200 ms, or at once when asked):
//   a new view: set it (anchors and total), then read the page;
//   a new page position: read the page;
//   after a reload whose new rows pushed two anchors more than kRebuildStep rows apart (rows of a backlog
//   sorting between the rows there), the view is set again, so no page read steps over more;
//   a reload asked: done when 2 s passed since the last reload, or at once when 1,000 rows or more were
//   stored since (max(auto_inc) against the highest row the view has taken in); then the page is read.
// Shared state: the requests and the finished page, under m_mutex (owner: this object). The view and the
// database reads belong to the thread (or to whoever calls step() when the thread is not started).
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "core/events/event_view.hpp"

namespace vorta {

class EventRefresher {
public:
    static constexpr int kTickMs = 200;
    static constexpr std::int64_t kReloadEveryMs = 2'000;
    static constexpr std::int64_t kReloadAtRows = 1'000;
    static constexpr std::int64_t kRebuildStep = 50'000;
    using Clock = std::function<std::int64_t()>; ///< milliseconds of a steady clock

    struct Page {
        std::uint64_t generation = 0; ///< counts the pages made
        bool rebuilt = false;         ///< the view was set again after its anchors drifted apart
        bool ok = true;               ///< false: the last read failed (the rows are the previous ones)
        std::int64_t total = 0;
        std::int64_t arrived = 0; ///< rows the last reload found
        std::int64_t position = 0;
        std::int64_t firstRow = 0; ///< index of rows[0]
        std::vector<EventRow> rows;
    };

    /// onReady is called on the refresh thread after a page is made (post it to the GUI thread).
    EventRefresher(TFDataMod& db, std::function<void()> onReady, Clock clock = {});
    ~EventRefresher();
    EventRefresher(const EventRefresher&) = delete;
    EventRefresher& operator=(const EventRefresher&) = delete;

    void start();
    void stop();

    void setView(SqlCondition condition);
    void setPosition(std::int64_t position);
    void requestReload();
    /// The newest page not taken yet.
    std::optional<Page> take();

    /// One step (the thread's body; tests call it directly without starting the thread). True when a page
    /// was made.
    bool step();

private:
    TFDataMod& m_db;
    std::function<void()> m_onReady;
    Clock m_clock;
    EventView m_view;         // the thread's
    SqlCondition m_condition; // the thread's: the view's condition

    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stop = false;
    std::optional<SqlCondition> m_newView;
    std::optional<std::int64_t> m_newPosition;
    bool m_reloadAsked = false;
    std::optional<Page> m_ready;
    std::uint64_t m_generation = 0;
    // The thread's own.
    std::int64_t m_position = 0;
    std::int64_t m_lastReloadMs = 0;
    bool m_hasView = false;
    std::thread m_thread;
};

} // namespace vorta
