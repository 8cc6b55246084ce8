#include "core/app/module_search.hpp"

#include <algorithm>

#include "core/controller/options_page.hpp"
#include "core/link/chn.hpp"
#include "core/text/ids_structure.hpp"
#include "core/text/text.hpp"

namespace vorta {

std::vector<int> newModuleAddresses(std::array<std::uint8_t, 255>& table,
                                    const std::vector<int>& configured) {
    for (const int a : configured)
        if (a >= 1 && a <= 255)
            table[static_cast<std::size_t>(a - 1)] = 0;
    std::vector<int> out;
    for (int a = 1; a <= 255; ++a)
        if (table[static_cast<std::size_t>(a - 1)] != 0)
            out.push_back(a);
    return out;
}

std::string foundCountText(int found) { return tr(txt::kSearchFoundCount) + " " + std::to_string(found); }

void readFoundSystemId(TChn& chn, FoundModule& module) {
    // The search's identity requests are resent at short intervals, so a late answer to one of them can
    // take the place of the first reading's answer: a reading is tried again before it counts as failed.
    const auto read = [&](int record, std::array<std::uint8_t, 8>& out) {
        for (int attempt = 0; attempt < 3; ++attempt)
            if (chn.rdCell(module.address, 0, record, out, 100, 700) == SND_OK)
                return true;
        return false;
    };
    std::array<std::uint8_t, 8> a{}, b{};
    if (!read(kRecSystemIdA, a) || !read(kRecSystemIdB, b))
        return;
    std::array<std::uint8_t, 10> id{};
    std::copy(a.begin(), a.end(), id.begin());
    id[8] = b[0];
    id[9] = b[1];
    module.systemId = id;
}

FoundKind foundKind(const FoundModule& module, const std::optional<std::array<std::uint8_t, 10>>& own) {
    if (!module.systemId)
        return FoundKind::Unread;
    const auto& id = *module.systemId;
    // The registration rule of the polling: the first nine bytes all FF are the factory settings.
    if (std::all_of(id.begin(), id.begin() + 9, [](std::uint8_t b) { return b == 0xFF; }))
        return FoundKind::Factory;
    return own && id == *own ? FoundKind::Ours : FoundKind::Registered;
}

ScanSummary summarizeScan(const BusScan& scan, const std::optional<std::array<std::uint8_t, 10>>& own,
                          const std::vector<int>& configured, int from, int to) {
    ScanSummary s;
    s.found = static_cast<int>(scan.modules.size());
    for (const FoundModule& m : scan.modules) {
        switch (foundKind(m, own)) {
        case FoundKind::Factory:
            ++s.factory;
            break;
        case FoundKind::Ours:
            ++s.ours;
            break;
        case FoundKind::Registered:
            ++s.registered;
            break;
        case FoundKind::Unread:
            ++s.unread;
            break;
        }
    }
    // Only the addresses the search reached: a stopped search says nothing of the rest.
    const int last = std::min(to, scan.lastAddress);
    for (const int a : configured)
        if (a >= from && a <= last && a >= 1 && a <= 255 && scan.table[static_cast<std::size_t>(a - 1)] == 0)
            s.silent.push_back(a);
    std::sort(s.silent.begin(), s.silent.end());
    return s;
}

std::string scanSummaryText(const ScanSummary& s, bool withConfiguration) {
    const int silent = static_cast<int>(s.silent.size()) + s.unread;
    return withConfiguration ? trf(txt::kSearchSummary, {s.found, s.factory, s.ours, s.registered, silent})
                             : trf(txt::kSearchSummaryNoSystem, {s.found, s.factory, s.registered, silent});
}

} // namespace vorta
