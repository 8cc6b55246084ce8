#pragma once
// setBusyCursor(1) shows the wait cursor over the whole program, setBusyCursor(0) restores the normal one.
// Repeated calls do not stack: one 0 always ends the busy state.
namespace vorta::ui {

void setBusyCursor(int busy);
bool busyCursorShown();

} // namespace vorta::ui
