#include "core/app/sync/compare.hpp"

#include <algorithm>
#include <map>

#include "core/app/option_rules.hpp"
#include "core/app/sync/option_texts.hpp"
#include "core/schedules/schedule_records.hpp"
#include "core/controller/transfer/exception_areas.hpp"
#include "core/controller/transfer/transfer.hpp"
#include "core/sys/format.hpp"
#include "core/text/ids_structure.hpp"

namespace vorta {

namespace {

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

bool wiegandModel(const TKloc& module) { return module.liveSnapshot().power.wiegandVariant != 0; }

/// Whether record 32 of a page: never moved by half-page transfers, so never compared.
bool comparedCell(int cell) { return cell % kRecordsPerPage != 32; }

bool sameData(std::span<const std::uint8_t> pcCells, const CellImage& copy, int cells) {
    for (int c = 0; c < cells; ++c) {
        if (!comparedCell(c))
            continue;
        const auto d = copy.cellData(c);
        const auto offset = static_cast<std::size_t>(c) * kCellSize;
        if (offset + kRecordSize > pcCells.size() || d.empty())
            return false;
        if (!std::equal(d.begin(), d.end(), pcCells.begin() + static_cast<std::ptrdiff_t>(offset)))
            return false;
    }
    return true;
}

bool sameImages(const CellImage& a, const CellImage& b, int firstCell, int cells) {
    for (int c = firstCell; c < firstCell + cells; ++c) {
        if (!comparedCell(c))
            continue;
        const auto x = a.cellData(c);
        const auto y = b.cellData(c);
        if (x.size() != y.size() || !std::equal(x.begin(), x.end(), y.begin()))
            return false;
    }
    return true;
}

int exceptionsIn(const CellImage* exc) {
    int n = 0;
    while (exc != nullptr && exceptionCellOf(n) < exc->cellCount()) {
        const auto d = exc->cellData(exceptionCellOf(n));
        if (std::all_of(d.begin(), d.begin() + 6, [](std::uint8_t b) { return b == 0xFF; }))
            break;
        ++n;
    }
    return n;
}

bool readFlag(const TKloc& module, int index) {
    return module.liveSnapshot().readFlags[static_cast<std::size_t>(index)] != 0;
}

/// The options of a category that differ between the two pages, one "caption: value" line each as
/// `page` holds them (a time with its check box and low byte, or an output time with its unit, is one line).
std::string optionValues(const CellImage& page, const CellImage& other, const OptionCategory& cat) {
    std::vector<int> lines; // identifiers of the lines, or -position for a byte no option names
    const auto add = [&lines](int line) {
        if (std::find(lines.begin(), lines.end(), line) == lines.end())
            lines.push_back(line);
    };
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
        s += line > 0 ? optionLine(page, line)
                      : trf(txt::kCompareByteN, {std::to_string(-line)}) + ": " +
                            std::to_string(getOptionByte(page, -line));
    }
    return s;
}

/// The frames (4-byte slots) of daily schedule n, sorted.
std::vector<std::uint32_t> framesOf(std::span<const std::uint8_t> cells, int n) {
    std::vector<std::uint32_t> v;
    for (int slot = 0; slot < 264; ++slot) {
        const std::size_t off =
            static_cast<std::size_t>(slot / 2) * kCellSize + static_cast<std::size_t>(slot % 2) * 4;
        if (off + 4 > cells.size() || !comparedCell(slot / 2) || cells[off] != n)
            continue;
        v.push_back((static_cast<std::uint32_t>(cells[off + 1]) << 16) | (cells[off + 2] << 8) |
                    cells[off + 3]);
    }
    std::sort(v.begin(), v.end());
    return v;
}

std::span<const std::uint8_t> cellsOf(const CellImage& img) { return img.bytes(); }

std::uint8_t weeklyValue(std::span<const std::uint8_t> cells, int day, int w) {
    const std::size_t pos = static_cast<std::size_t>(day) * kPageSize + static_cast<std::size_t>(w);
    const std::size_t off = (pos / 8) * kCellSize + pos % 8;
    return off < cells.size() ? cells[off] : 0xFF;
}

} // namespace

const std::vector<OptionCategory>& optionCategories() {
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
    if (copy == nullptr)
        return 0;
    const CellImage& pc = module.options();
    std::uint8_t mask = 0;
    for (const OptionCategory& cat : optionCategories()) {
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
    for (int c = 0; c < kPageCells; ++c) {
        const auto a = pc.cellData(c);
        const auto b = copy->cellData(c);
        if (std::equal(a.begin(), a.end(), b.begin(), b.end()))
            module.options().setMark(c, kMarkClean);
    }
    return mask;
}

std::uint8_t compareSchedules(TKloc& module, const TransferEnv& env) {
    if (!readFlag(module, kReadFlagSchedules))
        return 0;
    auto lock = module.lockImage();
    std::uint8_t mask = 0;
    std::uint8_t pcBits = module.record().pcChangeBits();
    if (sameData(env.sharedTimeFrames, module.moduleTimeFrames(), areaCells(kAreaTimeFrames)))
        pcBits = static_cast<std::uint8_t>(pcBits & ~TRecKloc::kPcChangedDaily);
    else
        mask |= kSchTimeFrames;
    if (sameData(env.sharedWeekly, module.moduleWeekly(), areaCells(kAreaWeekly)))
        pcBits = static_cast<std::uint8_t>(pcBits & ~TRecKloc::kPcChangedWeekly);
    else
        mask |= kSchWeekly;
    module.record().setPcChangeBits(pcBits);
    if (const CellImage* c11 = module.moduleCopy(ModuleCopy::ExceptionFrames)) {
        const CellImage built = buildExceptionFrameArea(env.excFrames);
        if (!sameImages(built, *c11, 0, built.cellCount()))
            mask |= kSchExcFrames;
    }
    if (const CellImage* c12 = module.moduleCopy(ModuleCopy::Exceptions)) {
        const CellImage built = buildExceptionArea(env.exceptions);
        if (!sameImages(built, *c12, 0, built.cellCount()))
            mask |= kSchExceptions;
        if (const CellImage* c13 = module.moduleCopy(ModuleCopy::ExceptionValues)) {
            const CellImage values = buildExceptionValueArea(env.excValues);
            const int pages = std::max(static_cast<int>(env.exceptions.size()), exceptionsIn(c12));
            if (!sameImages(values, *c13, 0,
                            std::min(pages, areaPages(kAreaExceptionValues).count) * kPageCells))
                mask |= kSchExcValues;
        }
    }
    return mask;
}

bool comparable(const TKloc& module) {
    const auto flags = module.liveSnapshot().readFlags;
    return flags[kReadFlagOptions] != 0 || flags[kReadFlagSchedules] != 0 || flags[kReadFlagUsers] != 0;
}

int moduleDifference(TKloc& module, const TransferEnv& env, int userConflicts) {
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
    return static_cast<std::uint8_t>(moduleDifference(module, env, userConflicts));
}

namespace {
/// The frames of a daily schedule as "hh:mm-hh:mm, ...", "-" for none.
std::string framesText(const std::vector<std::uint32_t>& frames) {
    std::string s;
    for (const std::uint32_t f : frames) {
        const std::array<std::uint8_t, 3> b{static_cast<std::uint8_t>(f >> 16),
                                            static_cast<std::uint8_t>(f >> 8), static_cast<std::uint8_t>(f)};
        const FrameValue v = readFrameValue(b);
        if (!s.empty())
            s += ", ";
        s += v.isFrame() ? timeOfDayShown(v.start) + "-" + timeOfDayShown(v.end) : "?";
    }
    return s.empty() ? "-" : s;
}
} // namespace

std::vector<CompareRow> optionRows(const TKloc& module, std::uint8_t optionsMask) {
    std::vector<CompareRow> rows;
    auto lock = module.lockImage();
    const CellImage* copy = module.moduleCopy(ModuleCopy::Options);
    if (copy == nullptr)
        return rows;
    for (const OptionCategory& cat : optionCategories()) {
        if ((optionsMask & cat.bit) == 0)
            continue;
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
    if (schedulesMask & kSchTimeFrames) {
        for (int n = 1; n < 255; ++n) {
            const auto a = framesOf(env.sharedTimeFrames, n);
            const auto b = framesOf(cellsOf(module.moduleTimeFrames()), n);
            if (a != b)
                rows.push_back({CompareRow::Kind::TimeFrames, kSchTimeFrames, n,
                                tr(txt::kRowDaily) + std::to_string(n), framesText(a), framesText(b)});
        }
    }
    if (schedulesMask & kSchWeekly) {
        for (int w = 0; w < kPageSize; ++w) {
            std::string pc, mod;
            for (int day = 0; day < 8; ++day) {
                pc += std::to_string(weeklyValue(env.sharedWeekly, day, w)) + " ";
                mod += std::to_string(weeklyValue(cellsOf(module.moduleWeekly()), day, w)) + " ";
            }
            if (pc != mod)
                rows.push_back({CompareRow::Kind::Weekly, kSchWeekly, w,
                                tr(txt::kRowWeekly) + std::to_string(w), pc, mod});
        }
    }
    if (schedulesMask & (kSchExcFrames | kSchExceptions | kSchExcValues)) {
        const std::uint8_t bits = schedulesMask & (kSchExcFrames | kSchExceptions | kSchExcValues);
        const int n = std::max(static_cast<int>(env.exceptions.size()),
                               exceptionsIn(module.moduleCopy(ModuleCopy::Exceptions)));
        const CellImage* c12 = module.moduleCopy(ModuleCopy::Exceptions);
        const CellImage* c13 = module.moduleCopy(ModuleCopy::ExceptionValues);
        const CellImage b12 = buildExceptionArea(env.exceptions);
        const CellImage b13 = buildExceptionValueArea(env.excValues);
        bool any = false;
        for (int i = 0; i < n; ++i) {
            const bool differs = (c12 != nullptr && !sameImages(b12, *c12, exceptionCellOf(i), 1)) ||
                                 (c13 != nullptr && !sameImages(b13, *c13, i * kPageCells, kPageCells));
            if (!differs)
                continue;
            any = true;
            rows.push_back({CompareRow::Kind::Exception, bits, i + 1,
                            formatText("%s %d", {tr(txt::kRowException), i + 1}), "", ""});
        }
        if (!any) // only the exceptional time frames differ
            rows.push_back({CompareRow::Kind::Exception, bits, 0, tr(txt::kRowException), "", ""});
    }
    return rows;
}

ApplyResult applyDecisions(TKloc& module, TransferEnv& env, std::uint8_t optionsToProgram,
                           std::uint8_t optionsToModule, std::uint8_t schedulesToProgram,
                           std::uint8_t schedulesToModule) {
    ApplyResult result;
    auto lock = module.lockImage();
    if (CellImage* copy = module.moduleCopy(ModuleCopy::Options)) {
        CellImage& pc = module.options();
        for (const OptionCategory& cat : optionCategories()) {
            const bool toProgram = (optionsToProgram & cat.bit) != 0;
            const bool toModule = !toProgram && (optionsToModule & cat.bit) != 0;
            if (!toProgram && !toModule)
                continue;
            CellImage& from = toProgram ? *copy : pc;
            CellImage& to = toProgram ? pc : *copy;
            auto move = [&](int pos, std::uint8_t mask) {
                const std::uint8_t value = static_cast<std::uint8_t>((getOptionByte(to, pos) & ~mask) |
                                                                     (getOptionByte(from, pos) & mask));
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
    if (schedulesToProgram & kSchTimeFrames) {
        copyCells(module.moduleTimeFrames(), env.sharedTimeFrames);
        result.anyToProgram = true;
    } else if (schedulesToModule & kSchTimeFrames) {
        fromShared(env.sharedTimeFrames, module.moduleTimeFrames());
        result.anyToModule = true;
    }
    if (schedulesToProgram & kSchWeekly) {
        copyCells(module.moduleWeekly(), env.sharedWeekly);
        result.anyToProgram = true;
    } else if (schedulesToModule & kSchWeekly) {
        fromShared(env.sharedWeekly, module.moduleWeekly());
        result.anyToModule = true;
    }
    // The exception lists are the program's data; the module's exception areas are rebuilt from them.
    if (schedulesToModule & (kSchExcFrames | kSchExceptions | kSchExcValues)) {
        module.ensureModuleCopy(ModuleCopy::ExceptionFrames) = buildExceptionFrameArea(env.excFrames);
        module.ensureModuleCopy(ModuleCopy::Exceptions) = buildExceptionArea(env.exceptions);
        module.ensureModuleCopy(ModuleCopy::ExceptionValues) = buildExceptionValueArea(env.excValues);
        result.anyToModule = true;
    }
    return result;
}

} // namespace vorta
