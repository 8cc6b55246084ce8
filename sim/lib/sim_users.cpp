// The simulated module's users: one model in the user areas of its memory. A user index u (0..1023) has
// the slot s = (u div 32) x 33 + u mod 32 (the last record of every page stays unused); its index record is
// record s of pages 21.., its code record record s of pages 53.., its three description records start at
// record (u div 10) x 33 + (u mod 10) x 3 of pages 85... The 38-byte record of rdUser/wrUser maps onto
// them field by field, so a page erase (cmd16) removes the users of that page like a module would.
#include <cstring>

#include "sim/lib/sim_bus.hpp"

namespace vorta::sim {

namespace {
constexpr int kIndexFirstPage = 21;
constexpr int kCodeFirstPage = 53;
constexpr int kDescriptionFirstPage = 85;
constexpr int kSlotBitmapPage = 253;
constexpr int kUsers = 1024;

int slotOf(int index) { return (index / 32) * 33 + index % 32; }
int descriptionOf(int index) { return (index / 10) * 33 + (index % 10) * 3; }
} // namespace

const std::uint8_t* SimModule::recordAt(int p, int r) const {
    return m_memory.data() + static_cast<std::size_t>(p) * kPageSize + static_cast<std::size_t>(r) * 8;
}

bool SimModule::userPresent(int index) const {
    if (index < 0 || index >= kUsers)
        return false;
    const int s = slotOf(index);
    const std::uint8_t* ix = recordAt(kIndexFirstPage + s / 33, s % 33);
    const int id = ix[0] << 8 | ix[1];
    return id != 0 && id != 0xFFFF;
}

std::array<std::uint8_t, 38> SimModule::user(int index) const {
    std::array<std::uint8_t, 38> a{};
    a.fill(0xFF);
    if (!userPresent(index))
        return a;
    const int s = slotOf(index);
    const int d = descriptionOf(index);
    const std::uint8_t* ix = recordAt(kIndexFirstPage + s / 33, s % 33);
    const std::uint8_t* code = recordAt(kCodeFirstPage + s / 33, s % 33);
    const std::uint8_t* d0 = recordAt(kDescriptionFirstPage + d / 33, d % 33);
    const std::uint8_t* d1 = recordAt(kDescriptionFirstPage + (d + 1) / 33, (d + 1) % 33);
    const std::uint8_t* d2 = recordAt(kDescriptionFirstPage + (d + 2) / 33, (d + 2) % 33);
    std::memcpy(a.data(), ix + 2, 5); // identifier bytes
    a[5] = d0[0];                     // weekly schedule
    a[6] = ix[0];                     // user identifier, big-endian
    a[7] = ix[1];
    std::memcpy(a.data() + 8, code + 2, 6); // code
    std::memcpy(a.data() + 14, d0 + 1, 7);  // rights, entries limit, reserved
    std::memcpy(a.data() + 21, d1, 8);      // name
    std::memcpy(a.data() + 29, d2, 8);
    a[37] = ix[7]; // identifier flags
    return a;
}

int SimModule::userCount() const {
    int n = 0;
    for (int i = 0; i < kUsers; ++i)
        n += userPresent(i) ? 1 : 0;
    return n;
}

void SimModule::updateSlotBitmap(int index, bool used) {
    // Two 1024-bit maps (records 0..15 and 16..31 of page 253), kept equal; a clear bit marks a used slot.
    for (int map = 0; map < 2; ++map) {
        std::uint8_t& b = record(kSlotBitmapPage, map * 16 + index / 64)[(index / 8) % 8];
        const int mask = 1 << (index % 8);
        b = static_cast<std::uint8_t>(used ? (b & ~mask) : (b | mask));
    }
}

void SimModule::setUser(int index, const std::array<std::uint8_t, 38>& rec) {
    if (index < 0 || index >= kUsers)
        return;
    const int id = rec[6] * 256 + rec[7];
    const bool present = id != 0 && id != 0xFFFF;
    std::array<std::uint8_t, 38> a{};
    a.fill(0xFF);
    if (present)
        a = rec;
    const int s = slotOf(index);
    const int d = descriptionOf(index);
    std::uint8_t* ix = record(kIndexFirstPage + s / 33, s % 33);
    std::uint8_t* code = record(kCodeFirstPage + s / 33, s % 33);
    std::uint8_t* d0 = record(kDescriptionFirstPage + d / 33, d % 33);
    std::uint8_t* d1 = record(kDescriptionFirstPage + (d + 1) / 33, (d + 1) % 33);
    std::uint8_t* d2 = record(kDescriptionFirstPage + (d + 2) / 33, (d + 2) % 33);
    ix[0] = a[6];
    ix[1] = a[7];
    std::memcpy(ix + 2, a.data(), 5);
    ix[7] = a[37];
    code[0] = 0xFF;
    code[1] = 0xFF;
    std::memcpy(code + 2, a.data() + 8, 6);
    d0[0] = a[5];
    std::memcpy(d0 + 1, a.data() + 14, 7);
    std::memcpy(d1, a.data() + 21, 8);
    std::memcpy(d2, a.data() + 29, 8);
    updateSlotBitmap(index, present);
}

void SimModule::keypadUser(int index, const std::array<std::uint8_t, 38>& rec) {
    if (index < 0 || index >= kUsers)
        return;
    setUser(index, rec);
    updateSlotBitmap(index, true); // reported as changed, also when removed
    changeCategory(1);
}

} // namespace vorta::sim
