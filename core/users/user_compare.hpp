#pragma once
// The users of one module compared with the program's users for that module. matchModuleUsers reads the
// module-side user copies and the store without changing either and says which module users are cases
// and which agree completely with a program user; compareUsers applies the agreements (the program user's
// record for the module becomes synchronised on the module's slot) and keeps the cases for the comparison
// window and the conflict editor. acceptCase decides a case by the chosen criteria; takeModuleUser,
// giveModuleUserId and putUserIntoModule put a decision into effect in the store and in the module-side
// copies (marked, for the write-back). Everything here runs under the model lock and talks to no module.
#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/model/user_store.hpp"

namespace vorta {

class TKloc;

/// User data as compared: one per module user and one per related program user.
struct TRecUserGlowny {
    static constexpr std::uint8_t kCodeShown = 172;
    static constexpr std::uint8_t kCodeBuilt = 202;
    static constexpr std::int32_t kNone = -1;

    /// Module user: the identifier read (bit 15 = the module made the user itself). Program user: its
    /// identifier. kNone: no module user.
    std::int32_t userId = kNone;
    int address = 0;
    std::string cardText; ///< 10 upper-case hex digits, empty = none
    std::uint8_t cardFlags = 0;
    std::string codeText; ///< digits, empty = none
    std::string name;     ///< module name, trimmed (UTF-8)
    std::uint8_t schedule = 0;
    std::uint8_t rights = 0;
    std::uint8_t present = 0;
    int slot = -1;
    std::uint8_t codeState = kCodeBuilt;
    std::uint8_t collision = 0;

    bool isNew() const { return userId >= 0 && (userId & 0x8000) != 0; }
};

/// A program user related to the module's users. The links are the user's identifier and the module's
/// address: the store's records are looked up again whenever they are needed.
struct TReckOneKonflikUser {
    bool matched = false;
    TRecUserGlowny user;
    int userId = 0;
    bool hasModRecord = false;
};

/// One case: a module user that is not in step with the program, or a program user missing in the module.
struct TRekUseKonflikt {
    enum class Kind { Unknown, Differs, Missing, Duplicate };

    int address = 0;
    int classification = 0;
    int removeUser = -1; ///< position in the user list of a program user removed with the module user
    std::vector<std::size_t> candidates; ///< indexes into the comparison's related program users
    bool removed = false;
    bool duplicate = false; ///< the module holds this program user in another slot already
    bool decided = false;   ///< a decision was put into effect (the next comparison rebuilds the list)
    TRecUserGlowny module;  ///< userId kNone for a program user missing in the module
    std::uint16_t idAsRead = 0;
    std::array<std::uint8_t, 8> indexAsRead{};
    std::array<std::uint8_t, 8> codeAsRead{};
    std::uint8_t scheduleAsRead = 0;
    std::uint8_t rightsAsRead = 0;
    std::uint8_t limitAsRead = 0;
    std::string nameAsRead;
    std::uint8_t entriesLimit = 0;

    bool hasModuleUser() const { return module.userId != TRecUserGlowny::kNone; }
    Kind kind() const;
};

/// Result of classifyUser.
struct UserClass {
    int equal = 0;        ///< 1 identifier, 2 code, 4 name, 8 user identifier
    int options = 0;      ///< 1 schedule, 2 rights A/P/K, 4 not present in this module
    bool differs = false; ///< a non-empty field of the program user differs from the module's
};

/// Criteria of automatic acceptance.
enum : int {
    kAcceptPresence = 1,
    kAcceptCard = 2,
    kAcceptCode = 4,
};

/// A complete agreement found by matching: the program user's record for the module takes the slot.
struct UserAgreement {
    int userId = 0;
    int slot = -1;
    /// The record has a change the comparison does not see (limit, must-change-code, R, W): it stays edit.
    bool keepEdit = false;
};

/// The const half of a comparison: related program users, cases (in list order) and agreements.
struct UserMatch {
    int address = 0;
    bool compared = false; ///< false when the module-side user copies do not exist
    std::vector<TReckOneKonflikUser> related;
    std::vector<TRekUseKonflikt> cases;
    std::vector<UserAgreement> agreements;
};

/// compareUsers' result while another comparison runs (never 0: a busy comparison is no agreement).
inline constexpr int kUserCompareBusy = -2;
/// compareUsers' result without module-side user copies.
inline constexpr int kUserCompareNoCopies = -1;

/// The program user's data for a module; absent fields stay empty.
void fillRelatedUser(TReckOneKonflikUser& r, const TRecUsr& user, const TUserStore& store, int address);
/// Classification of module user m against program user r.
UserClass classifyUser(const TRecUserGlowny& m, const TRecUserGlowny& r);
/// Matches the module's users against the store; changes nothing. Call under the model lock.
UserMatch matchModuleUsers(const TUserStore& store, const TKloc& module);
/// Puts the agreements into the store.
void applyUserAgreements(TUserStore& store, const UserMatch& match);

/// The open comparison of one module: its lists live until the next compareUsers.
class TUserComparison {
public:
    /// Compares (matching, then the agreements applied): the number of cases, kUserCompareNoCopies or
    /// kUserCompareBusy.
    int compareUsers(TUserStore& store, TKloc& module);

    std::vector<TRekUseKonflikt>& cases() { return m_match.cases; }
    const std::vector<TRekUseKonflikt>& cases() const { return m_match.cases; }
    std::vector<TReckOneKonflikUser>& related() { return m_match.related; }
    const std::vector<TReckOneKonflikUser>& related() const { return m_match.related; }
    int address() const { return m_match.address; }

    /// Test seam: called between the matching and the agreements of a comparison.
    std::function<void()> afterMatch;

private:
    UserMatch m_match;
    std::atomic<bool> m_running{false};
};

/// What a decision did.
enum class CaseOutcome { Left, Taken, IdGiven, Put, Settled, Failed };

/// The automatic decision of one case with the criteria (kAccept* bits).
CaseOutcome acceptCase(TUserStore& store, TKloc& module, TRekUseKonflikt& c,
                       std::vector<TReckOneKonflikUser>& related, int criteria);
/// acceptCase for every case in list order; the number of cases decided.
int acceptAllCases(TUserStore& store, TKloc& module, TUserComparison& comparison, int criteria);
/// Creates a program user from the module user (slot -1: the module user's slot). False when the user
/// list is full.
bool takeModuleUser(TUserStore& store, TKloc& module, TRekUseKonflikt& c, int slot = -1);
/// Gives a user the module made itself an identifier (-1: its number, or the next free while taken).
/// False when the module user was not made by the module.
bool giveModuleUserId(TUserStore& store, TKloc& module, TRekUseKonflikt& c, int id = -1);
/// Writes the only candidate of a case without module user into the module's first free slot.
bool putUserIntoModule(TUserStore& store, TKloc& module, TRekUseKonflikt& c,
                       const std::vector<TReckOneKonflikUser>& related);
/// The program's side kept for a case whose only candidate has the module user's identifier (or whose
/// module user the module made itself): the program user's record is put over the module user in its
/// slot (marked changed) and its record takes the slot. False for any other case.
bool keepProgramUser(TUserStore& store, TKloc& module, TRekUseKonflikt& c,
                     const std::vector<TReckOneKonflikUser>& related);
/// The lowest usable slot whose index copy is empty and which no program record of the module other
/// than exceptUserId's holds; -1 when none.
int firstFreeModuleSlot(const TKloc& module, const TUserStore& store, int exceptUserId = 0);

} // namespace vorta
