/*
 * Compares a module's PC-side options and schedules with the copies read from the module, and
 * applies per-category decisions in either direction. compareOptions and compareSchedules build
 * category masks; as side effects they mark equal option cells clean and clear PC change bits.
 * moduleDifference and comparisonMask reduce the masks to a 0/1/2 code for the list, while
 * optionRows and scheduleRows expand them into window rows holding the text of both sides.
 * applyDecisions merges option bytes through catalogue masks, copies schedule cells between module
 * images and the shared PC buffers, and decodes or rebuilds the exception areas. The functions
 * that touch images hold module.lockImage() while they do.
 */
#include "core/app/sync/compare.hpp"

#include <algorithm>
#include <map>

#include "core/app/option_rules.hpp"
#include "core/app/sync/option_texts.hpp"
#include "core/app/sync/schedule_meaning.hpp"
#include "core/text/ids_schedules.hpp"
#include "core/records/schedule_records.hpp"
#include "core/controller/transfer/exception_areas.hpp"
#include "core/controller/transfer/transfer.hpp"
#include "core/sys/format.hpp"
#include "core/text/ids_structure.hpp"

namespace vorta {

namespace {

// Both ends are inclusive; from greater than to gives an empty vector.
std::vector<int> range(int from, int to) {
    std::vector<int> v;
    for (int i = from; i <= to; ++i)
        v.push_back(i);
    return v;
}
std::vector<int> join(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A nonzero Wiegand variant makes the transmission category take part in the comparison.
bool wiegandModel(const TKloc& module) { return module.liveSnapshot().power.wiegandVariant != 0; }

bool readFlag(const TKloc& module, int index) {
    // Nonzero means the area with that read-flag index was read from the module.
    return module.liveSnapshot().readFlags[static_cast<std::size_t>(index)] != 0;
}

/// The options of a category that differ between the two pages, one "caption: value" line each as
/// `page` holds them (a time with its check box and low byte, or an output time with its unit, is one line).
std::string optionValues(const CellImage& page, const CellImage& other, const OptionCategory& cat) {
    std::vector<int> lines; // identifiers of the lines, or -position for a byte no option names
    // add keeps lines unique in first-seen order, so several identifiers that share one line print
    // it once.
    const auto add = [&lines](int line) {
        if (std::find(lines.begin(), lines.end(), line) == lines.end())
            lines.push_back(line);
    };
    // Identifiers are compared through their bits only, so a change elsewhere in the same byte
    // does not count here.
    for (int id : cat.identifiers)
        if (optionBits(page, id) != optionBits(other, id))
            add(optionLineIdentifier(id));
    // The low bytes of the door time pairs belong to the times they complete.
    static const std::map<int, int> pairTime = {{23, 37}, {25, 38}, {27, 39}, {29, 40}};
    for (int pos : cat.wholeBytes)
        if (getOptionByte(page, pos) != getOptionByte(other, pos)) {
            const auto it = pairTime.find(pos);
            add(it != pairTime.end() ? it->second : -pos);
        }
    std::string s;
    for (int line : lines) {
        if (!s.empty())
            s += "\n";
        // Positive ids print the option line as page holds it; negative ones print the byte number
        // -line with its raw value.
        s += line > 0 ? optionLine(page, line)
                      : trf(txt::kCompareByteN, {std::to_string(-line)}) + ": " +
                            std::to_string(getOptionByte(page, -line));
    }
    return s;
}

} // namespace

const std::vector<OptionCategory>& optionCategories() {
    // Built once on first use. Each entry holds the bit, the caption, the option identifiers and
    // the whole-byte positions. Identifiers 49 and 50 belong to both outputs and options, so one
    // difference there marks both categories.
    static const std::vector<OptionCategory> kCats = {
        {kCatOutputs,
         txt::kCatOutputs,
         join({35, 71, 12, 13, 14, 15, 72, 73, 3, 47, 48, 36, 74, 19, 20, 21, 22, 75, 76, 4, 49, 50, 78, 79},
              range(96, 101)),
         {}},
        {kCatInputs, txt::kCatInputs, join({6, 7, 8, 51, 52}, range(61, 65)), {}},
        {kCatDoor,
         txt::kCatDoor,
         {68, 25, 26, 41, 37, 42, 38, 85, 43, 39, 86, 44, 40, 1, 2, 92, 93},
         {23, 25, 27, 29}},
        {kCatOptions, txt::kCatOptions, {27, 28, 24, 31, 34, 70, 46, 45, 77, 66, 49, 50}, {}},
        {kCatLcd, txt::kCatLcd, {69, 60, 58, 59, 67}, {}},
        {kCatKeypad, txt::kCatKeypad, {54, 55, 56, 57}, {}},
        {kCatDst, txt::kCatDst, range(80, 84), {}},
        {kCatTransmission, txt::kCatTransmission, {94, 95}, {}},
    };
    return kCats;
}

std::uint8_t compareOptions(TKloc& module) {
    const bool wiegand = wiegandModel(module);
    auto lock = module.lockImage();
    const CellImage* copy = module.moduleCopy(ModuleCopy::Options);
    // Without a module copy the mask is 0 and no marks change.
    if (copy == nullptr)
        return 0;
    const CellImage& pc = module.options();
    std::uint8_t mask = 0;
    for (const OptionCategory& cat : optionCategories()) {
        // Non-Wiegand modules never get the transmission bit.
        if (cat.bit == kCatTransmission && !wiegand)
            continue;
        bool differs = false;
        for (int id : cat.identifiers)
            differs = differs || optionBits(pc, id) != optionBits(*copy, id);
        for (int pos : cat.wholeBytes)
            differs = differs || getOptionByte(pc, pos) != getOptionByte(*copy, pos);
        if (differs)
            mask = static_cast<std::uint8_t>(mask | cat.bit);
    }
    // Independently of categories, each cell whose bytes and length equal the copy's is marked
    // clean; differing cells keep their mark.
    for (int c = 0; c < kPageCells; ++c) {
        const auto a = pc.cellData(c);
        const auto b = copy->cellData(c);
        if (std::equal(a.begin(), a.end(), b.begin(), b.end()))
            module.options().setMark(c, kMarkClean);
    }
    return mask;
}

namespace {
ScheduleMeaning moduleMeaning(const TKloc& module) {
    return moduleScheduleMeaning(
        module.moduleTimeFrames(), module.moduleWeekly(), module.moduleCopy(ModuleCopy::ExceptionFrames),
        module.moduleCopy(ModuleCopy::Exceptions), module.moduleCopy(ModuleCopy::ExceptionValues));
}
} // namespace

std::uint8_t compareSchedules(TKloc& module, const TransferEnv& env) {
    // Unread schedules return 0 before locking, and the PC change bits stay untouched.
    if (!readFlag(module, kReadFlagSchedules))
        return 0;
    auto lock = module.lockImage();
    const ScheduleMeaning pc = pcScheduleMeaning(env);
    const ScheduleMeaning mod = moduleMeaning(module);
    std::uint8_t mask = 0;
    if (pc.daily != mod.daily)
        mask |= kSchTimeFrames;
    // Weekly numbers 1..254 are checked; one differing number is enough to set the bit.
    for (int w = 1; w <= 254; ++w)
        if (!sameWeekly(pc, mod, w))
            mask |= kSchWeekly;
    // An exception category is compared only when its module copy exists; values also need the
    // values copy.
    if (module.moduleCopy(ModuleCopy::ExceptionFrames) != nullptr && pc.exceptional != mod.exceptional)
        mask |= kSchExcFrames;
    if (module.moduleCopy(ModuleCopy::Exceptions) != nullptr) {
        // Runs to the longer list, so surplus entries on either side count as differences.
        const int n = static_cast<int>(std::max(pc.exceptions.size(), mod.exceptions.size()));
        for (int i = 0; i < n; ++i) {
            bool dates = false, values = false;
            sameException(pc, mod, i, dates, values);
            if (dates)
                mask |= kSchExceptions;
            if (values && module.moduleCopy(ModuleCopy::ExceptionValues) != nullptr)
                mask |= kSchExcValues;
        }
    }
    // PC change bits are only cleared here, never set. The daily flag clears when time frames are
    // equal; the weekly flag clears only when weekly and all three exception categories are equal.
    std::uint8_t pcBits = module.record().pcChangeBits();
    if ((mask & kSchTimeFrames) == 0)
        pcBits = static_cast<std::uint8_t>(pcBits & ~TRecKloc::kPcChangedDaily);
    if ((mask & (kSchWeekly | kSchExcFrames | kSchExceptions | kSchExcValues)) == 0)
        pcBits = static_cast<std::uint8_t>(pcBits & ~TRecKloc::kPcChangedWeekly);
    module.record().setPcChangeBits(pcBits);
    return mask;
}

bool comparable(const TKloc& module) {
    const auto flags = module.liveSnapshot().readFlags;
    // Any one of the three read flags makes the module comparable.
    return flags[kReadFlagOptions] != 0 || flags[kReadFlagSchedules] != 0 || flags[kReadFlagUsers] != 0;
}

int moduleDifference(TKloc& module, const TransferEnv& env, int userConflicts) {
    // The first difference wins: options or schedules give 1, and user conflicts give 2 only when
    // both are equal. An unread area skips its compare call, along with its marking side effects.
    if (readFlag(module, kReadFlagOptions) && compareOptions(module) != 0)
        return 1;
    if (readFlag(module, kReadFlagSchedules) && compareSchedules(module, env) != 0)
        return 1;
    if (readFlag(module, kReadFlagUsers) && userConflicts > 0)
        return 2;
    return 0;
}

std::optional<std::uint8_t> comparisonMask(TKloc& module, const TransferEnv& env, int userConflicts) {
    if (!comparable(module))
        return std::nullopt;
    // The value is moduleDifference's 0/1/2 code, not a category mask; nullopt means nothing was
    // read.
    return static_cast<std::uint8_t>(moduleDifference(module, env, userConflicts));
}

std::vector<CompareRow> optionRows(const TKloc& module, std::uint8_t optionsMask) {
    std::vector<CompareRow> rows;
    auto lock = module.lockImage();
    const CellImage* copy = module.moduleCopy(ModuleCopy::Options);
    if (copy == nullptr)
        return rows;
    for (const OptionCategory& cat : optionCategories()) {
        if ((optionsMask & cat.bit) == 0)
            continue;
        // One row per differing category, numbered 0. The PC text comes before the module text,
        // and each side lists the differing options as that side holds them.
        rows.push_back({CompareRow::Kind::Options, cat.bit, 0, tr(cat.caption),
                        optionValues(module.options(), *copy, cat),
                        optionValues(*copy, module.options(), cat)});
    }
    return rows;
}

std::vector<CompareRow> scheduleRows(const TKloc& module, const TransferEnv& env,
                                     std::uint8_t schedulesMask) {
    std::vector<CompareRow> rows;
    auto lock = module.lockImage();
    const ScheduleMeaning pc = pcScheduleMeaning(env);
    const ScheduleMeaning mod = moduleMeaning(module);
    static const std::vector<std::uint32_t> kNone;
    // A missing set yields the shared empty vector, so a set present on one side only is unequal
    // to it and shows an empty text.
    const auto framesOfSet = [](const FrameSets& sets, int n) -> const std::vector<std::uint32_t>& {
        const auto it = sets.find(n);
        return it == sets.end() ? kNone : it->second;
    };
    if (schedulesMask & kSchTimeFrames) {
        // Daily set numbers 1..254 each get their own row.
        for (int n = 1; n < 255; ++n) {
            const auto& a = framesOfSet(pc.daily, n);
            const auto& b = framesOfSet(mod.daily, n);
            if (a != b)
                rows.push_back({CompareRow::Kind::TimeFrames, kSchTimeFrames, n,
                                tr(txt::kRowDaily) + std::to_string(n), frameSetText(a), frameSetText(b)});
        }
    }
    if (schedulesMask & kSchWeekly) {
        for (int w = 1; w <= 254; ++w)
            if (!sameWeekly(pc, mod, w))
                rows.push_back(
                    {CompareRow::Kind::Weekly, kSchWeekly, w, tr(txt::kRowWeekly) + std::to_string(w),
                     weeklyDaysText(pc, w, env.dailyNames), weeklyDaysText(mod, w, env.dailyNames)});
    }
    if (schedulesMask & (kSchExceptions | kSchExcValues)) {
        const int n = static_cast<int>(std::max(pc.exceptions.size(), mod.exceptions.size()));
        for (int i = 0; i < n; ++i) {
            bool dates = false, values = false;
            // Rows are 1-based and can carry both bits; a row whose bits fall outside the mask is
            // dropped.
            if (sameException(pc, mod, i, dates, values))
                continue;
            const auto bits =
                static_cast<std::uint8_t>((dates ? kSchExceptions : 0) | (values ? kSchExcValues : 0));
            if ((bits & schedulesMask) == 0)
                continue;
            rows.push_back({CompareRow::Kind::Exception, bits, i + 1,
                            formatText("%s %d", {tr(txt::kRowException), i + 1}), exceptionText(pc, i),
                            exceptionText(mod, i)});
        }
    }
    // Exceptional frames give one row numbered 0, after the per-exception rows.
    if ((schedulesMask & kSchExcFrames) && pc.exceptional != mod.exceptional)
        rows.push_back({CompareRow::Kind::Exception, kSchExcFrames, 0, tr(txt::kSchRowExcFrames),
                        exceptionalFramesText(pc), exceptionalFramesText(mod)});
    return rows;
}

namespace {

void nameIfNameless(std::span<std::uint8_t> names, int n, const std::string& name) {
    // Names are 33-byte slots, with slot n at n * 33 (n = 2 covers bytes 66..98). A slot beyond
    // the buffer, or one whose first byte is nonzero, is left alone.
    const auto off = static_cast<std::size_t>(n) * 33;
    if (off + 33 > names.size() || names[off] != 0)
        return;
    rec::setText(names.subspan(off, 33), name);
}

/// "To the program" for the exception categories: areas 11..13 of the module decoded back into the lists.
void takeExceptions(const TKloc& module, TransferEnv& env, std::uint8_t bits) {
    // Existing PC entries keep their other bytes, while new ones start blank with a numbered
    // default name.
    const ScheduleMeaning mod = moduleMeaning(module);
    if (bits & (kSchExceptions | kSchExcValues)) {
        std::vector<std::array<std::uint8_t, 96>> exceptions;
        for (std::size_t i = 0; i < mod.exceptions.size(); ++i) {
            TRecWyjatek e = TRecWyjatek::blank();
            if (i < env.exceptions.size())
                e.b = env.exceptions[i];
            else
                e.setName(tr(txt::kSchExceptionDefaultName) + " " + std::to_string(i + 1));
            const auto& d = mod.exceptions[i];
            // A third date byte of 0xFF sets b[72]. b[71] is set when bytes 0..2 equal bytes 3..5,
            // with the year pair ignored for every-year entries.
            const bool everyYear = d[2] == 0xFF;
            e.b[72] = everyYear ? 1 : 0;
            e.b[71] = d[0] == d[3] && d[1] == d[4] && (everyYear || d[2] == d[5]) ? 1 : 0;
            for (int k = 0; k < 6; ++k)
                e.b[static_cast<std::size_t>(73 + k)] = d[static_cast<std::size_t>(k)];
            // Every-year entries also force the copied b[78] to 0xFF.
            if (everyYear)
                e.b[78] = 0xFF;
            exceptions.push_back(e.b);
        }
        // The whole list is replaced, so PC exceptions beyond the module's count are dropped.
        env.exceptions = std::move(exceptions);
        const ScheduleMeaning pc = pcScheduleMeaning(env); // the weekly schedules the program has now
        // Values are rebuilt as one entry per exception per weekly schedule the program has,
        // ordered by exception: {weekly, exception number, 0, value}.
        env.excValues.clear();
        for (std::size_t i = 0; i < mod.exceptions.size(); ++i)
            for (int w = 1; w <= 254; ++w)
                if (pc.weeklyExists[static_cast<std::size_t>(w)])
                    env.excValues.push_back({static_cast<std::uint8_t>(w), static_cast<std::uint8_t>(i + 1),
                                             0, exceptionValueOf(mod, static_cast<int>(i), w)});
    }
    if (bits & kSchExcFrames) {
        env.excFrames.clear();
        if (const CellImage* a11 = module.moduleCopy(ModuleCopy::ExceptionFrames))
            for (int i = 0; exceptionCellOf(i) < a11->cellCount(); ++i) {
                const auto d = a11->cellData(exceptionCellOf(i));
                for (int half = 0; half < 2; ++half) {
                    const std::uint8_t* p = d.data() + half * 4;
                    const FrameValue v = readFrameValue(std::span<const std::uint8_t, 3>(p + 1, 3));
                    if (p[0] != 0 && p[0] != 0xFF && p[0] <= 128 && v.isFrame())
                        env.excFrames.push_back({p[0], p[1], p[2], p[3]});
                }
            }
    }
    // Every exceptional daily schedule the lists name exists, taken-over ones with the default name.
    std::vector<int> named;
    // Numbers may repeat, but once a record is appended, later repeats find it known.
    for (const auto& f : env.excFrames)
        named.push_back(f[0]);
    for (const auto& v : env.excValues)
        if (v[3] >= 1 && v[3] <= 128)
            named.push_back(v[3]);
    for (int n : named) {
        // Byte 69 of a record is compared with the schedule number.
        const bool known = std::any_of(env.excSchedules.begin(), env.excSchedules.end(),
                                       [n](const std::array<std::uint8_t, 70>& x) { return x[69] == n; });
        if (known)
            continue;
        TRecSchematWyj x;
        x.setName(tr(txt::kSchExcDailyDefaultName) + std::to_string(n));
        x.setNumber(static_cast<std::uint8_t>(n));
        env.excSchedules.push_back(x.b);
    }
    // Every record's 32-bit field at offset 65 is renumbered to its 1-based position.
    for (std::size_t i = 0; i < env.excSchedules.size(); ++i)
        rec::setU32(&env.excSchedules[i][65], static_cast<std::uint32_t>(i + 1));
    // The store callback is optional; an empty function is not called.
    if (env.storeExceptionLists)
        env.storeExceptionLists(env);
}

} // namespace

ApplyResult applyDecisions(TKloc& module, TransferEnv& env, std::uint8_t optionsToProgram,
                           std::uint8_t optionsToModule, std::uint8_t schedulesToProgram,
                           std::uint8_t schedulesToModule) {
    ApplyResult result;
    auto lock = module.lockImage();
    // Without an options copy the option part is skipped, but schedules are still applied.
    if (CellImage* copy = module.moduleCopy(ModuleCopy::Options)) {
        CellImage& pc = module.options();
        for (const OptionCategory& cat : optionCategories()) {
            const bool toProgram = (optionsToProgram & cat.bit) != 0;
            // When a category is decided both ways, to the program wins.
            const bool toModule = !toProgram && (optionsToModule & cat.bit) != 0;
            if (!toProgram && !toModule)
                continue;
            CellImage& from = toProgram ? *copy : pc;
            CellImage& to = toProgram ? pc : *copy;
            auto move = [&](int pos, std::uint8_t mask) {
                // Only mask bits come from the source. With a target of 0xA0, a source of 0x05 and
                // mask 0x0F, the result is 0xA5.
                const std::uint8_t value = static_cast<std::uint8_t>((getOptionByte(to, pos) & ~mask) |
                                                                     (getOptionByte(from, pos) & mask));
                // Option position 0 falls in cell 0, and each kRecordSize positions start the next
                // cell.
                const int cell = pos / kRecordSize;
                // The program side takes the module's value as written; the module side is marked for the
                // write-back.
                setOptionByte(to, pos, value, toProgram ? to.mark(cell) : kMarkEdited);
            };
            for (int id : cat.identifiers) {
                const OptionBits ob = optionCatalogue(id);
                if (ob.position >= 0)
                    move(ob.position, ob.mask);
            }
            for (int pos : cat.wholeBytes)
                move(pos, 0xFF);
            (toProgram ? result.anyToProgram : result.anyToModule) = true;
        }
    }
    // copyCells writes cell c at c * kCellSize and skips cells whose kRecordSize bytes do not fit.
    // fromShared reads 8 bytes per cell and marks each one edited for the write-back.
    auto copyCells = [](const CellImage& from, std::span<std::uint8_t> to) {
        for (int c = 0; c < from.cellCount(); ++c) {
            const auto d = from.cellData(c);
            const auto off = static_cast<std::size_t>(c) * kCellSize;
            if (off + kRecordSize <= to.size())
                std::copy(d.begin(), d.end(), to.begin() + static_cast<std::ptrdiff_t>(off));
        }
    };
    auto fromShared = [](std::span<const std::uint8_t> from, CellImage& to) {
        for (int c = 0; c < to.cellCount(); ++c) {
            const auto off = static_cast<std::size_t>(c) * kCellSize;
            if (off + kRecordSize <= from.size())
                to.setRecord(c, std::span<const std::uint8_t, 8>(from.data() + off, 8), kMarkEdited);
        }
    };
    // As with options, to the program wins over to the module.
    if (schedulesToProgram & kSchTimeFrames) {
        copyCells(module.moduleTimeFrames(), env.sharedTimeFrames);
        // Every daily schedule the program now has gets a default name, but only when its slot is
        // empty.
        for (const auto& [n, frames] : pcScheduleMeaning(env).daily)
            nameIfNameless(env.dailyNames, n, tr(txt::kSchDailyDefaultName) + std::to_string(n));
        result.anyToProgram = true;
    } else if (schedulesToModule & kSchTimeFrames) {
        fromShared(env.sharedTimeFrames, module.moduleTimeFrames());
        result.anyToModule = true;
    }
    if (schedulesToProgram & kSchWeekly) {
        copyCells(module.moduleWeekly(), env.sharedWeekly);
        const ScheduleMeaning now = pcScheduleMeaning(env);
        for (int w = 1; w <= 254; ++w)
            if (now.weeklyExists[static_cast<std::size_t>(w)])
                nameIfNameless(env.weeklyNames, w, tr(txt::kSchWeeklyDefaultName) + std::to_string(w));
        result.anyToProgram = true;
    } else if (schedulesToModule & kSchWeekly) {
        fromShared(env.sharedWeekly, module.moduleWeekly());
        result.anyToModule = true;
    }
    // Taking exceptions into the program clears their to-module bits, so the rebuild below does
    // not undo them.
    if (schedulesToProgram & (kSchExcFrames | kSchExceptions | kSchExcValues)) {
        takeExceptions(module, env, schedulesToProgram);
        result.anyToProgram = true;
        schedulesToModule =
            static_cast<std::uint8_t>(schedulesToModule & ~(kSchExcFrames | kSchExceptions | kSchExcValues));
    }
    // The exception lists are the program's data; the module's exception areas are rebuilt from them.
    if (schedulesToModule & (kSchExcFrames | kSchExceptions | kSchExcValues)) {
        // All three areas are rebuilt from the PC lists when any one of the three bits is set.
        module.ensureModuleCopy(ModuleCopy::ExceptionFrames) = buildExceptionFrameArea(env.excFrames);
        module.ensureModuleCopy(ModuleCopy::Exceptions) = buildExceptionArea(env.exceptions);
        module.ensureModuleCopy(ModuleCopy::ExceptionValues) = buildExceptionValueArea(env.excValues);
        result.anyToModule = true;
    }
    return result;
}

} // namespace vorta
