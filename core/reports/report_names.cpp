/*
 * Builds report and export file names and picks free ones by probing the file system. nameTaken()
 * checks the name itself and then scans its folder for numbered parts. freeReportPath() and
 * proposedExportPath() try numbered variants until nameTaken() reports one free. Nothing is
 * reserved by the check.
 */
#include "core/reports/report_names.hpp"

#include <cctype>
#include <system_error>

#include "core/sys/format.hpp"

namespace vorta {

namespace fs = std::filesystem;

fs::path partPath(const fs::path& path, int part) {
    fs::path p = path;
    p.replace_filename(path.stem().string() + "_p_" + std::to_string(part) + path.extension().string());
    return p;
}

bool nameTaken(const fs::path& path) {
    std::error_code ec;
    // symlink_status counts a dangling link as present. Any result other than not_found, an error
    // included, counts as taken.
    if (fs::symlink_status(path, ec).type() != fs::file_type::not_found)
        return true;
    const std::string prefix = path.stem().string() + "_p_";
    const std::string ext = path.extension().string();
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    // A folder that cannot be read ends the scan, and the name counts as free.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // Example for "r.pdf": "r_p_2.pdf" matches. "r_p_.pdf" fails the length test (at least one
        // character must sit between prefix and extension), and "r_p_x.pdf" fails the digit test.
        if (name.size() <= prefix.size() + ext.size() || name.compare(0, prefix.size(), prefix) != 0 ||
            name.compare(name.size() - ext.size(), ext.size(), ext) != 0)
            continue;
        const std::string digits = name.substr(prefix.size(), name.size() - prefix.size() - ext.size());
        bool number = true;
        for (char c : digits)
            number = number && std::isdigit(static_cast<unsigned char>(c)) != 0;
        if (number)
            return true;
    }
    return false;
}

fs::path freeReportPath(const fs::path& path) {
    if (!nameTaken(path))
        return path;
    // No upper bound: stops at the first free number.
    for (int n = 1;; ++n) {
        fs::path p = path;
        p.replace_filename(path.stem().string() + "_" + std::to_string(n) + path.extension().string());
        if (!nameTaken(p))
            return p;
    }
}

fs::path stampedReportPath(const fs::path& folder, const LocalDateTime& at, std::string_view name,
                           std::string_view extension) {
    return freeReportPath(folder / (stampText(at) + "_" + std::string(name) + "." + std::string(extension)));
}

fs::path proposedExportPath(const fs::path& folder, std::string_view pattern, std::string_view extension) {
    for (int n = 0;; ++n) {
        // n = 0 formats the pattern with an empty string, giving the plain name first.
        const fs::path p = folder / (formatText(pattern, {n == 0 ? std::string() : std::to_string(n)}) +
                                     std::string(extension));
        if (!nameTaken(p))
            return p;
    }
}

} // namespace vorta
