/*
 * Maps a mass job's counts to the progress window's state: a finished job closes it with the bar
 * at total, work left shows the bar, and otherwise nothing changes.
 */
#include "core/app/mass_progress.hpp"

#include <algorithm>

namespace vorta {

MassProgressView massProgressView(int total, int remaining, bool finished) {
    MassProgressView v;
    if (finished) {
        v.close = true;
        v.position = total;
        return v;
    }
    if (remaining > 0) {
        v.showBar = true;
        // For example, total 10 with 3 remaining gives 7; remaining above total gives 0.
        v.position = std::clamp(total - remaining, 0, std::max(total, 0));
    }
    return v;
}

} // namespace vorta
