// Every area's identifier header in one translation unit: a name defined by two areas fails to compile here,
// so a window may include any set of them.
#include <gtest/gtest.h>

#include "core/text/ids_app.hpp"
#include "core/text/ids_attendance.hpp"
#include "core/text/ids_controller.hpp"
#include "core/text/ids_events.hpp"
#include "core/text/ids_lang.hpp"
#include "core/text/ids_link.hpp"
#include "core/text/ids_maps.hpp"
#include "core/text/ids_reports.hpp"
#include "core/text/ids_schedules.hpp"
#include "core/text/ids_structure.hpp"
#include "core/text/ids_sync.hpp"
#include "core/text/ids_users.hpp"

using namespace vorta;

TEST(TextNames, SharedTextsHaveOneIdentifier) {
    EXPECT_EQ(tr(txt::kPortOpenError), "Błąd otwarcia portu ");
    EXPECT_EQ(tr(txt::kModulesList), "Lista modułów");
}
