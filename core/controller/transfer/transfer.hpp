#pragma once
// TKlocTransfer: the procedures that move configuration data between a controller image and its module:
// area reads and writes (records for older firmware, half pages for newer), the read and write
// orchestrations, the write-back of the module-side copies, the registration writes, the return to
// defaults and the synchronisation and comparison markers.
//
// Every procedure runs on the worker, one request at a time, tests the image's abort request before each
// request and advances the job's progress counter so that each step leaves it at its entry value + the
// records of the areas it covers.
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "core/controller/job_kinds.hpp"
#include "core/controller/kloc.hpp"
#include "core/controller/transfer/exception_areas.hpp"
#include "core/controller/transfer/transfer_link.hpp"

namespace vorta {

/// Read-flag indexes of the live state.
inline constexpr int kReadFlagOptions = 0;
inline constexpr int kReadFlagSchedules = 1;
inline constexpr int kReadFlagUsers = 2;

/// User operation sub-codes.
inline constexpr std::uint8_t kUserOpAdd = 17;
inline constexpr std::uint8_t kUserOpDelete = 18;
inline constexpr std::uint8_t kUserOpChange = 19;
inline constexpr std::uint8_t kUserOpRelease = 24;
inline constexpr std::uint8_t kUserOpPairFirst = 22;
inline constexpr std::uint8_t kUserOpPairSecond = 23;

/// Area write results besides "count - 1".
inline constexpr int kWriteNothing = -1;
inline constexpr int kWriteFailed = -2;

/// Firmware rules.
inline bool readsOptionsInBlocks(int firmware) { return firmware >= 201; }
inline bool readsInBlocks(int firmware) { return firmware >= 202; }
inline bool writesInBlocks(int firmware) { return firmware > 200; }
inline bool writesUsersPerUser(int firmware) { return firmware >= 201; }
inline bool readsUsersPerUser(int firmware) { return firmware >= 202; }

/// Records a read of a kind counts (options page not counted); the job total.
int readTotal(int kind);
/// Records a write of a kind counts (kinds 7 and 8 count the options page too).
int writeTotal(int kind);

class TKlocTransfer {
public:
    TKlocTransfer(TKloc& module, TransferRequests& link, TransferEnv& env, TransferProgress& progress);

    /// Reads an area into dest (resized to the area) record by record or in half pages. True when all
    /// records were read or the abort was requested; false after too many failures in a row.
    bool readArea(int area, CellImage& dest, bool blocks);
    /// Writes an area from src; the path follows the firmware. Count of written units - 1, -1 when nothing
    /// was written or the abort was requested, -2 after more than 10 failures in a row.
    int writeArea(int area, CellImage& src, bool skipEmpty, bool force);

    bool readModule(int kind);
    bool writeModule(int kind);
    bool writeModuleCopies();
    /// Tells the module the user pairs queued on its image (operation 22 with the first member, then 23
    /// with the second), after the data they concern were written; false when one could not be sent (it
    /// and the ones after it stay queued).
    bool sendUserPairs();
    /// Reads the users the module holds into import entries; knownOnPc tells whether an identifier exists.
    bool readUsersIntoPC(std::vector<UserImportEntry>& out,
                         const std::function<bool(std::uint16_t)>& knownOnPc);

    /// Stores the module's identity in the image (registration state 3, identity state 5).
    bool wrSerial2FL();
    /// Writes the system identifier into records 15 and 16 with write-and-verify.
    bool writeSystemIdentifier(const std::array<std::uint8_t, kSystemIdSize>& id);
    /// When the reset-pending flag is set: returns the module to its defaults.
    bool resetToDefaults();
    /// Updates the synchronisation marker (operation 0 write, 1 read). stillDiffers is asked when not forced.
    bool markSynchronised(int operation, std::uint8_t categories, bool force,
                          const std::function<bool()>& stillDiffers = {});
    /// Clears the marker bits of the differing categories; restores the marker when nothing differs.
    bool markComparison(const std::function<std::uint8_t()>& differenceMask);

    int firmware() const { return m_firmware; }
    /// Set after a write that changed the options page.
    bool optionsWritten() const { return m_optionsWritten; }

private:
    bool aborted();
    void advance(int n);
    void pause(int ms);
    int writeRecords(int area, CellImage& src, bool skipEmpty, bool force);
    int writeHalves(int area, CellImage& src, bool skipEmpty, bool force);
    bool readOptions();
    bool readSchedules();
    bool readUsersByRecords();
    bool readUsersByIndex();
    bool eraseAndWrite(int area, CellImage& image, int pages);
    /// Record 32 of every page of the exception areas 11 and 12, which half pages never carry, one by one.
    bool writeLastRecords(int area, const CellImage& image);
    bool readLastRecords(int area, CellImage& dest);
    bool writeUsers();
    void prepareSlots();
    bool writeUsersByArea();
    bool writeUsersByIndex();
    bool takeOver(bool optionsWritten, bool schedulesWritten);
    /// The module's assignment of a user (the caller holds the image lock); nullptr when it has none.
    TRecUsrMod* assignmentOf(std::uint16_t id);
    /// The users of the module's assignments, in list order.
    std::vector<std::uint16_t> assignedUsers();
    bool readMarker(std::array<std::uint8_t, 8>& out, int attempts);
    void setReadFlag(int index, bool value);

    TKloc& m_k;
    TransferRequests& m_link;
    TransferEnv& m_env;
    TransferProgress& m_progress;
    int m_addr;
    int m_firmware;
    bool m_optionsWritten = false;
};

} // namespace vorta
