#pragma once
// TKloc: the controller image of one module. It holds the persistent module record, the options page
// image, the reserved page block, the user-area images of the older write path, the module-side copies
// filled by reads, the list of the module's user records and the live state.
//
// Locking: an image is shared by the editors and the worker. Whoever changes or reads the images for the
// length of one transfer step holds lockImage(). The live state has its own lock; readers take a copy
// with liveSnapshot().
#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string_view>
#include <vector>

#include "core/controller/cell_image.hpp"
#include "core/controller/live_state.hpp"
#include "core/controller/module_record.hpp"
#include "core/controller/options_page.hpp"
#include "core/sys/clock.hpp"
#include "core/users/user_records.hpp"

namespace vorta {

inline constexpr int kMinAddress = 1;
inline constexpr int kMaxAddress = 255;
inline constexpr std::size_t kReservedBlockSize = kPageImageSize; // 297

/// The module-side copies that exist only after a read.
enum class ModuleCopy : int {
    Options = 0,     // 33 cells
    UserIndex,       // area 6
    UserCode,        // area 7
    UserDescription, // area 8
    ExceptionFrames, // area 11
    Exceptions,      // area 12
    ExceptionValues, // area 13
};
inline constexpr int kModuleCopyKinds = 7;
/// Number of cells of a module-side copy.
int moduleCopyCells(ModuleCopy which);

class TKloc {
public:
    /// A blank image: module record all 0, options page all 255 and clean, reserved block 0, user-area images
    /// 255 and clean, the area 2 and 3 copies 255 and clean, a fresh live state.
    explicit TKloc(const Clock& clock = systemClock());
    TKloc(const TKloc&) = delete;
    TKloc& operator=(const TKloc&) = delete;

    /// Makes this a new module: address 1..255 (false and no change otherwise); options 255, record and
    /// identity 0, name cut to 32 and description to 255 bytes, record state 3, default options with clean
    /// mark bytes, change flags "unknown" (fresh live state).
    bool createModule(int address, std::string_view name, std::string_view description);

    /// Takes the stored blocks of a configuration file: the 757-byte record, the 297-byte options page and
    /// the 297-byte reserved block (empty span: zeros). False when a size is wrong or the address is not
    /// 1..255; nothing is changed then. The live state is reset.
    bool loadStored(std::span<const std::uint8_t> record, std::span<const std::uint8_t> optionsPage,
                    std::span<const std::uint8_t> reservedBlock);

    // --- Persistent record -------------------------------------------------------------------------------
    TRecKloc& record() { return m_record; }
    const TRecKloc& record() const { return m_record; }
    int address() const { return m_record.address(); }

    // --- Options page (area 1) ----------------------------------------------------------------------------
    CellImage& options() { return m_options; }
    const CellImage& options() const { return m_options; }
    void setDefaultOptions(bool markDirty) { vorta::setDefaultOptions(m_options, markDirty); }
    void setOptionByte(int position, std::uint8_t value, std::uint8_t mark) {
        vorta::setOptionByte(m_options, position, value, mark);
    }
    std::uint8_t getOptionByte(int position) const { return vorta::getOptionByte(m_options, position); }
    /// Reads an option from the options page or, when asked, from the module-side copy (0 without one).
    std::uint8_t optionBits(int identifier, bool fromModuleCopy = false) const;
    void changeOptionBits(int identifier, std::uint8_t value) {
        vorta::changeOptionBits(m_options, identifier, value);
    }
    /// The 10 system-identifier bytes of the options page (records 15 and 16).
    std::array<std::uint8_t, kSystemIdSize> systemId() const;
    /// Stores the system identifier into records 15 and 16 and marks both cells with mark.
    void setSystemId(std::span<const std::uint8_t, kSystemIdSize> id, std::uint8_t mark);

    // --- Reserved page block (never interpreted) ----------------------------------------------------------
    std::span<std::uint8_t, kReservedBlockSize> reservedBlock() { return m_reserved; }
    std::span<const std::uint8_t, kReservedBlockSize> reservedBlock() const { return m_reserved; }

    // --- User-area images of the older write path (areas 6, 7, 8) ---------------------------------------
    CellImage& userIndexImage() { return m_userIndex; }
    CellImage& userCodeImage() { return m_userCode; }
    CellImage& userDescriptionImage() { return m_userDescription; }
    const CellImage& userIndexImage() const { return m_userIndex; }
    const CellImage& userCodeImage() const { return m_userCode; }
    const CellImage& userDescriptionImage() const { return m_userDescription; }

    // --- Module-side copies -------------------------------------------------------------------------------
    /// The copy, or nullptr when it was not read.
    CellImage* moduleCopy(ModuleCopy which);
    const CellImage* moduleCopy(ModuleCopy which) const;
    /// The copy, made (255, clean) when missing.
    CellImage& ensureModuleCopy(ModuleCopy which);
    void releaseModuleCopy(ModuleCopy which);
    /// The always-present copies of area 2 (132 cells) and area 3 (264 cells, its last page is area 4).
    CellImage& moduleTimeFrames() { return m_copyArea2; }
    CellImage& moduleWeekly() { return m_copyArea3; }
    const CellImage& moduleTimeFrames() const { return m_copyArea2; }
    const CellImage& moduleWeekly() const { return m_copyArea3; }

    // --- The module's user records (owned by the user store) ---------------------------------------------
    std::vector<TRecUsrMod*>& userRecords() { return m_users; }
    const std::vector<TRecUsrMod*>& userRecords() const { return m_users; }
    /// The lowest usable slot that no user record of this module occupies, or kNoFreeSlot.
    int freeSlot() const;

    // --- Locks --------------------------------------------------------------------------------------------
    /// Held for the length of one transfer step, or while an editor changes the images.
    [[nodiscard]] std::unique_lock<std::mutex> lockImage() const { return std::unique_lock(m_imageMutex); }
    std::mutex& imageMutex() const { return m_imageMutex; }

    // --- Live state ---------------------------------------------------------------------------------------
    /// A consistent copy of the live state.
    TKlocLive liveSnapshot() const;
    /// Runs fn on the live state under its lock.
    void withLive(const std::function<void(TKlocLive&)>& fn);
    /// Set by the user interface or a job to stop the transfer running on this module.
    std::atomic<bool>& abortRequest() { return m_abort; }
    const Clock& clock() const { return *m_clock; }

    /// Resets the live state (link too when alsoLink); timers := now.
    void resetLiveState(bool alsoLink);

private:
    const Clock* m_clock;
    TRecKloc m_record;
    CellImage m_options;
    std::array<std::uint8_t, kReservedBlockSize> m_reserved{};
    CellImage m_userIndex;
    CellImage m_userCode;
    CellImage m_userDescription;
    std::array<std::unique_ptr<CellImage>, kModuleCopyKinds> m_copies;
    CellImage m_copyArea2;
    CellImage m_copyArea3;
    std::vector<TRecUsrMod*> m_users;
    mutable std::mutex m_imageMutex;

    mutable std::mutex m_liveMutex;
    TKlocLive m_live;
    std::atomic<bool> m_abort{false};
};

} // namespace vorta
