#pragma once
// What the transfer procedures need from the bus and from the open configuration, as interfaces: the link
// object answers the requests on the bus, unit tests answer them from a memory model.
#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/controller/module_requests.hpp"
#include "core/records/user_records.hpp"

namespace vorta {

class TKloc;

/// The request methods of the transfers (results 0 answered, 1 abandoned, 2 no valid answer).
class TransferRequests : public ModuleRequests {
public:
    /// Half page (128 bytes = 16 records) at (page, half 0/1).
    virtual int rdBlock(int address, int page, int half, std::array<std::uint8_t, 128>& out) = 0;
    virtual int wrBlock(int address, int page, int half, const std::array<std::uint8_t, 128>& data) = 0;
    /// Erases one page.
    virtual int cmd16(int address, std::uint16_t page) = 0;
    /// One user by user index; out is filled with 0xFF when the answer does not carry the index.
    virtual int rdUser(int address, std::uint16_t index, std::array<std::uint8_t, 38>& out) = 0;
    /// One user record by user index; the variant follows bit 0 of sequenceFlag, a confirmed write sets it.
    virtual int wrUser(int address, std::uint16_t index, const std::array<std::uint8_t, 38>& record,
                       std::uint8_t& sequenceFlag) = 0;
    /// 16 bytes of the user presence map (slice 0..7).
    virtual int rdUserMap(int address, std::uint8_t slice, std::array<std::uint8_t, 16>& out) = 0;
    /// User operation: sub-code and 16-bit user identifier.
    virtual int cmd11(int address, std::uint8_t kind, std::uint16_t value) = 0;
    virtual int cmd12(int address) = 0;
    virtual int cmd29(int address) = 0;
    /// Drops pending traffic after an abort request.
    virtual void dropPending() {}
};

/// One entry of the users read from a module for the PC list (merged by the user store).
struct UserImportEntry {
    std::uint16_t identifier = 0;
    int kind = 0; // 1 identifier known on the PC, 2 unknown, 3 empty slot
    int address = 0;
    int slot = -1;
    std::array<std::uint8_t, 5> card{};
    std::uint8_t cardFlags = 0;
    std::array<std::uint8_t, 6> code{};
    std::uint8_t rights = 0;
    std::uint8_t schedule = 0;
    std::string name; // 16 characters as the module holds them (code page 1250 bytes)
};

/// The user store as the user transfers see it. The transfers call it with the image's lock (the model
/// lock) held.
class TransferUserStore {
public:
    virtual ~TransferUserStore() = default;
    /// The 38-byte record of an assignment's user; nothing when the user is missing or fails the
    /// identifier check.
    virtual std::optional<TRecUsrKKD> moduleRecord(TRecUsrMod& assignment) = 0;
    /// Whether a user with this identifier exists.
    virtual bool userExists(std::uint16_t identifier) = 0;
    /// Gives every assignment of the module a slot again, from slot 0 up.
    virtual void renumberSlots(TKloc& module) = 0;
    /// Rebuilds the three user-area images of the older write path from the assignments.
    virtual void rebuildUserAreas(TKloc& module) = 0;
    /// Removes the users among ids that no module holds any more.
    virtual void removeUnheldUsers(std::span<const std::uint16_t> ids) = 0;
};

/// The configuration the transfers work with. The shared images are 9-byte cells (area 2: 132 cells,
/// area 3: 264 cells) in the configuration itself, read and changed only under the image's lock; the
/// exception lists hold copies of their records' bytes.
struct TransferEnv {
    std::array<std::uint8_t, 10> systemId{};
    bool writeOnlyChanges = false;
    bool debugOutput = false;
    std::string configName;
    std::span<std::uint8_t> sharedTimeFrames;
    std::span<std::uint8_t> sharedWeekly;
    std::vector<std::array<std::uint8_t, 96>> exceptions;   // priority order
    std::vector<std::array<std::uint8_t, 4>> excFrames;     // exceptional time frames
    std::vector<std::array<std::uint8_t, 4>> excValues;     // (weekly, position, reserved, value)
    std::vector<std::array<std::uint8_t, 70>> excSchedules; // exceptional daily schedules
    /// The header's name tables of daily and weekly schedules (33 bytes per number), when known.
    std::span<std::uint8_t> dailyNames;
    std::span<std::uint8_t> weeklyNames;
    /// Stores the four exception lists above into the configuration after "to the program" replaced
    /// them (called with the model lock held).
    std::function<void(const TransferEnv&)> storeExceptionLists;
    TransferUserStore* users = nullptr;
    /// Lets time pass (the job's pauses); a real sleep unless set.
    std::function<void(int ms)> pause;
    /// Receives diagnostic lines for the main window's list when debugOutput is on.
    std::function<void(const std::string&)> debugLine;
};

/// The progress counter of a job, read by the progress window.
struct TransferProgress {
    std::atomic<std::int32_t> count{0};
    std::atomic<std::int32_t> total{0};
};

} // namespace vorta
