#pragma once
// The module set of the open configuration: the images in the order they were added or loaded, at most one
// per bus address 1..255, and the same images sorted by address. Every image of the set shares the set's
// model lock (the configuration's, or the set's own for a set on its own). The lists themselves have an
// inner lock, so looking an image up never needs the model lock.
#include <memory>
#include <mutex>
#include <span>
#include <string_view>
#include <vector>

#include "core/controller/kloc.hpp"

namespace vorta {

class TModuleSet {
public:
    explicit TModuleSet(const Clock& clock = systemClock(), std::mutex* modelMutex = nullptr)
        : m_clock(&clock), m_model(modelMutex != nullptr ? modelMutex : &m_ownModel) {}
    TModuleSet(const TModuleSet&) = delete;
    TModuleSet& operator=(const TModuleSet&) = delete;

    /// The model lock every image of the set shares.
    [[nodiscard]] ModelLock lockModel() const { return ModelLock(*m_model); }
    std::mutex& modelMutex() const { return *m_model; }

    /// Adds an image; refused (nullptr, the image is dropped) when its address is not 1..255 or taken.
    TKloc* add(std::unique_ptr<TKloc> image);
    /// Makes and adds a new module (TKloc::createModule); nullptr when the address is invalid or taken.
    TKloc* createModule(int address, std::string_view name, std::string_view description);
    /// Moves an image of the set to a free address 1..255 (keeps the sorted list true); false otherwise.
    bool changeAddress(TKloc* image, int newAddress);
    /// Removes the image of an address from the set and marks it removed; false when there is none. The
    /// image itself stays alive until clear(), so a worker or a job that still holds it never reads freed
    /// memory (the caller holds the model lock).
    bool remove(int address);
    /// Empties the set and frees every image (stop the worker first).
    void clear();

    /// The image of an address, nullptr for an address <= 0 or one that no image has.
    TKloc* moduleByAddress(int address) const;
    int count() const;
    /// Images in load order.
    std::vector<TKloc*> loadOrder() const;
    /// Images sorted by address.
    std::vector<TKloc*> byAddress() const;

    const Clock& clock() const { return *m_clock; }

private:
    const Clock* m_clock;
    mutable std::mutex m_ownModel;
    std::mutex* m_model;
    mutable std::mutex m_mutex;
    std::vector<std::unique_ptr<TKloc>> m_list;
    std::vector<TKloc*> m_sorted;
    std::vector<std::unique_ptr<TKloc>> m_removed;
};

} // namespace vorta
