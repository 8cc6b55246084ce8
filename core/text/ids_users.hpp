/*
 * Holds the text identifiers of the users subsystem as TextId constants between 64800 and 64891.
 * They fall into blocks: general user texts from 64800, CSV import messages from 64820,
 * command-line messages from 64850, per-line import results from 64860, and module sync,
 * bulk-create and record-state texts from 64870. Declaration order does not follow the numbers,
 * because a few identifiers were placed in free numbers of earlier blocks. Numbers between the
 * blocks, such as 64807–64819, are unused.
 */
#pragma once
// Text identifiers of the users subsystem. Keep each identifier unique and inside the range given in
// text.hpp.
#include "core/text/text.hpp"

namespace vorta::txt {
// kUsrAdministrator, kUsrDefaultModuleName and kUsrNewGroupName are in kStored in
// language_check.cpp, so checkCatalog also requires their translations to fit Windows-1250,
// whatever the catalog's own code page.
inline constexpr TextId kUsrAdministrator = 64800;
inline constexpr TextId kUsrDefaultModuleName = 64801;
inline constexpr TextId kUsrLimitReached = 64802;
inline constexpr TextId kUsrNewGroupName = 64803;
inline constexpr TextId kUsrAlreadyExists = 64804;
inline constexpr TextId kUsrSaveData = 64805;
inline constexpr TextId kUsrWarning = 64806;
// The CSV import block starts at 64820 and ends with the two ledger identifiers declared further
// down at 64847 and 64848.
inline constexpr TextId kUsrCsvNoHeader = 64820;
inline constexpr TextId kUsrCsvUnknownColumn = 64821;
inline constexpr TextId kUsrCsvDuplicateColumn = 64822;
inline constexpr TextId kUsrCsvTooManyCells = 64823;
inline constexpr TextId kUsrCsvNotUtf8 = 64824;
inline constexpr TextId kUsrCsvCodePage = 64825;
inline constexpr TextId kUsrCsvTooLong = 64826;
inline constexpr TextId kUsrCsvBadId = 64827;
inline constexpr TextId kUsrCsvIdRepeated = 64828;
inline constexpr TextId kUsrCsvCodeLength = 64829;
inline constexpr TextId kUsrCsvCardFormat = 64830;
inline constexpr TextId kUsrCsvCardHeld = 64831;
inline constexpr TextId kUsrCsvCardEarlier = 64832;
inline constexpr TextId kUsrCsvCodeHeld = 64833;
inline constexpr TextId kUsrCsvCodeEarlier = 64834;
inline constexpr TextId kUsrCsvNameHeld = 64835;
inline constexpr TextId kUsrCsvNameEarlier = 64836;
inline constexpr TextId kUsrCsvUnknownModule = 64837;
inline constexpr TextId kUsrCsvUnknownGroup = 64838;
inline constexpr TextId kUsrCsvUnknownSchedule = 64839;
inline constexpr TextId kUsrCsvBadRights = 64840;
inline constexpr TextId kUsrCsvBadLimit = 64841;
inline constexpr TextId kUsrCsvAdminFixed = 64842;
inline constexpr TextId kUsrCsvListFull = 64843;
inline constexpr TextId kUsrCsvEmptyName = 64844;
inline constexpr TextId kUsrCsvUnclosedQuote = 64845;
inline constexpr TextId kUsrCsvAdminGroup = 64846;
inline constexpr TextId kUsrCliRemoved = 64850;
inline constexpr TextId kUsrCliWithdrawn = 64851;
inline constexpr TextId kUsrCliAdminKept = 64852;
inline constexpr TextId kUsrCliNoUser = 64853;
inline constexpr TextId kUsrCliAdded = 64854;
inline constexpr TextId kUsrCliImportRefused = 64855;
inline constexpr TextId kUsrCliImported = 64856;
inline constexpr TextId kUsrCliDryRun = 64857;
// The per-line results of an import take 64860–64863; kUsrCliIdTaken, declared next, takes 64858,
// the free number after the command-line block, so a new identifier must be checked against every
// line, not just the last.
inline constexpr TextId kUsrCsvLineAdd = 64860;
inline constexpr TextId kUsrCsvLineUpdate = 64861;
inline constexpr TextId kUsrCsvLineUnchanged = 64862;
inline constexpr TextId kUsrCsvLineError = 64863;
inline constexpr TextId kUsrCliIdTaken = 64858;
// 64847 and 64848 follow kUsrCsvAdminGroup (64846) in the CSV block, although they are declared
// here.
inline constexpr TextId kUsrCsvLedgerHeld = 64847;
inline constexpr TextId kUsrCsvLedgerEarlier = 64848;
// Import of users from modules, the bulk creator, record state names.
inline constexpr TextId kUsrSyncTitle = 64870;
inline constexpr TextId kUsrSyncStart = 64871;
inline constexpr TextId kUsrSyncSummary = 64872;
inline constexpr TextId kUsrSyncSkipped = 64873;
inline constexpr TextId kUsrSyncReadError = 64874;
inline constexpr TextId kUsrSyncRenumberError = 64875;
inline constexpr TextId kUsrSyncEraseError = 64876;
inline constexpr TextId kUsrSyncCancelled = 64877;
inline constexpr TextId kUsrSyncEnd = 64878;
inline constexpr TextId kUsrSyncWriteQueued = 64879;
inline constexpr TextId kUsrSyncRenumbered = 64880;
inline constexpr TextId kUsrCreateStopped = 64881;
inline constexpr TextId kUsrCreateDefaults = 64882;
// The record state names take 64883–64888, between the bulk-create texts and the command-line sync
// texts.
inline constexpr TextId kUsrStateSynced = 64883;
inline constexpr TextId kUsrStateToAdd = 64884;
inline constexpr TextId kUsrStateEdit = 64885;
inline constexpr TextId kUsrStateToRemove = 64886;
inline constexpr TextId kUsrStateWithdrawn = 64887;
inline constexpr TextId kUsrStateOther = 64888;
inline constexpr TextId kUsrCliSyncSaved = 64889;
inline constexpr TextId kUsrCliSyncNoModule = 64890;
inline constexpr TextId kUsrCliSyncWriting = 64891;
} // namespace vorta::txt
