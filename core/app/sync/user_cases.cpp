/*
 * Builds the text and picture shown for one user disagreement in the comparison window, folds the
 * remembered auto-accept criteria into kAccept* bits, and decides on and queues the write-back of
 * a module's user copies. Each function reads only its arguments. userWriteBackWanted tells
 * whether anything is left to send to the module. queueUserWriteBack puts the module's copy job on
 * the worker queue only while the port is open.
 */
#include "core/app/sync/user_cases.hpp"

#include "core/controller/kloc.hpp"
#include "core/text/ids_sync.hpp"
#include "core/text/ids_users.hpp"
#include "core/worker/kolejka.hpp"

namespace vorta {

std::string userCaseLine(const TRekUseKonflikt& c, const std::vector<TReckOneKonflikUser>& related) {
    // Without a module user, the line shows the identifier of the first related program user. An
    // empty candidate list or an index past the related list falls back to 0 instead of reading
    // out of range.
    if (!c.hasModuleUser()) {
        const int id =
            c.candidates.empty() || c.candidates[0] >= related.size() ? 0 : related[c.candidates[0]].userId;
        return trf(txt::kUsrDefaultModuleName, {id});
    }
    // A user the module made itself shows only the low 12 bits of its number, so 0x1003 shows as
    // 3, followed by the new-user marker.
    if (c.module.isNew())
        return trf(txt::kUsrDefaultModuleName, {c.module.userId & 0x0FFF}) + " " + tr(txt::kSyncNewUser);
    return trf(txt::kUsrDefaultModuleName, {c.module.userId});
}

UserCasePicture userCasePicture(const TRekUseKonflikt& c) {
    return c.hasModuleUser() && c.module.isNew() ? UserCasePicture::NewIdentifier : UserCasePicture::Exclaim;
}

int acceptCriteriaBits(const AutoAcceptCriteria& criteria) {
    return (criteria.presence ? kAcceptPresence : 0) | (criteria.card ? kAcceptCard : 0) |
           (criteria.code ? kAcceptCode : 0);
}

bool userWriteBackWanted(const TKloc& module) {
    // Queued user pairs alone require the write-back, even when every copy cell is clean.
    if (!module.userPairs().empty())
        return true;
    for (ModuleCopy which : {ModuleCopy::UserIndex, ModuleCopy::UserCode, ModuleCopy::UserDescription}) {
        const CellImage* copy = module.moduleCopy(which);
        // A copy the module lacks is skipped rather than counted as changed.
        if (copy == nullptr)
            continue;
        for (int c = 0; c < copy->cellCount(); ++c)
            if (!copy->isClean(c))
                return true;
    }
    return false;
}

bool queueUserWriteBack(TKloc& module, TKolejka& queue, bool portOpen) {
    // A closed port and a refusal by the queue both give false, so the result alone does not tell
    // them apart.
    if (!portOpen)
        return false;
    return queue.add(module.address(), &module, 0, kTransferCopies, kJobWriteCompared);
}

} // namespace vorta
