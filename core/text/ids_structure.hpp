/*
 * Numbers the texts of the module structure: the read, write and register jobs, the comparison of
 * program and module data, and the progress, search and structure windows. It also numbers the
 * module list actions with their questions and module states, and the comparison windows. The
 * groups are not written in numeric order, and several interleave: the module list actions hold
 * 64500 to 64549 although they come after the window group that ends at 64700. The
 * comparison-window identifiers fill gaps among the progress, acceptance and search numbers. A new
 * identifier therefore has to be checked against the whole file, not only against its own group.
 */
#pragma once
// Text identifiers of the structure subsystem. Keep each identifier unique and inside the range given in
// text.hpp.
#include "core/text/text.hpp"

namespace vorta::txt {
// Job titles and lines.
inline constexpr TextId kJobReadOptions = 64600;
inline constexpr TextId kJobReadSchedules = 64601;
inline constexpr TextId kJobReadUsers = 64602;
inline constexpr TextId kJobReadAll = 64603;
inline constexpr TextId kJobReadStart = 64604;
inline constexpr TextId kJobReadEnd = 64605;
inline constexpr TextId kJobWriteOptions = 64606;
inline constexpr TextId kJobWriteSchedules = 64607;
inline constexpr TextId kJobWriteUsers = 64608;
inline constexpr TextId kJobWriteAll = 64609;
inline constexpr TextId kJobSynchronise = 64610;
inline constexpr TextId kJobWriteStart = 64611;
inline constexpr TextId kJobWriteEnd = 64612;
inline constexpr TextId kJobSchedulesWord = 64613;
inline constexpr TextId kJobRegisterAll = 64614;
inline constexpr TextId kJobRegisterStart = 64615;
inline constexpr TextId kJobRegisterEnd = 64616;
inline constexpr TextId kJobNotRegistered = 64617;
inline constexpr TextId kJobNoLink = 64618;
inline constexpr TextId kJobWriteError = 64619;
inline constexpr TextId kJobNothingToWrite = 64620;
inline constexpr TextId kJobInterrupted = 64621;
// Comparison categories and rows.
inline constexpr TextId kCatOutputs = 64630;
inline constexpr TextId kCatInputs = 64631;
inline constexpr TextId kCatDoor = 64632;
inline constexpr TextId kCatOptions = 64633;
inline constexpr TextId kCatLcd = 64634;
inline constexpr TextId kCatKeypad = 64635;
inline constexpr TextId kCatDst = 64636;
inline constexpr TextId kCatTransmission = 64637;
inline constexpr TextId kRowDaily = 64638;
inline constexpr TextId kRowWeekly = 64639;
inline constexpr TextId kRowException = 64640;
inline constexpr TextId kCompareTitle = 64641;
inline constexpr TextId kLackOfSync = 64643;
inline constexpr TextId kNoEventsUntilSync = 64644;
inline constexpr TextId kUserConflictRow = 64645;
// Job progress window.
inline constexpr TextId kProgressAbort = 64650;
inline constexpr TextId kProgressTracking = 64651;
inline constexpr TextId kProgressColModule = 64652;
inline constexpr TextId kProgressColState = 64653;
inline constexpr TextId kProgressOk = 64654;
// Automatic acceptance.
inline constexpr TextId kAutoAccept = 64660;
inline constexpr TextId kAutoPresence = 64661;
inline constexpr TextId kAutoCard = 64662;
inline constexpr TextId kAutoCode = 64663;
inline constexpr TextId kNoneChosen = 64664;
// Module search window.
inline constexpr TextId kSearchTitle = 64670;
inline constexpr TextId kSearchFoundCount = 64671;
inline constexpr TextId kSearchAbort = 64672;
inline constexpr TextId kSearchCancel = 64673;
// Structure window.
inline constexpr TextId kStructTitle = 64680;
inline constexpr TextId kStructColNo = 64681;
inline constexpr TextId kStructColAddress = 64682;
inline constexpr TextId kStructColName = 64683;
inline constexpr TextId kStructHintNoLink = 64684;
inline constexpr TextId kStructHintNotRegistered = 64685;
inline constexpr TextId kStructHintDifferentData = 64686;
inline constexpr TextId kStructHintPcOptions = 64687;
inline constexpr TextId kStructModuleTime = 64688;
inline constexpr TextId kStructInvalidAddress = 64689;
inline constexpr TextId kStructAddressTaken = 64690;
inline constexpr TextId kStructAskRemove = 64691;
inline constexpr TextId kStructAskRead = 64692;
inline constexpr TextId kStructPortError = 64693;
inline constexpr TextId kStructAskAddress = 64694;
inline constexpr TextId kStructHintPcSchedules = 64695;
inline constexpr TextId kStructHintPcUsers = 64696;
inline constexpr TextId kStructHintModuleOptions = 64697;
inline constexpr TextId kStructHintModuleUsers = 64698;
inline constexpr TextId kStructHintLastConnection = 64699;
inline constexpr TextId kStructAskWrite = 64700;
// Module list actions.
inline constexpr TextId kActAdd = 64500;
inline constexpr TextId kActAddHint = 64501;
inline constexpr TextId kActRemove = 64502;
inline constexpr TextId kActReadHint = 64503;
inline constexpr TextId kActWriteHint = 64504;
inline constexpr TextId kActCopy = 64505;
inline constexpr TextId kActRegister = 64506;
inline constexpr TextId kActRegisterAll = 64507;
inline constexpr TextId kActSearchHint = 64508;
inline constexpr TextId kActSetClock = 64509;
inline constexpr TextId kActSetClockHint = 64510;
inline constexpr TextId kActUnblock = 64511;
inline constexpr TextId kActControl = 64512;
inline constexpr TextId kActDefaults = 64513;
inline constexpr TextId kActDefaultsHint = 64514;
inline constexpr TextId kActEventsHint = 64515;
inline constexpr TextId kActModuleStateHint = 64516;
inline constexpr TextId kActComparison = 64517;
inline constexpr TextId kCopyFrom = 64518;
inline constexpr TextId kCopyAskExisting = 64519;
inline constexpr TextId kRegAskFactory = 64520;
inline constexpr TextId kRegAskForeign = 64521;
inline constexpr TextId kRegAskSerialDiffers = 64522;
inline constexpr TextId kRegAskNotRegistered = 64523;
inline constexpr TextId kAskDefaults = 64524;
inline constexpr TextId kRegAllWarning = 64525;
inline constexpr TextId kRegAllAsk = 64526;
inline constexpr TextId kDoorAskOff = 64527;
inline constexpr TextId kDoorAskOn = 64528;
inline constexpr TextId kFirmwareDiffers = 64529;
inline constexpr TextId kLoadingModules = 64530;
inline constexpr TextId kVoltage = 64531;
inline constexpr TextId kCardReader = 64532;
inline constexpr TextId kLastWriteDone = 64533;
inline constexpr TextId kLastReadDone = 64534;
// The module states run from 64535 to 64549 in one unbroken row. The AC failure state below does
// not continue this row.
inline constexpr TextId kStDoorOpen = 64535;
inline constexpr TextId kStBuf50 = 64536;
inline constexpr TextId kStBuf90 = 64537;
inline constexpr TextId kStClockFailure = 64538;
inline constexpr TextId kStService = 64539;
inline constexpr TextId kStDoorOpenLong = 64540;
inline constexpr TextId kStForcedEntry = 64541;
inline constexpr TextId kStScan = 64542;
inline constexpr TextId kStDoorUnblocked = 64543;
inline constexpr TextId kStDoorBlocked = 64544;
inline constexpr TextId kStModuleTamper = 64545;
inline constexpr TextId kStNoTerminal = 64546;
inline constexpr TextId kStLowBattery = 64547;
inline constexpr TextId kStNoBattery = 64548;
inline constexpr TextId kStTerminalTamper = 64549;
// This state is 64622, outside the 64535 to 64549 run of the other states, and sits directly after
// the last job text, 64621.
inline constexpr TextId kStAcFailure = 64622;
// Comparison windows.
inline constexpr TextId kCmpOptionsPanel = 64646;
inline constexpr TextId kCmpSchedulesPanel = 64647;
inline constexpr TextId kCmpUsersPanel = 64648;
inline constexpr TextId kCmpColProgram = 64649;
inline constexpr TextId kCmpColDiff = 64655;
inline constexpr TextId kCmpColModule = 64656;
inline constexpr TextId kCmpDetails = 64657;
inline constexpr TextId kCmpToProgram = 64658;
inline constexpr TextId kCmpToModule = 64659;
inline constexpr TextId kCmpAllToProgram = 64665;
inline constexpr TextId kCmpAllToModule = 64666;
inline constexpr TextId kNonSyncRefresh = 64667;
inline constexpr TextId kNonSyncCompare = 64668;
inline constexpr TextId kNonSyncColAddress = 64669;
inline constexpr TextId kRegisterModuleAsk = 64675;
inline constexpr TextId kRegisterYes = 64676;
inline constexpr TextId kRegisterYesToAll = 64677;
inline constexpr TextId kRegisterSkip = 64678;
inline constexpr TextId kRegisterNo = 64679;
// kRegisterSkipped is 64702. The number 64701, just after kStructAskWrite's 64700, takes no
// identifier in this file.
inline constexpr TextId kRegisterSkipped = 64702;
} // namespace vorta::txt
