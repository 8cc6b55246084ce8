#pragma once
// The user preview window (TForm2) without its window: who passed a door. In preview mode (0) the events
// window hands one row's texts over (PreviewTexts); in recent-passages mode (1) a site-map point hands the
// decoded events of its module to a PassageList, which keeps up to 100 records, newest in column 0, merging
// repeats of one user. The drawing rules that can be wrong are here too: where the photo goes (photoRect),
// how row 4 wraps (wrapWords), where a centred text starts and which hint the grid shows.
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/events/event_decoding.hpp"
#include "core/events/event_store.hpp"
#include "core/events/event_texts.hpp"

namespace vorta {

class TUserStore;

/// The window's modes.
enum class PreviewMode : std::uint8_t { Preview = 0, RecentPassages = 1 };

/// The grid: five rows of these heights, columns of this default width.
inline constexpr int kPreviewRowHeights[5] = {18, 180, 18, 18, 65};
inline constexpr int kPreviewColumnWidth = 140;
/// Rows 1..4 (photo, time, name, description): the frame of the current column goes around them.
inline constexpr int kPreviewBodyHeight = 180 + 18 + 18 + 65;

/// The person behind an event's user number, as the user store has it.
struct PreviewUser {
    std::string name;  ///< the user display text
    std::string info;  ///< the user's description
    std::string photo; ///< the photo file ("" none)
};
/// Finds the user of an event's user number: bit 15 clear names a user identifier, bit 15 set a module-given
/// identifier. Nothing for 0 or an unknown number. The caller holds the model lock.
std::optional<PreviewUser> previewUserOf(const TUserStore& store, int userNumber);

/// The event time as the preview shows it, "hh:mm:ss dd.mm.yyyy" (empty for 0).
std::string previewTimeText(std::int64_t time);

/// Preview mode's texts (column 0).
struct PreviewTexts {
    int user = 0;                ///< whose photo is shown
    std::string photo;           ///< that user's photo file
    std::string userText;        ///< row 0: the text stored with the event
    std::string timeText;        ///< row 2
    std::string nameText;        ///< row 3: the user display text
    std::string descriptionText; ///< row 4: description, details and the user's information
    friend bool operator==(const PreviewTexts&, const PreviewTexts&) = default;
};
/// The preview of an events-window row: description and details as every event list shows them.
PreviewTexts previewTextsOf(const EventRow& row, const EventNames& names,
                            const std::optional<PreviewUser>& user);

/// A record of the recent passages: the decoded event and how often it came in a row.
struct Passage {
    DecodedEvent event;
    std::uint32_t repeat = 1;
};

/// Events that never show as passages: user data changes made by the program (kind 21 with flag 0x10) and
/// door unblocking or blocking from the program (kinds 18, 20 with flag 8). Flags are the detail byte.
bool passageIgnored(int kind, int flags);

class PassageList {
public:
    static constexpr std::size_t kMaxRecords = 100;

    /// Takes an event (showPassage): ignored ones change nothing (false). A repeat of the last record (same
    /// kind, flags and user number) raises its count by one and takes the new event's other fields;
    /// otherwise the record is appended (its count as given) and beyond 100 the oldest goes. A current
    /// column above 0 follows its record one column to the right when a record was appended.
    bool showPassage(const Passage& passage);
    /// Records oldest first.
    const std::deque<Passage>& records() const { return m_records; }
    int columns() const { return static_cast<int>(m_records.size()); }
    /// The record a grid column shows (column 0 the newest); nullptr beyond the list.
    const Passage* atColumn(int column) const;
    /// The column last clicked.
    int currentColumn() const { return m_current; }
    void setCurrentColumn(int column);
    /// The last record handed over (also when it was merged into the list).
    const std::optional<Passage>& current() const { return m_last; }

private:
    std::deque<Passage> m_records;
    int m_current = 0;
    std::optional<Passage> m_last;
};

/// Where a picture of pictureW x pictureH is drawn in a cell of cellW x cellH: scaled with its proportions
/// (r = height / width) to the column's width, or to the row's height when that is lower, and never beyond
/// the cell; centred. Nothing for a picture without width or height (the placeholder shows instead).
struct PhotoRect {
    int x = 0, y = 0, width = 0, height = 0;
    friend bool operator==(const PhotoRect&, const PhotoRect&) = default;
};
std::optional<PhotoRect> photoRect(int pictureW, int pictureH, int cellW, int cellH);

/// The left offset of a centred text: (column width - text width) / 2, never below 0.
int centredOffset(int columnWidth, int textWidth);

/// Row 4's lines: the text split at blanks (carriage returns and line feeds count as blanks) into at most
/// 101 words, put word by word into lines no wider than width as textWidth measures them (a single word
/// wider than that has a line of its own).
std::vector<std::string> wrapWords(const std::string& text, int width,
                                   const std::function<int(const std::string&)>& textWidth);

/// The hint over the grid: in preview mode the user text, in recent-passages mode the user text of the record
/// under the mouse (nothing over an empty column). A hint equal to the one shown last is not set again;
/// showing the window forgets it.
class PreviewHint {
public:
    /// The hint to set now, or nothing when it stays as it is.
    std::optional<std::string> over(PreviewMode mode, const std::string& previewUserText,
                                    const PassageList& list, int column);
    void forget() { m_last.reset(); }

private:
    std::optional<std::string> m_last;
};

} // namespace vorta
