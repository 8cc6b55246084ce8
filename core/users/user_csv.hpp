#pragma once
// Users as CSV: the export of every user, and the import in two steps. planUserImport reads the file and
// says what each row would do (add, update field by field, unchanged, or an error naming the file line
// and the reason) without touching the store; applyUserImport carries out a plan that holds no error,
// through the store's own operations, so per-module records and their states follow the usual rules.
// Columns: id, surname, first_name, name, ledger, description, card ("*" before an iButton), code,
// group, modules ("all" or "1 2 5"), schedule, rights ("APK"), limit. An empty cell keeps the value,
// "-" clears it. applyUserImport takes the model lock itself (the store's lock()); planning and export
// read the store under it where another thread may change it (the caller holds it).
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/sys/codepage.hpp"

namespace vorta {

class TUserStore;
struct TRecUsrMod;

/// The cells of one row, parsed and checked; an absent optional keeps the stored value.
struct UserCsvValues {
    std::optional<std::string> surname, firstName, moduleName, ledger, description;
    std::optional<std::string> card; ///< 10 hex digits, "" = none
    bool cardIButton = false;
    std::optional<std::string> code; ///< digits, "" = none
    std::optional<int> group;
    std::optional<std::vector<int>> modules; ///< addresses where the user is present
    std::optional<int> schedule;
    std::optional<std::uint8_t> rights; ///< bits 0x01 A, 0x02 P, 0x10 K
    std::optional<int> limit;           ///< entries limit, 255 = off
    bool leavesGroup = false;           ///< the individual values differ from the group's
};

struct UserCsvChange {
    std::string field;
    std::string before, after;
};

struct UserCsvRow {
    enum class Kind { Add, Update, Unchanged, Error };
    Kind kind = Kind::Error;
    int line = 0; ///< line of the file where the row starts (1 = header)
    int id = 0;   ///< the user (for an add: the identifier it will get)
    std::vector<UserCsvChange> changes;
    std::string reason; ///< for an error
    UserCsvValues values;
};

struct UserCsvPlan {
    std::vector<UserCsvRow> rows;
    int adds = 0, updates = 0, unchanged = 0, errors = 0;
    bool ok() const { return errors == 0; }
};

struct UserCsvOptions {
    CodePage encoding = CodePage::Cp1250;
    bool utf8 = true; ///< false: the file is in `encoding`
    /// Whether a weekly schedule 1..254 exists.
    std::function<bool(int)> weeklyExists;
    /// Ledger numbers are unique (the configuration's "Unikalny nr księgowy"): compared trimmed, in upper
    /// case.
    bool uniqueLedger = false;
};

/// What importing the CSV text would do; the store is not changed.
UserCsvPlan planUserImport(const TUserStore& store, std::string_view fileBytes,
                           const UserCsvOptions& options);
/// Carries out a plan without errors made against the same store, in one step under the model lock (the
/// caller does not hold it); false (nothing changed) otherwise.
bool applyUserImport(TUserStore& store, const UserCsvPlan& plan);
/// Every user as CSV (UTF-8, "," separated, header first, written as core/sys/csv.hpp writes every CSV:
/// cells a spreadsheet would run as formulas guarded); codes only with withCodes and only those the
/// program holds (code state 172).
std::string exportUsersCsv(const TUserStore& store, bool withCodes);
/// One line of the preview: "line 3: add user 7", "line 4: update user 2: surname: A -> B", ...
std::string previewLine(const UserCsvRow& row);

/// The cell texts the export writes for the per-module values of a user ("" when they differ by module).
std::string modulesCell(const TUserStore& store, int id);
std::string rightsText(std::uint8_t rights);
/// The entries limit a module applies (255 = off, as when bit 0 of the limit flags is set).
int effectiveLimit(const TRecUsrMod& r);
/// A card number as typed: 10 hexadecimal digits, "*" before an iButton's. Neither all zeros nor all F
/// (the values of "no card") is a card. hex gets the digits in upper case.
bool parseCardText(std::string_view text, std::string& hex, bool& ibutton);

} // namespace vorta
