/*
 * Parses fault settings and applies them to outgoing answers. setFault checks one name/value pair
 * and writes it into a Faults value. FaultInjector keeps the active Faults and an mt19937
 * generator under one mutex, and reseeds the generator on every set. shape turns one answer into
 * the byte pieces to send, drawing every random choice from that generator, so the same seed and
 * the same answers give the same pieces.
 */
#include "sim/lib/faults.hpp"

#include <algorithm>

#include "core/text/ids_tool.hpp"
#include "core/text/text.hpp"

namespace vorta::sim {

namespace {
// A plain decimal number (digits only, no sign, no spaces) within lo..hi.
bool decimal(const std::string& text, std::uint64_t lo, std::uint64_t hi, std::uint64_t& v) {
    // At most ten digits keeps v below 10^10, so the uint64 cannot overflow, and 4294967295 still
    // fits.
    if (text.empty() || text.size() > 10)
        return false;
    v = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return false;
        v = v * 10 + static_cast<std::uint64_t>(c - '0');
    }
    return v >= lo && v <= hi;
}
} // namespace

bool setFault(Faults& f, const std::string& name, const std::string& value, std::string& error) {
    struct Range {
        const char* name;
        vorta::TextId what;
        std::uint64_t hi;
    };
    static constexpr Range kRanges[] = {
        {"drop", txt::kSimPercentage, 100},     {"corrupt", txt::kSimPercentage, 100},
        {"noise", txt::kSimByteCount, 64},      {"delay", txt::kSimMilliseconds, 60000},
        {"seed", txt::kSimNumber, 4294967295u},
    };
    // "fragment" takes only on or off, so it is handled apart from the numeric table.
    if (name == "fragment") {
        if (value != "on" && value != "off") {
            error = trf(txt::kSimFragmentWords, {value});
            return false;
        }
        f.fragment = value == "on";
        return true;
    }
    // Each numeric fault has the range 0..hi. On failure f is not touched.
    for (const Range& r : kRanges) {
        if (name != r.name)
            continue;
        std::uint64_t v = 0;
        if (!decimal(value, 0, r.hi, v)) {
            error = trf(txt::kSimFaultRange, {name, tr(r.what), std::to_string(r.hi), value});
            return false;
        }
        if (name == "drop")
            f.dropPercent = static_cast<int>(v);
        else if (name == "corrupt")
            f.corruptPercent = static_cast<int>(v);
        else if (name == "noise")
            f.noiseBytes = static_cast<int>(v);
        else if (name == "delay")
            f.delayMs = static_cast<int>(v);
        else
            f.seed = static_cast<std::uint32_t>(v);
        return true;
    }
    error = trf(txt::kSimNoFault, {name});
    return false;
}

void FaultInjector::set(const Faults& f) {
    std::lock_guard lock(m_mutex);
    m_faults = f;
    // Reseeding on every set restarts the random sequence, even when only another value changed.
    m_rng.seed(f.seed);
}

Faults FaultInjector::get() const {
    std::lock_guard lock(m_mutex);
    return m_faults;
}

std::vector<std::vector<std::uint8_t>> FaultInjector::shape(const std::vector<std::uint8_t>& answer) {
    // An empty answer returns before any draw, so it does not advance the generator.
    if (answer.empty())
        return {};
    std::lock_guard lock(m_mutex);
    std::uniform_int_distribution<int> pct(0, 99);
    // A draw in 0..99 compared with the percentage: 30 drops 30 of every 100 draws on average, 100
    // drops every answer and 0 drops none.
    if (pct(m_rng) < m_faults.dropPercent)
        return {};
    std::vector<std::uint8_t> bytes;
    std::uniform_int_distribution<int> noise(0x01, 0x7F);
    for (int i = 0; i < m_faults.noiseBytes; ++i)
        bytes.push_back(static_cast<std::uint8_t>(noise(m_rng)));
    bytes.insert(bytes.end(), answer.begin(), answer.end());
    // Corruption flips bits of the final byte only; any noise bytes stay in front unchanged.
    if (pct(m_rng) < m_faults.corruptPercent)
        bytes.back() = static_cast<std::uint8_t>(bytes.back() ^ 0x5A);
    std::vector<std::vector<std::uint8_t>> pieces;
    // Fragmenting is off, or a buffer under 4 bytes is sent as one piece.
    if (!m_faults.fragment || bytes.size() < 4) {
        pieces.push_back(std::move(bytes));
        return pieces;
    }
    // count-1 cut points are drawn in 1..size-1, sorted, and duplicates removed, so no piece is
    // empty. A duplicate makes fewer pieces: size 10 with cuts {4,4} becomes {4}, giving pieces
    // 0..4 and 4..10.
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
