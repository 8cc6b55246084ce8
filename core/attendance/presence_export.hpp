#pragma once
// The presence report's files: CSV, SYLK ("Excel"), the payroll import (".rcp", "Symfonia"), the PDF print
// and JSON. Text files are in CP1250 with CR LF. Each file is written through a temporary file renamed when
// complete: a failure leaves no file.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "core/attendance/presence_report.hpp"
#include "core/reports/pdf_writer.hpp"
#include "core/sys/json.hpp"
#include "core/sys/local_time.hpp"

namespace vorta {

/// The values of a day node (4) or a passage node (9), as the CSV and SYLK exports write them.
std::vector<std::string> presenceDayValues(const PresenceUser& user, const PresenceDay& day);
std::vector<std::string> presencePassageValues(const PresencePassage& passage);

/// One payroll line of a passage of a known direction.
std::string presenceRcpLine(const PresenceUser& user, const PresencePassage& passage);

struct PresenceWrite {
    bool ok = false;
    std::string error;
    int leftOut = 0; ///< rcp: passages without direction, not written
    std::int64_t lines = 0;
};

PresenceWrite writePresenceCsv(const std::vector<PresenceUser>& users, const std::filesystem::path& path);
PresenceWrite writePresenceSylk(const std::vector<PresenceUser>& users, const std::filesystem::path& path);
PresenceWrite writePresenceRcp(const std::vector<PresenceUser>& users, const std::filesystem::path& path);

/// What the print names besides the tree.
struct PresencePrintInfo {
    std::string configBase;              ///< the configuration's base name
    LocalDateTime printed;               ///< now
    bool hasFrom = false, hasTo = false; ///< the dates as entered
    std::int64_t fromDay = 0, toDay = 0; ///< local midnights
    PresenceOptions options;
    std::string ruleName;
    struct Module {
        std::string name;
        int entryMask = 0;
        int exitMask = 0;
    };
    std::vector<Module> modules; ///< the rule's modules in the module list's order
    PdfFontFiles fonts = pdfFontFiles();
};
/// "<folder>/%d_%d_%d_%d_%d_%d_<folder name>.pdf" of now, made free.
std::filesystem::path presencePdfPath(const std::filesystem::path& databaseFolder, const LocalDateTime& now);
PresenceWrite writePresencePdf(const std::vector<PresenceUser>& users, const PresencePrintInfo& info,
                               const std::filesystem::path& path);

/// {"users": [{"number", "name", "days": [{"date", "total", "marked", "passages": [{"time", "direction",
/// "default", "address", "text", "anomaly"}]}]}]}; days newest first, passages oldest first.
Json presenceJson(const std::vector<PresenceUser>& users);

} // namespace vorta
