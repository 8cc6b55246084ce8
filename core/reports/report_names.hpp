#pragma once
// The names of the files reports and exports write. A name counts as taken when the file or any of its
// parts ("<stem>_p_<n><ext>") exists, so a split export never mixes its parts with an earlier one's; a
// taken name gets "_1", "_2", ... before the extension (and so before "_p_").
#include <filesystem>
#include <string>
#include <string_view>

#include "core/sys/local_time.hpp"

namespace vorta {

/// "<stem>_p_<part><ext>": part n of a split file.
std::filesystem::path partPath(const std::filesystem::path& path, int part);
/// Whether the file or a part of it exists.
bool nameTaken(const std::filesystem::path& path);
/// path when free, else "<stem>_1<ext>", "<stem>_2<ext>", ...
std::filesystem::path freeReportPath(const std::filesystem::path& path);
/// "<folder>/%d_%d_%d_%d_%d_%d_<name>.<extension>" of the time (year, month, day, hour, minute, second;
/// no zero padding), made free.
std::filesystem::path stampedReportPath(const std::filesystem::path& folder, const LocalDateTime& at,
                                        std::string_view name, std::string_view extension);
/// The manual export's proposal: the first free "<pattern formatted with "", 1, 2, ...><extension>" in the
/// folder (the pattern "dane%s." gives dane.csv, dane1.csv, ...).
std::filesystem::path proposedExportPath(const std::filesystem::path& folder, std::string_view pattern,
                                         std::string_view extension);

} // namespace vorta
