#pragma once
// Text identifiers of the user comparison and the user conflict editor. Keep each identifier unique and
// inside the range given in text.hpp.
#include "core/text/text.hpp"

namespace vorta::txt {} // namespace vorta::txt
