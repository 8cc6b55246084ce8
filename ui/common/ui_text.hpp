#pragma once
// Texts for the windows: a string-table text or a model string as a QString.
#include <QString>
#include <string>

#include "core/text/text.hpp"

namespace vorta::ui {

inline QString tx(TextId id) { return QString::fromStdString(tr(id)); }
inline QString q(const std::string& s) { return QString::fromStdString(s); }
/// A control's text as the model's UTF-8 string.
inline std::string utf8(const QString& s) { return s.toStdString(); }

} // namespace vorta::ui
