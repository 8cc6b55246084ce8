#pragma once
// The schedule categories compared by meaning, not by bytes: the frame set of every daily schedule, the
// existence and seven day values of every weekly schedule 1..254, and the exceptions (dates in priority
// order, the value of every weekly schedule, the frame set of every exceptional daily schedule). The
// comparison mask and the rows come from the same functions, so they always agree. Both sides are
// decoded from cell images (9-byte cells on the PC side, the module-side copies on the other).
#include <array>
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "core/controller/cell_image.hpp"
#include "core/controller/transfer/transfer_link.hpp"

namespace vorta {

/// Frame values (24-bit, sorted) per schedule number.
using FrameSets = std::map<int, std::vector<std::uint32_t>>;

/// One side's schedules as the module uses them.
struct ScheduleMeaning {
    FrameSets daily;
    std::array<bool, 255> weeklyExists{};
    std::array<std::array<std::uint8_t, 7>, 255> weeklyDays{};
    std::vector<std::array<std::uint8_t, 6>> exceptions; ///< start d, m, year code; end d, m, year code
    std::vector<std::array<std::uint8_t, 255>> values;   ///< per exception: byte w = value of weekly w
    FrameSets exceptional;
};

/// The PC side: the shared images and the exception lists of env.
ScheduleMeaning pcScheduleMeaning(const TransferEnv& env);
/// The module side: the copies read (the exception part stays empty without them).
ScheduleMeaning moduleScheduleMeaning(const CellImage& timeFrames, const CellImage& weekly,
                                      const CellImage* area11, const CellImage* area12,
                                      const CellImage* area13);

bool sameWeekly(const ScheduleMeaning& a, const ScheduleMeaning& b, int w);
/// The value of exception i for weekly w (0xFF beyond the side's exceptions).
std::uint8_t exceptionValueOf(const ScheduleMeaning& m, int i, int w);
bool sameException(const ScheduleMeaning& a, const ScheduleMeaning& b, int i, bool& datesDiffer,
                   bool& valuesDiffer);

// Readable sides of the rows.
std::string frameSetText(const std::vector<std::uint32_t>& frames);
/// "Pn Dostęp, Wt 3: Zmiana I, ..." (names from the table when given); "brak" when w does not exist.
std::string weeklyDaysText(const ScheduleMeaning& m, int w, std::span<const std::uint8_t> dailyNames);
/// "24.12-26.12: 1 Dostęp, 3 Brak dostępu" (values other than "no change" of the side's weekly schedules).
std::string exceptionText(const ScheduleMeaning& m, int i);
/// "1: 10:00-12:00; 2: 13:00-13:30".
std::string exceptionalFramesText(const ScheduleMeaning& m);

} // namespace vorta
