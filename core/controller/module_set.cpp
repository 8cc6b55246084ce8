/*
 * Keeps the controller images of one module set. m_list owns them in the order they were added,
 * m_sorted holds the same pointers ordered by address for binary search, and m_removed keeps
 * removed images alive, so pointers handed out earlier stay valid until clear. m_mutex guards only
 * these containers; each added image is tied to the shared model mutex instead.
 */
#include "core/controller/module_set.hpp"

#include <algorithm>

namespace vorta {

TKloc* TModuleSet::add(std::unique_ptr<TKloc> image) {
    if (!image)
        return nullptr;
    // The address is range-checked before m_mutex is taken. A duplicate shows up at the
    // lower_bound position and is rejected, and the rejected image is destroyed along with its
    // unique_ptr.
    const int a = image->address();
    if (a < kMinAddress || a > kMaxAddress)
        return nullptr;
    std::lock_guard lock(m_mutex);
    auto it = std::lower_bound(m_sorted.begin(), m_sorted.end(), a,
                               [](const TKloc* k, int addr) { return k->address() < addr; });
    if (it != m_sorted.end() && (*it)->address() == a)
        return nullptr;
    TKloc* raw = image.get();
    // Inserting at the lower_bound position keeps m_sorted ordered without a full sort.
    raw->attachModelMutex(*m_model);
    m_sorted.insert(it, raw);
    m_list.push_back(std::move(image));
    return raw;
}

TKloc* TModuleSet::createModule(int address, std::string_view name, std::string_view description) {
    // A null result comes either from the image's own createModule or from add rejecting the
    // address, for example one already in use.
    auto k = std::make_unique<TKloc>(*m_clock);
    if (!k->createModule(address, name, description))
        return nullptr;
    return add(std::move(k));
}

bool TModuleSet::changeAddress(TKloc* image, int newAddress) {
    if (image == nullptr || newAddress < kMinAddress || newAddress > kMaxAddress)
        return false;
    std::lock_guard lock(m_mutex);
    auto self = std::find(m_sorted.begin(), m_sorted.end(), image);
    if (self == m_sorted.end())
        return false;
    for (const TKloc* k : m_sorted)
        if (k != image && k->address() == newAddress)
            return false;
    // Only one entry moved, but the full sort restores the ordering that the binary searches in
    // add and moduleByAddress depend on.
    image->record().setAddress(newAddress);
    std::sort(m_sorted.begin(), m_sorted.end(),
              [](const TKloc* a, const TKloc* b) { return a->address() < b->address(); });
    return true;
}

bool TModuleSet::remove(int address) {
    std::lock_guard lock(m_mutex);
    auto it =
        std::find_if(m_list.begin(), m_list.end(), [&](const auto& k) { return k->address() == address; });
    if (it == m_list.end())
        return false;
    m_sorted.erase(std::find(m_sorted.begin(), m_sorted.end(), it->get()));
    (*it)->markRemoved();
    m_removed.push_back(std::move(*it));
    m_list.erase(it);
    return true;
}

void TModuleSet::clear() {
    std::lock_guard lock(m_mutex);
    m_sorted.clear();
    m_list.clear();
    m_removed.clear();
}

// Addresses of zero or below return before the lock; addresses above kMaxAddress simply find
// nothing.
TKloc* TModuleSet::moduleByAddress(int address) const {
    if (address <= 0)
        return nullptr;
    std::lock_guard lock(m_mutex);
    auto it = std::lower_bound(m_sorted.begin(), m_sorted.end(), address,
                               [](const TKloc* k, int addr) { return k->address() < addr; });
    return it != m_sorted.end() && (*it)->address() == address ? *it : nullptr;
}

int TModuleSet::count() const {
    std::lock_guard lock(m_mutex);
    return static_cast<int>(m_list.size());
}

std::vector<TKloc*> TModuleSet::loadOrder() const {
    std::lock_guard lock(m_mutex);
    std::vector<TKloc*> v;
    v.reserve(m_list.size());
    for (const auto& k : m_list)
        v.push_back(k.get());
    return v;
}

std::vector<TKloc*> TModuleSet::byAddress() const {
    std::lock_guard lock(m_mutex);
    return m_sorted;
}

} // namespace vorta
