#pragma once
// The rows the events window shows: a base condition (the whole table or a filter's), its total and
// pages of 1,100 rows (the 100 before the page position and its own 1,000) in one total order
//   data DESC, spec_dt DESC, adres, auto_inc
// (the order of the index IDX_TABEV_, whose entries end with the row number), so no row repeats or is
// missed at a page edge.
//
// A deep page must not read the rows before it and a reload must not count the table. Setting the view
// reads the order keys once (off the GUI thread) and keeps every 100th as an anchor with its row index;
// a page starts its read at the nearest anchor at or before it. Rows are only appended, so a reload reads
// just the rows above the highest auto_inc seen: their number moves the total on, and each anchor's index
// moves on by the new rows that sort before it.
//
// A selective view (a filter that takes fewer than a twentieth of the table's rows, at most kMaxListedRows)
// keeps its row numbers in order instead (8 bytes a row; setting the view walks them anyway) and reads a
// page by primary-key look-ups: a page of one module no longer walks the whole site's index entries between
// its rows. A reload merges the arrived rows into that list: rows before the first row take their ranks,
// rows further down are merged with the rows of the anchor gap they fall into (their keys looked up).
//
// Not thread-safe: one owner (the events window's refresh thread) calls it; the database has its own lock.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "core/events/event_store.hpp"

namespace vorta {

class TFDataMod;

/// A row's place in the total order.
struct EventOrderKey {
    double data = 0;
    double orderKey = 0; ///< spec_dt
    std::int64_t address = 0;
    std::int64_t autoInc = 0;
    friend bool operator==(const EventOrderKey&, const EventOrderKey&) = default;
};

/// Whether a comes before b in the total order.
bool comesBefore(const EventOrderKey& a, const EventOrderKey& b);

class EventView {
public:
    static constexpr std::int64_t kPageRows = 1'000;
    static constexpr std::int64_t kRowsBefore = 100;
    static constexpr std::int64_t kAnchorSpacing = 100;
    /// A view is listed when it takes at most a kListedShare-th of the table's rows and at most
    /// kMaxListedRows.
    static constexpr std::int64_t kListedShare = 20;
    static constexpr std::int64_t kMaxListedRows = 4'000'000;
    /// The order clause of every page.
    static constexpr const char* kOrder = " ORDER BY data DESC,spec_dt DESC,adres,auto_inc";

    explicit EventView(TFDataMod& db) : m_db(db) {}

    /// Sets the base condition (empty: the whole table) and reads its anchors and total once.
    bool setView(SqlCondition condition);
    /// Moves the total and the anchors on by the rows stored since the last reload.
    bool reload();
    /// The rows of the view (kept without counting the table).
    std::int64_t total() const { return m_total; }
    /// Rows of the view that the last reload found.
    std::int64_t arrived() const { return m_arrived; }
    /// The highest auto_inc the view has taken in.
    std::int64_t highestAutoInc() const { return m_highest; }
    /// The page position holding a row index: a multiple of kPageRows.
    static std::int64_t pageStartOf(std::int64_t row) { return row < 0 ? 0 : row / kPageRows * kPageRows; }
    /// The rows of the page at the position: indexes position-100 .. position+999 (within the view), in the
    /// total order; the first row's index is pageFirstRow(position). nullopt when the read failed.
    std::optional<std::vector<EventRow>> page(std::int64_t position);
    static std::int64_t pageFirstRow(std::int64_t position) {
        return position > kRowsBefore ? position - kRowsBefore : 0;
    }
    /// How many rows a page read may step over at most before its first row (anchors drift apart as rows
    /// arrive between them; set the view again when this grows large).
    std::int64_t largestStep() const;
    /// Whether the view keeps its row numbers (a selective view) and reads pages by them.
    bool listed() const { return m_listed; }

private:
    struct Anchor {
        EventOrderKey key;
        std::int64_t index = 0;
    };
    bool readHighest(std::int64_t& highest);
    /// Takes the arrived rows (in the view's order) into the row list and the anchors.
    bool mergeListed(const std::vector<EventOrderKey>& arrived);
    /// The order keys of listed rows, looked up by their row numbers.
    bool readKeys(std::span<const std::int64_t> rows, std::vector<EventOrderKey>& keys);
    std::optional<std::vector<EventRow>> listedPage(std::int64_t first, std::int64_t end);

    TFDataMod& m_db;
    SqlCondition m_condition;
    std::vector<Anchor> m_anchors;
    std::int64_t m_total = 0;
    std::int64_t m_arrived = 0;
    std::int64_t m_highest = 0;
    bool m_listed = false;
    std::vector<std::int64_t> m_rows; ///< a listed view's row numbers in its order
};

} // namespace vorta
