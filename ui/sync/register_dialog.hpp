#pragma once
// The question register all asks per module: "Tak", "Tak na wszystkie", "Pomiń", "Przerwij" (also Escape).
#include <QString>

#include "core/app/jobs/jobs.hpp"

class QWidget;

namespace vorta::ui {

/// The per-module question for a module name.
RegisterDecision askRegisterDecision(QWidget* parent, const QString& moduleName);

} // namespace vorta::ui
