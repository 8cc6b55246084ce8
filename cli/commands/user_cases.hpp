#pragma once
// The user cases of the modules as "vorta read" and "vorta users settle" list them, and the settling of
// one module: comparison, automatic acceptance by the chosen criteria and the write-back of the module's
// copies.
#include <string>
#include <vector>

#include "core/app/jobs/jobs.hpp"
#include "core/sys/json.hpp"
#include "core/users/user_compare.hpp"

namespace vorta::cli {

/// The cases of one module, listed: JSON objects {slot, identifier, kind, fields, module, program}.
/// Codes show as "****" unless the program user's code may be shown. Call under the model lock.
Json userCasesJson(const TUserStore& store, const std::vector<TRekUseKonflikt>& cases,
                   const std::vector<TReckOneKonflikUser>& related);
/// One text line per case for a person ("użytkownik 3 (nowy) w slocie 4: nieznany programowi").
std::vector<std::string> userCaseLines(const Json& cases);
/// The criteria of "--accept presence,card,code"; -1 for an unknown word.
int parseAcceptCriteria(const std::string& text);

struct SettleReport {
    int address = 0;
    bool readOk = false;
    bool writeOk = true;
    bool written = false;
    Json decided = Json::array();
    Json left = Json::array();
};
/// Which side a case left over by the criteria keeps ("--keep program" / "--keep module").
enum class KeepSide { None, Program, Module };
/// Reads the module for comparison, accepts its cases by the criteria and writes the decided ones back
/// (job 13, kind 8) when any copy changed. For a case left over whose module user is the program user
/// (same identifier): KeepSide::Program gives the module the program's data; KeepSide::Module gives the
/// program user the module's code (its other modules then get it too; name, ledger and photo stay).
SettleReport settleModuleUsers(Configuration& config, TransferJobs& jobs, TKloc& module, int criteria,
                               KeepSide keep);

} // namespace vorta::cli
