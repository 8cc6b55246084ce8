#pragma once
// Text identifiers of the user comparison and the user conflict editor. Keep each identifier unique and
// inside the range given in text.hpp.
#include "core/text/text.hpp"

namespace vorta::txt {

inline constexpr TextId kSyncNewUser = 66650; ///< after the number of a user the module made itself
inline constexpr TextId kSyncEditorTitle = 66651;
inline constexpr TextId kSyncColId = 66652;
inline constexpr TextId kSyncColName = 66653;
inline constexpr TextId kSyncColCard = 66654;
inline constexpr TextId kSyncColCode = 66655;
inline constexpr TextId kSyncColSchedule = 66656;
inline constexpr TextId kSyncColPresent = 66657;
inline constexpr TextId kSyncOk = 66658;
inline constexpr TextId kSyncCancel = 66659;
inline constexpr TextId kSyncPrevious = 66660;
inline constexpr TextId kSyncNext = 66661;
inline constexpr TextId kSyncRemove = 66662;
inline constexpr TextId kSyncAskRemove = 66663;
inline constexpr TextId kSyncAskRemoveProgram = 66664;
inline constexpr TextId kSyncAskUpdateProgram = 66665;
inline constexpr TextId kSyncUserOneKept = 66666;
inline constexpr TextId kSyncNewWord = 66667;
inline constexpr TextId kSyncNoFreeSlot = 66668;
inline constexpr TextId kSyncWrongName = 66669;
inline constexpr TextId kSyncWrongCard = 66670;
inline constexpr TextId kSyncOtherCard = 66671;
inline constexpr TextId kSyncCodeLength = 66672;
inline constexpr TextId kSyncOtherCode = 66673;
inline constexpr TextId kSyncOtherIdentifier = 66674;

} // namespace vorta::txt
