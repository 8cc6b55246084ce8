/*
 * Builds each module's held-slot bitmap on first use from the store's record index, then scans
 * upward from a cursor that only moves forward.
 */
#include "core/model/user_slots.hpp"

#include "core/model/user_store.hpp"

namespace vorta {

struct UserSlotAllocator::Module {
    std::bitset<TUserStore::kSlots> used;
    int next = 0; ///< every slot below is held: slots are only taken during a run, never given back
};

UserSlotAllocator::UserSlotAllocator(const TUserStore& store) : m_store(store), m_modules(256) {}

UserSlotAllocator::~UserSlotAllocator() = default;

int UserSlotAllocator::take(int address) {
    if (address < 0 || address > 255)
        return TUserStore::kNoSlot;
    auto& m = m_modules[static_cast<std::size_t>(address)];
    if (!m) {
        m = std::make_unique<Module>();
        const auto& recs = m_store.userMods();
        for (auto i : m_store.moduleRecords(address)) {
            const int s = recs[i].slot();
            if (s >= 0 && s < TUserStore::kSlots)
                m->used.set(static_cast<std::size_t>(s));
        }
    }
    // Starting at next is enough because slots are never freed during a run; slots 32, 65, 98 and
    // so on are skipped.
    for (int s = m->next; s < TUserStore::kSlots; ++s) {
        if (s % 33 == 32 || m->used.test(static_cast<std::size_t>(s)))
            continue;
        m->used.set(static_cast<std::size_t>(s));
        m->next = s + 1;
        return s;
    }
    // Once the module is full, later calls for it fail at once.
    m->next = TUserStore::kSlots;
    return TUserStore::kNoSlot;
}

} // namespace vorta
