/*
 * Derives what the module list window shows and enables from one module's live state (TKlocLive):
 * the row's link, state and change pictures, its hint lines, the enabled action buttons, the
 * registration questions and the door action. rowHint supplies change-flag text ids, which
 * rowHintLines translates and then extends with active status-table entries or, failing those, the
 * last connection time. lastConnectionLocal turns that time from a clock tick into local Unix
 * seconds. The status-bar panels return empty strings while their value is unknown.
 * FirmwareVersions holds the only state here, until clear; the remaining helpers parse a new
 * address and convert option bytes to shown values and back.
 */
#include "core/app/structure_rules.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

#include "core/controller/alarm_entries.hpp"
#include "core/sys/format.hpp"
#include "core/sys/local_time.hpp"
#include "core/text/ids_app.hpp"
#include "core/text/ids_link.hpp"
#include "core/text/ids_structure.hpp"
#include "core/worker/kolejka.hpp"

namespace vorta {

StatePicture linkPicture(const TKlocLive& live) {
    // Only link value 1 counts as answering; every other value, including ones with no named
    // meaning, shows the exclamation picture.
    return live.link == 1 ? StatePicture::Ok : StatePicture::Exclaim;
}

StatePicture statePicture(const TKlocLive& live) {
    // The checks run in priority order: without link nothing else is known, and registration or
    // identity trouble outranks alarms. For example, link 1, own registration, identity 2 and
    // alarmBits 5 gives NotRegistered, not Exclaim.
    if (live.link != 1)
        return StatePicture::Ask;
    // The comparison is <=, so every registration value up to and including kRegForeign counts as
    // not registered.
    if (live.registration <= kRegForeign || (live.identity >= 1 && live.identity <= 3))
        return StatePicture::NotRegistered;
    if (live.alarmBits != 0)
        return StatePicture::Exclaim;
    return StatePicture::None;
}

std::vector<StatePicture> changePictures(std::uint16_t flags) {
    std::vector<StatePicture> out;
    // pcAny and module are computed before the loop, so either side can add ChangesBoth whether
    // its bit comes before or after the other side's bit.
    const bool pcAny = (flags & (kChgPcOptions | kChgPcSchedules | kChgPcUsers)) != 0;
    const bool module = (flags & kChgModule) != 0;
    // Visits single bits in ascending order up to kChgModuleOptions, so pictures stack in bit
    // order; higher bits and bits without a case add nothing.
    for (unsigned bit = 1; bit <= kChgModuleOptions; bit <<= 1) {
        if ((flags & bit) == 0)
            continue;
        switch (bit) {
        case kChgNotAnswered:
            out.push_back(StatePicture::Ask);
            break;
        case kChgOtherPc:
            out.push_back(StatePicture::ChangesBoth);
            break;
        case kChgPcOptions:
        case kChgPcSchedules:
        case kChgPcUsers:
            out.push_back(StatePicture::ChangesPc);
            // Each PC bit and each module bit pushes its own ChangesBoth. With kChgPcOptions,
            // kChgPcUsers and kChgModule all set, ChangesBoth appears three times.
            if (module)
                out.push_back(StatePicture::ChangesBoth);
            break;
        case kChgModule:
        case kChgModuleOptions:
            out.push_back(StatePicture::ChangesModule);
            if (pcAny)
                out.push_back(StatePicture::ChangesBoth);
            break;
        default:
            break;
        }
    }
    return out;
}

std::vector<TextId> rowHint(const TKlocLive& live) {
    // These two states give one hint alone and hide every change flag; rowHintLines also stops
    // after them.
    if (live.moduleState == kModNoLink)
        return {txt::kStructHintNoLink};
    if (live.moduleState == kModNotRegistered)
        return {txt::kStructHintNotRegistered};
    std::vector<TextId> out;
    const auto f = live.changeFlags;
    if ((f & kChgOtherPc) != 0)
        out.push_back(txt::kStructHintDifferentData);
    if ((f & kChgPcOptions) != 0)
        out.push_back(txt::kStructHintPcOptions);
    if ((f & kChgPcSchedules) != 0)
        out.push_back(txt::kStructHintPcSchedules);
    if ((f & kChgPcUsers) != 0)
        out.push_back(txt::kStructHintPcUsers);
    if ((f & kChgModuleOptions) != 0)
        out.push_back(txt::kStructHintModuleOptions);
    // The three module-side categories share one hint line, which is pushed once even when several
    // of them are set.
    if ((f & (kChgModuleUsers | kChgModuleCat2 | kChgModuleCat3)) != 0)
        out.push_back(txt::kStructHintModuleUsers);
    return out;
}

StructureButtons structureButtons(const TKlocLive& live, bool portOpen) {
    StructureButtons b;
    // A bad registration disables every action and also the read/write menu items, which otherwise
    // stay enabled even when all buttons are off.
    const bool bad = live.registration == kRegFactory || live.registration == kRegForeign ||
                     (live.registration == kRegOwn && live.identity >= 1 && live.identity <= 3);
    if (bad) {
        b.menuReadWrite = false;
        return b;
    }
    // Actions need own registration, a matching identity and an open port. Door additionally needs
    // link, and write needs PC option changes.
    if (live.registration == kRegOwn && live.identity == kIdMatches && portOpen) {
        b.read = true;
        b.setClock = true;
        b.door = live.link == 1;
        b.write = (live.changeFlags & kChgPcOptions) != 0;
    }
    return b;
}

std::vector<TextId> registerQuestions(const TKlocLive& live) {
    // Identity is looked at only after the factory and foreign cases. The foreign and
    // serial-differs cases add kAskDefaults as a second question; any other state gets the single
    // not-registered question.
    if (live.registration == kRegFactory)
        return {txt::kRegAskFactory};
    if (live.registration == kRegForeign)
        return {txt::kRegAskForeign, txt::kAskDefaults};
    if (live.identity == kIdSerialDiffers)
        return {txt::kRegAskSerialDiffers, txt::kAskDefaults};
    return {txt::kRegAskNotRegistered};
}

std::string copyPrompt(int sourceAddress) {
    // The .3 precision pads to three digits, so address 7 is shown as 007.
    return trf(txt::kCopyFrom, {formatText("%000.3d", {sourceAddress})});
}

DoorAction doorAction(const TKlocLive& live) {
    // A nonzero report of either kind makes the button end the unblocking. The log line is the
    // text the click writes to the log.
    if (live.doorUnblocked != 0 || live.doorBlocked != 0)
        return {txt::kActControl, txt::kDoorAskOff, kJobDoorUnblockOff, "ButDoorClick SET_DOOR_UNB_OFF"};
    return {txt::kActUnblock, txt::kDoorAskOn, kJobDoorUnblockOn, "ButDoorClick SET_DOOR_UNB_ON"};
}

bool FirmwareVersions::differs(int model, const std::string& versionText) {
    // Linear search over the models seen so far.
    const auto it =
        std::find_if(m_seen.begin(), m_seen.end(), [&](const auto& e) { return e.first == model; });
    // A model's first sighting is stored and never reported. The stored text is never updated, so
    // later modules are compared with the first text seen.
    if (it == m_seen.end()) {
        m_seen.emplace_back(model, versionText);
        return false;
    }
    // m_reported is shared by all models. After one report, every further difference is silent
    // until clear.
    if (it->second == versionText || m_reported)
        return false;
    m_reported = true;
    return true;
}

void FirmwareVersions::clear() {
    // Resetting both members lets the next differing module be reported again.
    m_seen.clear();
    m_reported = false;
}

std::string clockText(std::int64_t localUnix) {
    const LocalDateTime t = fromLocalUnix(localUnix);
    // The 19-character text fits with room for wider fields; snprintf truncates rather than
    // overflowing.
    char buf[40];
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d %02d.%02d.%04d", t.hour, t.minute, t.second, t.day,
                  t.month, t.year);
    return buf;
}

std::string moduleTimePanel(const TKlocLive& live) {
    // A clock of 0 or less means it was not read, so the panel is empty.
    if (live.moduleClock <= 0)
        return {};
    std::string out = tr(txt::kStructModuleTime);
    // Day names are taken as consecutive ids from kMonday, so dayOfWeek 3 gives kMonday + 2. An
    // out-of-range day drops the name but keeps the clock.
    if (live.dayOfWeek >= 1 && live.dayOfWeek <= 7)
        out += "   " + tr(static_cast<TextId>(txt::kMonday + live.dayOfWeek - 1)) + "  ";
    return out + " " + clockText(live.moduleClock);
}

std::string lastTransferPanel(const TKlocLive& live) {
    if (live.moduleLastPcWrite <= 0)
        return {};
    // lastOperation 1 selects the read text; any other value selects the write text.
    const TextId id = live.lastOperation == 1 ? txt::kLastReadDone : txt::kLastWriteDone;
    return trf(id, {clockText(live.moduleLastPcWrite)});
}

std::string voltagePanel(const TKlocLive& live) {
    // The negated > also rejects NaN, as well as zero and negative voltages.
    if (live.link != 1 || !(live.power.voltage > 0.0))
        return {};
    char buf[32];
    // One decimal: 12.34 becomes "12.3".
    std::snprintf(buf, sizeof buf, "%.1f", live.power.voltage);
    return trf(txt::kVoltage, {std::string(buf)});
}

std::string converterLabel(bool cardReader) {
    std::string out = tr(txt::kConverterName);
    if (cardReader)
        out += " + " + tr(txt::kCardReader);
    return out;
}

// alarmEntryText is 1-based, so index 0 asks for entry 1. Indexes at or past kStatusEntries give
// an empty string.
std::string statusEntryText(std::size_t index) {
    // In the order of the status table; the supply entry has no text of its own.
    return index < static_cast<std::size_t>(kStatusEntries) ? alarmEntryText(static_cast<int>(index) + 1)
                                                            : std::string();
}

std::vector<std::string> rowHintLines(const TKlocLive& live, std::int64_t lastConnectionLocal) {
    std::vector<std::string> out;
    for (const TextId id : rowHint(live))
        out.push_back(tr(id));
    // The single no-link or not-registered hint stands alone, with no status lines and no
    // last-connection fallback.
    if (live.moduleState == kModNoLink || live.moduleState == kModNotRegistered)
        return out;
    // Status entries are read only with link 1. Entries with empty text are skipped and do not
    // stop the fallback below.
    if (live.link == 1)
        for (std::size_t i = 0; i < kStatusEntries; ++i) {
            if (live.alarmTable[i].active == 0)
                continue;
            std::string text = statusEntryText(i);
            if (!text.empty())
                out.push_back(std::move(text));
        }
    // The last connection is shown only when no other line exists, as its caption, a blank line
    // and the time.
    if (out.empty())
        out.push_back(tr(txt::kStructHintLastConnection) + "\n\n" + clockText(lastConnectionLocal));
    return out;
}

std::int64_t lastConnectionLocal(const TKlocLive& live, std::int64_t nowTickMs, std::int64_t nowLocalUnix) {
    // A tick behind lastConnection is clamped to 0, so the result is never later than now.
    // Example: tick 125000, lastConnection 5000 gives 120000 ms, which is now minus 120 s.
    const std::int64_t agoMs = std::max<std::int64_t>(0, nowTickMs - live.lastConnection);
    return nowLocalUnix - agoMs / 1000;
}

int parseAddress(const std::string& text) {
    // Only spaces are trimmed; tabs and other whitespace fail the digit check.
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    std::size_t end = text.size();
    while (end > i && text[end - 1] == ' ')
        --end;
    // Empty text or more than three characters gives -1, so "0255" is rejected although its value
    // is in range.
    if (i == end || end - i > 3)
        return -1;
    int value = 0;
    for (std::size_t k = i; k < end; ++k) {
        // Any non-digit, such as a sign or an inner space, rejects the whole text.
        if (std::isdigit(static_cast<unsigned char>(text[k])) == 0)
            return -1;
        value = value * 10 + (text[k] - '0');
    }
    // "0" and values 256..999 pass parsing but are rejected here.
    return value >= 1 && value <= 255 ? value : -1;
}

// The stored quarter seconds are clamped to 4..240, giving 1..60 seconds. 10 shows as 2 (the
// remainder is dropped), and 0 shows as 1.
int accessTimeShown(std::uint8_t stored) { return std::clamp<int>(stored, 4, 240) / 4; }

// 70 s gives 280, which is clamped to 255 and later shown as 60.
std::uint8_t accessTimeStored(int seconds) {
    return static_cast<std::uint8_t>(std::clamp(seconds * 4, 0, 255));
}

// Only the low 7 bits are the value, clamped to 1..120; bit 7 is read separately.
int outputTimeShown(std::uint8_t stored) { return std::clamp(stored & 127, 1, 120); }

bool outputTimeMinutes(std::uint8_t stored) { return (stored & 128) != 0; }

std::uint8_t outputTimeStored(int value, bool minutes) {
    // Example: 5 minutes is stored as 5 + 128 = 133.
    return static_cast<std::uint8_t>(std::clamp(value, 1, 120) + (minutes ? 128 : 0));
}

std::uint8_t clockCorrectionStored(int value) {
    const int v = std::clamp(value, -15, 15);
    // Out-of-range values are clamped first; -3 is stored as 253.
    return static_cast<std::uint8_t>(v < 0 ? 256 + v : v);
}

// Every byte above 127 reads as negative, not only 241..255; 253 gives -3.
int clockCorrectionShown(std::uint8_t stored) { return stored > 127 ? stored - 256 : stored; }

// Bytes pair up into items: 1 and 2 are item 1, 3 and 4 are item 2, and 0 is item 0.
int inputTypeItem(std::uint8_t stored) { return (stored + 1) / 2; }

// A nonzero even byte means normally closed, matching the 2 * item of inputTypeStored.
bool inputNormallyClosed(std::uint8_t stored) { return stored != 0 && stored % 2 == 0; }

std::uint8_t inputTypeStored(int item, bool normallyClosed) {
    // Item 0 or below stores 0 whatever the choice. Item 2 stores 4 when normally closed and 3
    // otherwise.
    if (item <= 0)
        return 0;
    return static_cast<std::uint8_t>(normallyClosed ? 2 * item : 2 * item - 1);
}

} // namespace vorta
