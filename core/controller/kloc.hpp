#pragma once
// TKloc: the controller image of one module. It holds the persistent module record, the options page
// image, the reserved page block, the user-area images of the older write path, the module-side copies
// filled by reads, the list of the module's user records and the live state.
//
// Locking: an image is shared by the editors and the worker. Its lock, lockImage(), is the model lock of
// the configuration it belongs to (model_lock.hpp; an image outside a configuration has a lock of its
// own): whoever changes or reads the images for one edit or one transfer step holds it, and never across a
// bus request. The live state has its own lock, always taken after the model lock; readers take a copy
// with liveSnapshot().
#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "core/controller/cell_image.hpp"
#include "core/controller/live_state.hpp"
#include "core/controller/model_lock.hpp"
#include "core/controller/module_record.hpp"
#include "core/controller/module_requests.hpp"
#include "core/controller/module_state.hpp"
#include "core/controller/options_page.hpp"
#include "core/sys/clock.hpp"
#include "core/records/user_records.hpp"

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
    /// The copy shared with the caller, who keeps it alive across bus requests even when a window releases
    /// it meanwhile (its bytes are still read and changed only under the lock); nullptr when not read.
    std::shared_ptr<CellImage> shareModuleCopy(ModuleCopy which);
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

    // --- User pairs (two users sharing a code; sent with the next write of the module-side copies) ---------
    struct UserPair {
        std::uint16_t first = 0;
        std::uint16_t second = 0;
    };
    /// Queues a pair unless the same two identifiers are queued in either order or a member is missing;
    /// true when queued. Call under lockImage().
    bool queueUserPair(std::uint16_t first, std::uint16_t second);
    const std::vector<UserPair>& userPairs() const { return m_userPairs; }
    /// Takes the queued pairs out (the queue is left empty). Call under lockImage().
    std::vector<UserPair> takeUserPairs() { return std::exchange(m_userPairs, {}); }

    // --- Locks --------------------------------------------------------------------------------------------
    /// The model lock: held for the length of one transfer step, or while an editor changes the images.
    [[nodiscard]] ModelLock lockImage() const { return ModelLock(*m_lock); }
    std::mutex& imageMutex() const { return *m_lock; }
    /// Makes the image share the model lock of the configuration it joins (done by the module set).
    void attachModelMutex(std::mutex& mutex) { m_lock = &mutex; }

    /// Set when the image was taken out of its module set: a job that still holds it skips it, and its list
    /// of user records is empty.
    bool removed() const { return m_removed.load(); }
    void markRemoved() { m_removed = true; }
    /// Set when the system identifier changes while the module is ours: the identifier job gives it the
    /// new one even though polling, already comparing with the new one, no longer takes it for ours.
    bool systemIdRewrite() const { return m_idRewrite.load(); }
    void setSystemIdRewrite(bool on) { m_idRewrite = on; }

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

    // --- Supervision
    // ---------------------------------------------------------------------------------------- These update
    // the live state from what the module answers. They take the image lock for the moments they read the
    // images, so they must not be called while the caller holds lockImage().

    /// The module answered something (only counts while the link is open).
    void noteAnswer(bool linkOpen);
    /// Whether the module should be asked now; declares it lost after lossTimeMs(moduleCount).
    bool checkLink(int moduleCount);
    /// The per-module poll decision; may queue the user synchronisation request (job 14).
    bool setCMD_put(const SupervisionContext& ctx);
    /// Takes the 41-byte extended status answer; link (may be null) reads the clock when it is due.
    void takeStatus(std::span<const std::uint8_t, 41> answer, const SupervisionContext& ctx,
                    ModuleRequests* link);
    /// Registration check: -1 incompatible firmware or no answer, else the registration state.
    int checkRegistration(ModuleRequests& link, const SupervisionContext& ctx, bool quiet);
    /// Identity check: 1 when the serial number matches.
    int checkIdentity(ModuleRequests& link, const SupervisionContext& ctx, bool quiet);
    void evaluateState(const SupervisionContext& ctx);
    /// Refreshes change flags 8, 16 and 32 (all) or reports the first PC-side change found.
    bool pcChanges(bool all);
    /// Takes the synchronisation marker record; returns its byte 7 (last operation).
    std::uint8_t takeMarker(std::span<const std::uint8_t, 8> record);
    /// Change flags 2 and 4 from this PC's own last-write time ("dtKKD" in the settings store).
    void noteOwnWrite(const SupervisionContext& ctx);
    /// Reads model, firmware version and version text; false on no answer or bad version characters.
    bool readModuleInfo(ModuleRequests& link);
    FirmwareCheck checkFirmware();
    int readClock(ModuleRequests& link);
    /// Sends the PC's local time, then reads the module clock back.
    int setClock(ModuleRequests& link);
    /// The older status request, its decoding, the acknowledgement and the clock.
    int readStatus(ModuleRequests& link);
    void decodeStatusTable();
    /// Compares the module clock with the PC's local time; call once per second.
    void clockDrift();
    /// Whether a window showing this module must redraw it (refreshes change flags 8, 16, 32).
    bool needsRedraw();
    /// Stores the shown values as the previous ones.
    void markRedrawn();

    // --- Read-only queries
    // ------------------------------------------------------------------------------------
    std::uint8_t link() const;
    std::uint8_t registration() const;
    std::uint8_t identity() const;
    std::uint8_t moduleState() const;
    std::uint16_t changeFlags() const;
    std::uint8_t changeSummary() const;
    std::uint32_t alarmBits() const;
    std::int64_t moduleClock() const;

private:
    const Clock* m_clock;
    TRecKloc m_record;
    CellImage m_options;
    std::array<std::uint8_t, kReservedBlockSize> m_reserved{};
    CellImage m_userIndex;
    CellImage m_userCode;
    CellImage m_userDescription;
    std::array<std::shared_ptr<CellImage>, kModuleCopyKinds> m_copies;
    CellImage m_copyArea2;
    CellImage m_copyArea3;
    std::vector<TRecUsrMod*> m_users;
    std::vector<UserPair> m_userPairs;
    mutable std::mutex m_ownMutex;
    std::mutex* m_lock = &m_ownMutex;
    std::atomic<bool> m_removed{false};
    std::atomic<bool> m_idRewrite{false};

    mutable std::mutex m_liveMutex;
    TKlocLive m_live;
    std::atomic<bool> m_abort{false};
};

} // namespace vorta
