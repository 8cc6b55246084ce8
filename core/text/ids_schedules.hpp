/*
 * Gives the schedule texts numeric identifiers in blocks by topic: daily schedules from 65650,
 * weekly from 65660, shown values from 65672, exceptions from 65680, weekdays from 65700, the
 * access explainer from 65720 and comparison rows from 65760. The schedules window, the exceptions
 * calendar and its details follow, from 65780 up to 65858. Most blocks start on a multiple of ten
 * and leave unnumbered room before the next block. The single new-number label stands far above
 * them at 65990.
 */
#pragma once
// Text identifiers of the schedules subsystem. Keep each identifier unique and inside the range given in
// text.hpp.
#include "core/text/text.hpp"

namespace vorta::txt {
// Daily schedules.
inline constexpr TextId kSchDailyLimit = 65650;
inline constexpr TextId kSchExists = 65651;
inline constexpr TextId kSchDailyDefaultName = 65652;
inline constexpr TextId kSchDeleteDaily = 65653;
inline constexpr TextId kSchFrameNotAdded = 65654;
inline constexpr TextId kSchFrameCounters = 65655;
inline constexpr TextId kSchDailyMissing = 65656;
inline constexpr TextId kSchFrameMissing = 65657;
inline constexpr TextId kSchInvalidTime = 65658;
inline constexpr TextId kSchDailyUsedBy = 65659;
// Weekly schedules.
inline constexpr TextId kSchWeeklyLimit = 65660;
inline constexpr TextId kSchWeeklyDefaultName = 65661;
inline constexpr TextId kSchWeeklyUsedByUsers = 65662;
inline constexpr TextId kSchWeeklyUsedByDoor = 65663;
inline constexpr TextId kSchDeleteWeekly = 65664;
inline constexpr TextId kSchAttention = 65665;
inline constexpr TextId kSchWeeklyCounters = 65666;
inline constexpr TextId kSchWeeklyMissing = 65667;
inline constexpr TextId kSchWeeklyForDoor = 65668;
inline constexpr TextId kSchUserMissing = 65669;
inline constexpr TextId kSchGroupMissing = 65670;
inline constexpr TextId kSchModuleMissing = 65671;
// Values as shown.
inline constexpr TextId kSchAccess = 65672;
inline constexpr TextId kSchNoAccess = 65673;
inline constexpr TextId kSchNoChange = 65674;
inline constexpr TextId kSchDoorOpenAllDay = 65675;
inline constexpr TextId kSchDoorClosedAllDay = 65676;
// Exceptions.
inline constexpr TextId kSchExceptionDefaultName = 65680;
inline constexpr TextId kSchNotContinuous = 65681;
inline constexpr TextId kSchEnterExceptionName = 65682;
inline constexpr TextId kSchEnterCorrectDate = 65683;
inline constexpr TextId kSchExcDailyDefaultName = 65684;
inline constexpr TextId kSchDeleteExcDaily = 65685;
inline constexpr TextId kSchExceptionLimit = 65686;
inline constexpr TextId kSchExcScheduleLimit = 65687;
inline constexpr TextId kSchExcFrameLimit = 65688;
inline constexpr TextId kSchEndBeforeStart = 65689;
inline constexpr TextId kSchExceptionMissing = 65690;
inline constexpr TextId kSchExcScheduleMissing = 65691;
inline constexpr TextId kSchExcFrameAfterEnd = 65692;
inline constexpr TextId kSchNoMarkedDays = 65693;
// Weekday abbreviations Monday..Sunday.
inline constexpr TextId kSchDayMon = 65700;
inline constexpr TextId kSchDaySun = 65706;
// The access explainer.
inline constexpr TextId kExpModuleMissing = 65720;
inline constexpr TextId kExpUserMissing = 65721;
inline constexpr TextId kExpNoRecord = 65722;
inline constexpr TextId kExpNotPresent = 65723;
inline constexpr TextId kExpPresent = 65724;
inline constexpr TextId kExpNotYetWritten = 65725;
inline constexpr TextId kExpChangeNotWritten = 65726;
inline constexpr TextId kExpRemovalPending = 65727;
inline constexpr TextId kExpGroup = 65728;
inline constexpr TextId kExpLimitZero = 65729;
inline constexpr TextId kExpLimitOff = 65730;
inline constexpr TextId kExpLimitN = 65731;
inline constexpr TextId kExpWeeklyAccess = 65732;
inline constexpr TextId kExpWeeklyNoAccess = 65733;
inline constexpr TextId kExpWeeklyN = 65734;
inline constexpr TextId kExpWeeklyMissing = 65735;
inline constexpr TextId kExpException = 65736;
inline constexpr TextId kExpExceptionNoChange = 65737;
inline constexpr TextId kExpDayValue = 65738;
inline constexpr TextId kExpInFrame = 65739;
inline constexpr TextId kExpNoFrame = 65740;
inline constexpr TextId kExpDoorBlockedTime = 65741;
inline constexpr TextId kExpDoorBlockedSchedule = 65742;
inline constexpr TextId kExpDoorUnblockedTime = 65743;
inline constexpr TextId kExpDoorUnblockedSchedule = 65744;
inline constexpr TextId kExpGranted = 65745;
inline constexpr TextId kExpDenied = 65746;
inline constexpr TextId kExpCardMissing = 65747;
inline constexpr TextId kExpExcDaily = 65748;
// Comparison rows.
inline constexpr TextId kSchRowExcFrames = 65760;
inline constexpr TextId kSchRowMissing = 65761;
// The schedules window.
inline constexpr TextId kHarCaption = 65780;
inline constexpr TextId kHarWeeklyPart = 65781;
inline constexpr TextId kHarNr = 65782;
inline constexpr TextId kHarScheduleName = 65783;
inline constexpr TextId kHarAddWeekly = 65784;
inline constexpr TextId kHarRemoveWeekly = 65785;
inline constexpr TextId kHarWeeklyNumberHint = 65786;
inline constexpr TextId kHarExceptions = 65787;
inline constexpr TextId kHarExceptionDetails = 65788;
inline constexpr TextId kHarRead = 65789;
inline constexpr TextId kHarWrite = 65790;
inline constexpr TextId kHarAskRead = 65791;
inline constexpr TextId kHarAskWrite = 65792;
inline constexpr TextId kHarLp = 65793;
inline constexpr TextId kHarTimeSlots = 65794;
inline constexpr TextId kHarFrom = 65795;
inline constexpr TextId kHarTo = 65796;
inline constexpr TextId kHarAddDaily = 65797;
inline constexpr TextId kHarRemoveDaily = 65798;
inline constexpr TextId kHarAddFrame = 65799;
inline constexpr TextId kHarRemoveFrame = 65800;
inline constexpr TextId kHarDailyNumberHint = 65801;
inline constexpr TextId kHarFrameListHint = 65802;
inline constexpr TextId kHarDailyPart = 65803;
inline constexpr TextId kHarDailySchedule = 65804;
inline constexpr TextId kHarJobRunning = 65805;
// The exceptions calendar.
inline constexpr TextId kWyjCaption = 65820;
inline constexpr TextId kWyjPriority = 65821;
inline constexpr TextId kWyjAdd = 65822;
inline constexpr TextId kWyjRemove = 65823;
inline constexpr TextId kWyjDetails = 65824;
inline constexpr TextId kWyjName = 65825;
inline constexpr TextId kWyjDay = 65826;
inline constexpr TextId kWyjEveryYear = 65827;
inline constexpr TextId kWyjOneDay = 65828;
inline constexpr TextId kWyjApply = 65829;
inline constexpr TextId kWyjRemoveMarking = 65830;
inline constexpr TextId kWyjCreate = 65831;
// By the trailing note the twelve months are consecutive, so month m, counted from 1, is 65831 +
// m: March gives 65834 and December gives 65843.
inline constexpr TextId kWyjMonth1 = 65832; // ..65843: January..December
// kWyjEnd takes 65844, the first number after December's 65843. A month added after December would
// therefore collide with it.
inline constexpr TextId kWyjEnd = 65844;
// The exceptions details.
inline constexpr TextId kDetCaption = 65850;
inline constexpr TextId kDetExcSchedules = 65851;
inline constexpr TextId kDetExcFrames = 65852;
inline constexpr TextId kDetAddSchedule = 65853;
inline constexpr TextId kDetRemoveSchedule = 65854;
inline constexpr TextId kDetExceptionsRows = 65855;
inline constexpr TextId kDetWeeklyRows = 65856;
inline constexpr TextId kDetValueColumn = 65857;
inline constexpr TextId kDetToggleView = 65858;
// This label stands apart at 65990. In this file, 65859 to 65989, which is 131 numbers, hold no
// identifier between it and the details block.
inline constexpr TextId kHarNewNumber = 65990; // "New no.:" (the label of the number box of a new schedule)
} // namespace vorta::txt
