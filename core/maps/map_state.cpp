/*
 * Per-tick evaluation of a map point from a module's live state. evaluatePoint derives the level,
 * redraw flags, icon, blink and sound requests from the alarm-state table and the point's option
 * bytes, carrying the blink bit and flags over from the previous tick's state. decideSound folds
 * the requests of all points into one sound change, and acknowledgePoint and ackChecked use the
 * same entry groups as the point's menu.
 */
#include "core/maps/map_state.hpp"

#include "core/controller/kloc.hpp"

namespace vorta::maps {

namespace {

// Levels of entries 1..21 in order, indexed by entry minus 1.
constexpr std::array<int, kStatusEntries> kLevels{0, 1, 2, 2, 0, 1, 1, 2, 2, 1, 1,
                                                  2, 2, 2, 2, 2, 2, 2, 1, 1, 2};
constexpr std::array<int, 5> kModuleEntries{2, 3, 4, 6, 12};
constexpr std::array<int, 3> kPowerEntries{15, 16, 21};
constexpr std::array<int, 5> kTerminalEntries{9, 13, 14, 17, 18};

// Entries are numbered from 1, so entry 1 is index 0; every call in this file passes 1..21.
int stateOf(const TKlocLive& live, int entry) {
    return live.alarmTable[static_cast<std::size_t>(entry - 1)].state;
}

template <std::size_t N>
void evaluateGroup(const TKlocLive& live, const std::array<int, N>& entries, bool option, int group,
                   PointState& s) {
    for (const int e : entries) {
        // Any non-zero state marks the group active for redraws even with its option off; only
        // state 1, not yet acknowledged, with the option on raises the alarm request.
        const int st = stateOf(live, e);
        if (st != 0)
            s.flags.groupActive[static_cast<std::size_t>(group)] = true;
        if (option && st == 1) {
            s.groupUnacknowledged[static_cast<std::size_t>(group)] = true;
            s.unacknowledged = true;
            s.alarm = true;
        }
    }
}

} // namespace

int entryLevel(int entry) {
    return entry >= 1 && entry <= kStatusEntries ? kLevels[static_cast<std::size_t>(entry - 1)] : 0;
}

PointState evaluatePoint(const TKlocLive& live, const PointRecord& point, const PointState& before,
                         bool compareChanges) {
    PointState s;
    s.previous = before.flags;
    s.blink = before.blink;
    // The level is the highest among active entries, e.g. entries 2 (level 1) and 3 (level 2)
    // active give level 2.
    for (int e = 1; e <= kStatusEntries; ++e)
        if (stateOf(live, e) != 0 && entryLevel(e) > s.level)
            s.level = entryLevel(e);

    const bool doorSignals = point.option(kOptDoorState);
    const int open = stateOf(live, 1), longOpen = stateOf(live, 7), forced = stateOf(live, 8);
    s.flags.doorOpen = open != 0;
    s.flags.longOpen = longOpen != 0;
    s.flags.forced = forced != 0;
    // Door sounds need the door-state option, while the door flags above are set regardless; the
    // gong needs state 1, so an acknowledged open door stays quiet.
    if (doorSignals) {
        if (point.option(kOptGong) && open == 1)
            s.gong = true;
        if (longOpen == 1) {
            s.unacknowledged = true;
            s.gong = s.gong || point.option(kOptLongAsGong);
            s.alarm = s.alarm || point.option(kOptLongAsAlarm);
        }
        for (const int e : {8, 10, 11})
            if (stateOf(live, e) == 1) {
                s.unacknowledged = true;
                s.alarm = true;
            }
    }
    // The terminal flag wins over unblocked or blocked; door points then show image 1, 2 or 3.
    s.flags.doorMode =
        live.terminalFlag != 0 ? 2 : (live.doorUnblocked != 0 || live.doorBlocked != 0 ? 1 : 0);

    evaluateGroup(live, kModuleEntries, point.option(kOptModule), kGroupModule, s);
    evaluateGroup(live, kPowerEntries, point.option(kOptPower), kGroupPower, s);
    evaluateGroup(live, kTerminalEntries, point.option(kOptTerminals), kGroupTerminals, s);

    s.list = static_cast<IconList>(s.level);
    const int kind = point.kind();
    // Kinds other than 2, 5, 6 and door keep image -1, the point's own picture.
    if (kind == 2 || kind == 5 || kind == 6)
        s.image = 0;
    else if (kind == kKindDoor)
        s.image = 1 + s.flags.doorMode;
    s.exclamation = s.level != 0;
    // While blink is false an unacknowledged point with a level shows green image 0, flashing
    // against its level icon; blink flips after this check, so the next tick shows the other
    // phase.
    if (!s.blink && s.level != 0 && s.unacknowledged) {
        s.list = IconList::Green;
        s.image = 0;
    }
    if (s.level != 0)
        s.blink = !s.blink;

    // previous always holds the last tick's flags, so once comparing resumes only the immediately
    // preceding tick counts.
    s.changed = compareChanges && s.flags != s.previous;
    return s;
}

SoundDecision decideSound(bool editMode, bool alarmRequested, bool gongRequested, MapSound current) {
    const bool requested = alarmRequested || gongRequested;
    // In edit mode a request keeps the current sound, but with no request a playing sound still
    // stops below.
    if (editMode && requested)
        return {SoundAction::Keep, current};
    // A sound already playing is kept, not restarted; e.g. alarm requested while Alarm plays gives
    // Keep.
    if (alarmRequested)
        return {current == MapSound::Alarm ? SoundAction::Keep : SoundAction::PlayAlarm, MapSound::Alarm};
    if (gongRequested)
        return {current == MapSound::Gong ? SoundAction::Keep : SoundAction::PlayGong, MapSound::Gong};
    if (current != MapSound::Off)
        return {SoundAction::Stop, MapSound::Off};
    return {SoundAction::Keep, MapSound::Off};
}

std::array<int, 6> ackEntries(PointAck what) {
    switch (what) {
    case PointAck::Module:
        return {2, 3, 4, 6, 12, 0};
    case PointAck::Power:
        return {15, 16, 21, 0, 0, 0};
    case PointAck::Terminals:
        return {9, 13, 14, 17, 18, 0};
    case PointAck::Forced:
        return {8, 0, 0, 0, 0, 0};
    case PointAck::LongOpen:
        return {7, 0, 0, 0, 0, 0};
    case PointAck::Unblocked:
        return {10, 0, 0, 0, 0, 0};
    case PointAck::Blocked:
        return {11, 0, 0, 0, 0, 0};
    }
    return {};
}

void acknowledgePoint(TKloc& module, PointAck what) {
    const auto entries = ackEntries(what);
    module.withLive([&](TKlocLive& live) {
        // Zeros end the list; entries at state 0 stay 0, so only active entries become
        // acknowledged.
        for (const int e : entries)
            if (e != 0 && live.alarmTable[static_cast<std::size_t>(e - 1)].state != 0)
                live.alarmTable[static_cast<std::size_t>(e - 1)].state = 2;
    });
}

bool ackChecked(const TKlocLive& live, const PointState& state, PointAck what) {
    switch (what) {
    case PointAck::Module:
        return !state.groupUnacknowledged[kGroupModule];
    case PointAck::Power:
        return !state.groupUnacknowledged[kGroupPower];
    case PointAck::Terminals:
        return !state.groupUnacknowledged[kGroupTerminals];
    default:
        // Single-entry items are checked only at state 2; an inactive entry shows unchecked.
        return stateOf(live, ackEntries(what)[0]) == 2;
    }
}

} // namespace vorta::maps
