#pragma once
// Positions in a controller's circular event memory. Events occupy pages 256..1023, 33 record slots of 8
// bytes per page of which slots 0..31 hold events (slot 32 is never used). A buffer index is
// (page - 256) x 33 + slot, so valid indices are 0..25342 and never end on slot 32. The controller counts
// its events modulo 24,576 (768 pages x 32) without the unused slots.
#include <cstdint>

namespace vorta {

inline constexpr int kEventFirstPage = 256;
inline constexpr int kEventPageCount = 768;
inline constexpr int kEventSlotsPerPage = 33;
inline constexpr int kLastEventIndex = 25342;
inline constexpr int kEventCounterModulus = 24576;

struct EventPosition {
    int page = -1;
    int slot = -1;
};

/// page = i div 33 + 256, slot = i mod 33; a page of 1024 or more becomes page 256, slot 0; a negative
/// index gives page and slot -1.
constexpr EventPosition splitIndex(int i) {
    if (i < 0)
        return {};
    EventPosition p{i / kEventSlotsPerPage + kEventFirstPage, i % kEventSlotsPerPage};
    if (p.page >= kEventFirstPage + kEventPageCount)
        return {kEventFirstPage, 0};
    return p;
}

/// The index after i: slot 32 is skipped and the index after 25342 is 0.
constexpr int stepIndex(int i) {
    int n = i + 1;
    if (n % kEventSlotsPerPage == kEventSlotsPerPage - 1)
        ++n;
    return n > kLastEventIndex ? 0 : n;
}

/// The index before i (25342 before 0, slot 32 skipped); -1 for a negative i.
constexpr int previousIndex(int i) {
    if (i < 0)
        return -1;
    int p = i - 1;
    if (p < 0)
        p = kLastEventIndex;
    if (p % kEventSlotsPerPage == kEventSlotsPerPage - 1)
        --p;
    return p;
}

/// The buffer index of event count N (N + N div 32).
constexpr int countToIndex(int n) { return n + n / 32; }
/// The event count of a buffer index (the inverse of countToIndex).
constexpr int indexToCount(int i) { return i - i / kEventSlotsPerPage; }

/// Events still to read between the next index and the controller's write index, counted modulo
/// 24,576; 0 while either is unknown.
constexpr int eventsToRead(int nextIndex, int writeIndex) {
    if (nextIndex < 0 || writeIndex < 0 || nextIndex > kLastEventIndex || writeIndex > kLastEventIndex)
        return 0;
    const int d = indexToCount(writeIndex) - indexToCount(nextIndex);
    return ((d % kEventCounterModulus) + kEventCounterModulus) % kEventCounterModulus;
}

} // namespace vorta
