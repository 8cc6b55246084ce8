/*
 * Describes one module's user cases as JSON and as lines for a person, parses the --accept words
 * and settles one module. settleModuleUsers reads the module, compares its users under the
 * configuration lock and lets acceptCase decide each case. A case left over can then be handled by
 * keepProgramUser or takeModuleCode. Each case's JSON is recorded with a decision word, and the
 * write job runs after the lock is released. The words produced by kindName, outcomeName and the
 * settle overrides are translated again by caseWordText, so their spellings must match that table.
 */
#include "cli/commands/user_cases.hpp"

#include "core/app/sync/conflict_editor.hpp"
#include "core/app/sync/user_cases.hpp"

#include <sstream>

#include "core/controller/kloc.hpp"
#include "core/text/ids_tool.hpp"
#include "core/worker/kolejka.hpp"

namespace vorta::cli {

namespace {

// Kind::Duplicate leaves the switch and reaches the final return, so every enumerator gets a word.
const char* kindName(TRekUseKonflikt::Kind k) {
    switch (k) {
    case TRekUseKonflikt::Kind::Unknown:
        return "unknown";
    case TRekUseKonflikt::Kind::Differs:
        return "differs";
    case TRekUseKonflikt::Kind::Missing:
        return "missing";
    case TRekUseKonflikt::Kind::Duplicate:
        break;
    }
    return "duplicate";
}

// Left reaches the return after the switch.
const char* outcomeName(CaseOutcome o) {
    switch (o) {
    case CaseOutcome::Taken:
        return "taken into the program";
    case CaseOutcome::IdGiven:
        return "identifier given";
    case CaseOutcome::Put:
        return "written into the module";
    case CaseOutcome::Settled:
        return "settled";
    case CaseOutcome::Failed:
        return "failed";
    case CaseOutcome::Left:
        break;
    }
    return "left to the operator";
}

// An empty code stays empty, so a missing code remains visible; a non-empty hidden code becomes
// "****".
Json sideJson(const TRecUserGlowny& g, bool codeShown) {
    return {{"identifier", g.userId},
            {"card", g.cardText},
            {"code", g.codeText.empty() ? std::string()
                     : codeShown        ? g.codeText
                                        : std::string("****")},
            {"name", g.name},
            {"schedule", g.schedule},
            {"rights", g.rights},
            {"present", g.present != 0}};
}

Json caseJson(const TUserStore& store, const TRekUseKonflikt& c,
              const std::vector<TReckOneKonflikUser>& related) {
    // Only the first candidate is described; "candidates" carries how many there are. Each index
    // in candidates must be valid in related.
    const TReckOneKonflikUser* r = c.candidates.empty() ? nullptr : &related[c.candidates.front()];
    Json j = Json::object();
    // -1 marks a missing module user; userCaseLines then omits the slot.
    j["slot"] = c.hasModuleUser() ? c.module.slot : -1;
    // The identifier is taken from the module user, otherwise from the first candidate, otherwise
    // -1.
    j["identifier"] = c.hasModuleUser() ? c.module.userId : (r != nullptr ? r->userId : -1);
    j["kind"] = kindName(c.kind());
    Json fields = Json::array();
    // kEqual fields are listed when their bit is clear in equal, and kOptions fields when their
    // bit is set. With equal 13 and options 2 the result is ["code", "rights"].
    if (r != nullptr && c.hasModuleUser()) {
        const UserClass k = classifyUser(c.module, r->user);
        static const std::pair<int, const char*> kEqual[] = {
            {1, "card"}, {2, "code"}, {4, "name"}, {8, "identifier"}};
        for (const auto& [bit, name] : kEqual)
            if ((k.equal & bit) == 0)
                fields.push_back(name);
        static const std::pair<int, const char*> kOptions[] = {
            {1, "schedule"}, {2, "rights"}, {4, "presence"}};
        for (const auto& [bit, name] : kOptions)
            if ((k.options & bit) != 0)
                fields.push_back(name);
    }
    j["fields"] = std::move(fields);
    // The module side follows the module user's own code state. The program side follows the
    // store's record for that identifier and stays masked when the store has none.
    j["module"] = c.hasModuleUser() ? sideJson(c.module, c.module.codeState == TRecUserGlowny::kCodeShown)
                                    : Json(nullptr);
    if (r != nullptr) {
        const TRecUsr* u = store.userById(r->userId);
        j["program"] = sideJson(r->user, u != nullptr && u->codeState() == TRecUsr::kCodeShown);
    } else {
        j["program"] = nullptr;
    }
    j["candidates"] = c.candidates.size();
    return j;
}

} // namespace

Json userCasesJson(const TUserStore& store, const std::vector<TRekUseKonflikt>& cases,
                   const std::vector<TReckOneKonflikUser>& related) {
    Json a = Json::array();
    for (const auto& c : cases)
        a.push_back(caseJson(store, c, related));
    return a;
}

namespace {

/// The text of a machine word of the case JSON (kind, field, decision); the word itself when unknown.
std::string caseWordText(const std::string& word) {
    static const std::pair<const char*, TextId> kWords[] = {
        {"unknown", txt::kToolCaseUnknown},
        {"differs", txt::kToolCaseDiffers},
        {"missing", txt::kToolCaseMissing},
        {"duplicate", txt::kToolCaseDuplicate},
        {"card", txt::kToolFieldCard},
        {"code", txt::kToolFieldCode},
        {"name", txt::kToolFieldName},
        {"identifier", txt::kToolFieldIdentifier},
        {"schedule", txt::kToolFieldSchedule},
        {"rights", txt::kToolFieldRights},
        {"presence", txt::kToolFieldPresence},
        {"taken into the program", txt::kToolDecisionTaken},
        {"identifier given", txt::kToolDecisionIdGiven},
        {"written into the module", txt::kToolDecisionPut},
        {"settled", txt::kToolDecisionSettled},
        {"failed", txt::kToolDecisionFailed},
        {"left to the operator", txt::kToolDecisionLeft},
        {"program's data written", txt::kToolDecisionProgramKept},
        {"module's code taken", txt::kToolDecisionModuleCode},
    };
    // This is a linear search; a word missing from the table is returned untranslated.
    for (const auto& [w, id] : kWords)
        if (word == w)
            return tr(id);
    return word;
}

} // namespace

std::vector<std::string> userCaseLines(const Json& cases) {
    std::vector<std::string> out;
    for (const auto& c : cases) {
        // Bit 0x8000 selects the new-user sentence with the low 12 bits, e.g. 0x8003 shows as new
        // user 3.
        const int id = c["identifier"].get<int>();
        std::string line =
            (id & 0x8000) != 0 ? trf(txt::kToolCaseNewUser, {id & 0x0FFF}) : trf(txt::kToolCaseUser, {id});
        if (c["slot"].get<int>() >= 0)
            line += " " + trf(txt::kToolCaseSlot, {c["slot"].get<int>()});
        line += ": " + caseWordText(c["kind"].get<std::string>());
        if (!c["fields"].empty()) {
            std::string fields;
            for (const auto& f : c["fields"])
                fields += (fields.empty() ? "" : ", ") + caseWordText(f.get<std::string>());
            line += " (" + fields + ")";
        }
        // Only settle adds "decision", so read listings end without an arrow.
        if (c.contains("decision"))
            line += " -> " + caseWordText(c["decision"].get<std::string>());
        out.push_back(std::move(line));
    }
    return out;
}

// Words are case-sensitive and untrimmed: "card, code" returns -1 because of " code", as does
// "card,,code". An empty text returns 0.
int parseAcceptCriteria(const std::string& text) {
    int criteria = 0;
    std::istringstream in(text);
    std::string word;
    while (std::getline(in, word, ',')) {
        if (word == "presence")
            criteria |= kAcceptPresence;
        else if (word == "card")
            criteria |= kAcceptCard;
        else if (word == "code")
            criteria |= kAcceptCode;
        else
            return -1;
    }
    return criteria;
}

namespace {

/// The module's code taken for the program user with the module user's identifier.
bool takeModuleCode(TUserStore& store, TKloc& module, TUserComparison& cmp, std::size_t i, int criteria) {
    TRekUseKonflikt& c = cmp.cases()[i];
    // Without an existing module user there is no identifier to match against a program user.
    if (!c.hasModuleUser() || c.module.isNew())
        return false;
    ConflictEditor editor(store, module, cmp);
    if (!editor.show(i))
        return false;
    // Only the candidate with the module user's identifier gets the module's code. If ok does not
    // report Decided, cancel discards the edit; if no candidate matches, the function returns
    // false.
    for (std::size_t r = 0; r < c.candidates.size(); ++r) {
        if (editor.programUser(r).userId != c.module.userId)
            continue;
        editor.programUser(r).codeText = c.module.codeText;
        if (editor.ok(criteria) == ConflictEditor::Outcome::Decided)
            return true;
        editor.cancel();
        return false;
    }
    return false;
}

} // namespace

SettleReport settleModuleUsers(Configuration& config, TransferJobs& jobs, TKloc& module, int criteria,
                               KeepSide keep) {
    SettleReport rep;
    rep.address = module.address();
    // A failed read returns with writeOk still true and written false, so readOk alone marks that
    // failure.
    rep.readOk = jobs.readForComparison(module);
    if (!rep.readOk)
        return rep;
    bool marked = false;
    {
        // The lock covers the comparison and every decision; the write job runs after this block
        // closes.
        const auto lock = config.lock();
        TUserComparison cmp;
        // A negative result returns the report with nothing decided or left.
        if (cmp.compareUsers(config.store, module) < 0)
            return rep;
        for (std::size_t i = 0; i < cmp.cases().size(); ++i) {
            TRekUseKonflikt& c = cmp.cases()[i];
            // The JSON is built before acceptCase runs, so it describes the case as it was before
            // being decided.
            Json j = caseJson(config.store, c, cmp.related());
            const CaseOutcome o = acceptCase(config.store, module, c, cmp.related(), criteria);
            j["decision"] = outcomeName(o);
            // Both keep actions act only on cases acceptCase left, and they replace the decision
            // word only when they report success.
            if (o == CaseOutcome::Left && keep == KeepSide::Program &&
                keepProgramUser(config.store, module, c, cmp.related()))
                j["decision"] = "program's data written";
            if (o == CaseOutcome::Left && keep == KeepSide::Module &&
                takeModuleCode(config.store, module, cmp, i, criteria))
                j["decision"] = "module's code taken";
            (c.decided ? rep.decided : rep.left).push_back(std::move(j));
        }
        // This is asked once after all cases, so a single write covers every changed copy.
        marked = userWriteBackWanted(module);
    }
    if (marked) {
        QueueItem write;
        write.type = kJobWriteCompared;
        write.kind = kTransferCopies;
        write.key = module.address();
        write.module = &module;
        // This is set before the job runs, so a failed write reports written with writeOk false.
        rep.written = true;
        rep.writeOk = jobs.writeJob(write);
    }
    return rep;
}

} // namespace vorta::cli
