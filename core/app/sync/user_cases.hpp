#pragma once
// The users panel of the comparison window without the window: the line of a case, the criteria as the
// user comparison takes them, and the write-back of the module's user copies once cases were decided.
#include <cstdint>
#include <string>
#include <vector>

#include "core/app/sync/sync_lists.hpp"
#include "core/users/user_compare.hpp"

namespace vorta {

class TKolejka;

/// "Użytk.    00003 (Nowy)": the module user's number (low 12 bits and "(Nowy)" for a user the module
/// made itself), or the program user's identifier when the module lacks the user.
std::string userCaseLine(const TRekUseKonflikt& c, const std::vector<TReckOneKonflikUser>& related);
/// The picture in front of a case's line: a new identifier for a user the module made itself (it gets a
/// program identifier once taken), an exclamation mark for every other disagreement.
enum class UserCasePicture : std::uint8_t { NewIdentifier, Exclaim };
UserCasePicture userCasePicture(const TRekUseKonflikt& c);
/// The kAccept* bits of the remembered criteria.
int acceptCriteriaBits(const AutoAcceptCriteria& criteria);
/// Whether decisions must go to the module: a user copy changed (a cell not clean) or a user pair queued
/// (a pair alone changes no copy, yet only the write-back sends it).
bool userWriteBackWanted(const TKloc& module);
/// Queues the write-back of the module's copies (job 13, kind 8); false when the port is closed or the
/// queue refused it.
bool queueUserWriteBack(TKloc& module, TKolejka& queue, bool portOpen);

} // namespace vorta
