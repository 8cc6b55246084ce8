#pragma once
// The event filter: the ticked event categories, users, modules and a date range of the filter window,
// turned into one condition on tabEV whose every value is bound. Each criterion stands in its own
// parentheses and all of them are joined with AND, so no criterion can leak past another.
// Saved filters live in tabFilters and tabUsersFiltr of the event database in their stored format.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/events/event_store.hpp"

namespace vorta {

class TFDataMod;
class TUserStore;

/// How a category condition looks at the detail byte (typ_S) besides the kind (typ_E).
enum class DetailTest {
    None,     ///< typ_E=?
    Range,    ///< typ_E=? AND (typ_S&mask) BETWEEN lo AND hi
    Equal,    ///< typ_E=? AND (typ_S&mask)=lo
    NotEqual, ///< typ_E=? AND (typ_S&mask)<>lo
};

struct KindCondition {
    int kind = 0;
    DetailTest test = DetailTest::None;
    int mask = 0;
    int lo = 0;
    int hi = 0;
};

/// One category check box: its tag, its name in the window and its conditions in order.
struct EventCategory {
    int tag = 0;
    std::string_view box;
    std::vector<KindCondition> conditions;
};

inline constexpr std::size_t kEventCategoryCount = 25;
/// The category boxes in their creation order (bit i of a saved mask is box i).
const std::array<EventCategory, kEventCategoryCount>& eventCategories();

/// The addresses a module text selects (index 1..255): digits form a number, a blank, a comma, a "-" or
/// the end ends it; a number 1-255 selects that address; "a-b" with b >= a selects a to b (within 1-255);
/// other characters are ignored. "3-5, 9" selects 3, 4, 5 and 9.
std::array<bool, 256> parseModuleText(std::string_view text);
std::vector<int> selectedAddresses(std::string_view text);

/// The name pieces of a user name text: cut at commas, each trimmed, empty pieces dropped.
std::vector<std::string> userNamePieces(std::string_view text);

/// The local seconds of the midnight that starts the day holding the given time.
std::int64_t dayStart(std::int64_t localSeconds);

/// The filter window's settings.
struct EventFilter {
    std::array<bool, kEventCategoryCount> boxes = allTicked();
    std::string userNames;              ///< names separated by commas; when blank the user list below applies
    bool allUsers = true;               ///< the first entry of the user list ("all system users")
    std::set<int> users;                ///< ticked users (numbers)
    std::set<int> groups;               ///< ticked groups (numbers)
    std::string modules;                ///< the module text ("3-5, 9")
    std::string userNumber;             ///< a user number (a criterion the window keeps hidden); blank: none
    std::optional<std::int64_t> from{}; ///< from this day (any time within it; whole days count)
    std::optional<std::int64_t> to{};   ///< up to the end of this day (23:59:59 included)

    static std::array<bool, kEventCategoryCount> allTicked() {
        std::array<bool, kEventCategoryCount> a{};
        a.fill(true);
        return a;
    }
    void tickAll(bool on) { boxes.fill(on); }
    void invert() {
        for (bool& b : boxes)
            b = !b;
    }
    bool everyBoxTicked() const;
    bool anyBoxTicked() const;
    /// Some box unticked, a user restriction, a user number, a module text, or a date.
    bool active() const;
    /// The saved form of the boxes: -1 with the bit of every unticked box cleared.
    std::int32_t mask() const;
    void setMask(std::int32_t mask);
    friend bool operator==(const EventFilter&, const EventFilter&) = default;
};

/// The users of a group (for the user list's group entries).
using GroupMembers = std::function<std::vector<int>(int group)>;
GroupMembers groupMembersOf(const TUserStore& store);

/// The condition the filter selects; nullopt when no category box is ticked (nothing to show). With every
/// box ticked there is no kind condition and the other criteria apply alone; an inactive filter gives an
/// empty condition. Without groupMembers ticked groups add no users.
std::optional<SqlCondition> filterCondition(const EventFilter& filter, const GroupMembers& groupMembers = {});

/// A readable summary of an active filter for the status bar (never SQL): the ticked kinds out of all,
/// the names or the size of the user list, the module text and the days, joined with "; "; empty when the
/// filter is not active.
std::string filterSummary(const EventFilter& filter);

/// A tabUsersFiltr entry names a user 1..65534 or a group as -1..-255; any other value (a crafted or
/// damaged database) names nothing and is left out when read and applied.
inline constexpr std::int64_t kMaxUserEntry = 65534;
inline constexpr std::int64_t kMaxGroupEntry = 255;
bool validUserEntry(std::int64_t entry);

/// A row of tabFilters with its tabUsersFiltr rows.
struct SavedFilter {
    std::int64_t id = 0;
    std::string name;
    std::int32_t mask = -1;       ///< chBoxSekcja1
    std::string modules;          ///< adresy
    std::string userNames;        ///< users_tx
    std::vector<int> userEntries; ///< idUser_Gr: a user's number, or minus a group's number
    friend bool operator==(const SavedFilter&, const SavedFilter&) = default;
};

SavedFilter toSavedFilter(const EventFilter& filter, std::string_view name);
/// Sets the boxes, the module and name texts and the user list's ticks; the dates stay as they are.
void applySavedFilter(const SavedFilter& saved, EventFilter& filter);

/// The saved filters by number (each with its user entries); nullopt when the read failed.
std::optional<std::vector<SavedFilter>> listSavedFilters(TFDataMod& db);
std::optional<SavedFilter> loadSavedFilter(TFDataMod& db, std::int64_t id);
/// The first saved filter (lowest number) of exactly this name.
std::optional<SavedFilter> findSavedFilter(TFDataMod& db, std::string_view name);
/// Saves the filter under the name: id 0 inserts a new row (its number is the one the insert gave),
/// otherwise that row is updated. The row and its user entries are written in one transaction. Returns
/// the number; nullopt when nothing was saved (a failure, or no row of that number).
std::optional<std::int64_t> saveFilter(TFDataMod& db, const SavedFilter& filter);
/// Deletes the row and its user entries in one transaction.
bool deleteSavedFilter(TFDataMod& db, std::int64_t id);

} // namespace vorta
