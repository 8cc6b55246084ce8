#include "sim/lib/faults.hpp"

#include <algorithm>

namespace vorta::sim {

void FaultInjector::set(const Faults& f) {
    std::lock_guard lock(m_mutex);
    m_faults = f;
    m_rng.seed(f.seed);
}

Faults FaultInjector::get() const {
    std::lock_guard lock(m_mutex);
    return m_faults;
}

std::vector<std::vector<std::uint8_t>> FaultInjector::shape(const std::vector<std::uint8_t>& answer) {
    if (answer.empty())
        return {};
    std::lock_guard lock(m_mutex);
    std::uniform_int_distribution<int> pct(0, 99);
    if (pct(m_rng) < m_faults.dropPercent)
        return {};
    std::vector<std::uint8_t> bytes;
    std::uniform_int_distribution<int> noise(0x01, 0x7F);
    for (int i = 0; i < m_faults.noiseBytes; ++i)
        bytes.push_back(static_cast<std::uint8_t>(noise(m_rng)));
    bytes.insert(bytes.end(), answer.begin(), answer.end());
    if (pct(m_rng) < m_faults.corruptPercent)
        bytes.back() = static_cast<std::uint8_t>(bytes.back() ^ 0x5A);
    std::vector<std::vector<std::uint8_t>> pieces;
    if (!m_faults.fragment || bytes.size() < 4) {
        pieces.push_back(std::move(bytes));
        return pieces;
    }
    const int count = std::uniform_int_distribution<int>(2, 4)(m_rng);
    std::vector<std::size_t> cuts;
    std::uniform_int_distribution<std::size_t> at(1, bytes.size() - 1);
    for (int i = 1; i < count; ++i)
        cuts.push_back(at(m_rng));
    std::sort(cuts.begin(), cuts.end());
    cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
    std::size_t from = 0;
    for (const std::size_t c : cuts) {
        pieces.emplace_back(bytes.begin() + static_cast<std::ptrdiff_t>(from),
                            bytes.begin() + static_cast<std::ptrdiff_t>(c));
        from = c;
    }
    pieces.emplace_back(bytes.begin() + static_cast<std::ptrdiff_t>(from), bytes.end());
    return pieces;
}

} // namespace vorta::sim
