#include "core/app/module_search.hpp"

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

} // namespace vorta
