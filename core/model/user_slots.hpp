#pragma once
// The slot allocator of one bulk run (many users made, imported or put into a group at once): each
// module's map of held slots is read from the store once, at the first slot asked of that module, and every
// slot handed out is marked in it, so a run of n users costs one scan per module instead of one per user.
// The map stays true only while the run holds the model lock and every slot set in the run comes from the
// allocator (no record is removed and no slot is set by other means meanwhile): make one per run, never
// keep it.
#include <bitset>
#include <memory>
#include <vector>

namespace vorta {

class TUserStore;

class UserSlotAllocator {
public:
    explicit UserSlotAllocator(const TUserStore& store);
    ~UserSlotAllocator();
    UserSlotAllocator(const UserSlotAllocator&) = delete;
    UserSlotAllocator& operator=(const UserSlotAllocator&) = delete;

    /// The lowest free usable slot of a module (never 33k + 32), now counted as held;
    /// TUserStore::kNoSlot when none is left or the address is out of range.
    int take(int address);

private:
    struct Module;
    const TUserStore& m_store;
    std::vector<std::unique_ptr<Module>> m_modules; ///< by address; empty until first asked
};

} // namespace vorta
