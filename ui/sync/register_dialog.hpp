#pragma once
// The questions of "register all": the warning before the job ("Tak"/"Nie") and the question per module
// ("Tak", "Tak na wszystkie", "Pomiń", "Przerwij"). Tests replace the per-module dialog through
// setRegisterAsker; the warning goes through the message-box seam.
#include <QString>
#include <functional>

#include "core/app/jobs/jobs.hpp"

class QWidget;

namespace vorta::ui {

/// "Rejestracja wszystkich modułów" with the warning that foreign modules lose their data; true on "Tak".
bool confirmRegisterAll(QWidget* parent);

/// The per-module question for a module name.
RegisterDecision askRegisterDecision(QWidget* parent, const QString& moduleName);

using RegisterAsker = std::function<RegisterDecision(QWidget*, const QString&)>;
/// Replaces the per-module dialog (an empty function: the real dialog again).
void setRegisterAsker(RegisterAsker asker);

} // namespace vorta::ui
