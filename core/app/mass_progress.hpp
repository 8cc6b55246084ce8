#pragma once
// The progress window of the mass commands (set time of all modules, system identifier, comparison of
// all): the worker lowers the remaining count per module and reports the end; the main window's
// one-second timer moves the bar and closes the window.
namespace vorta {

struct MassProgressView {
    bool showBar = false;
    int position = 0;
    bool close = false;
    friend bool operator==(const MassProgressView&, const MassProgressView&) = default;
};

/// What the window shows for a job over `total` modules with `remaining` still to do. A finished job
/// closes the window even when the count did not reach 0 (modules the job skipped are not counted down).
MassProgressView massProgressView(int total, int remaining, bool finished);

} // namespace vorta
