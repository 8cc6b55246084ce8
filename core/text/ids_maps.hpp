/*
 * Gives the site-map texts fixed numeric identifiers, grouped by where they appear. Messages about
 * the map file and their reasons start at 66200, the map list window at 66210, the single-map
 * dialog at 66220, the map view and point settings at 66230, the signal settings at 66260 and the
 * `vorta maps` tool at 66300. The file holds numbers of type TextId only, with no wording.
 */
#pragma once
// Text identifiers of the site maps: the map file's messages, the map windows and `vorta maps`. Keep each
// identifier unique and inside the range given in text.hpp.
#include "core/text/text.hpp"

namespace vorta::txt {
// The file messages take 66200 to 66208, and this file defines nothing at 66209, so the list
// window starts on the next round ten.
inline constexpr TextId kMapsDamaged = 66200;
inline constexpr TextId kMapsUnreadable = 66201;
inline constexpr TextId kMapsWriteFailed = 66202;
inline constexpr TextId kMapsKeepFailed = 66203;
inline constexpr TextId kMapsDamagedKept = 66204;
// The four reason identifiers follow the message identifiers directly, 66205 to 66208, with no gap
// between the two kinds.
inline constexpr TextId kMapsReasonCreate = 66205;
inline constexpr TextId kMapsReasonWrite = 66206;
inline constexpr TextId kMapsReasonReplace = 66207;
inline constexpr TextId kMapsReasonFolder = 66208;
inline constexpr TextId kMapsListCaption = 66210;
inline constexpr TextId kMapsAdd = 66211;
inline constexpr TextId kMapsRemove = 66212;
inline constexpr TextId kMapsShow = 66213;
inline constexpr TextId kMapsSettings = 66214;
inline constexpr TextId kMapsClose = 66215;
inline constexpr TextId kMapsGongSound = 66216;
inline constexpr TextId kMapsAlarmSound = 66217;
inline constexpr TextId kMapsSoundFilter = 66218;
inline constexpr TextId kMapDialogCaption = 66220;
inline constexpr TextId kMapName = 66221;
inline constexpr TextId kMapPicture = 66222;
inline constexpr TextId kMapNewName = 66223;
inline constexpr TextId kMapPictureError = 66224;
inline constexpr TextId kMapNoPicture = 66225;
inline constexpr TextId kMapOk = 66226;
inline constexpr TextId kMapCancel = 66227;
inline constexpr TextId kMapPictureFilter = 66228;
inline constexpr TextId kMapEdit = 66230;
inline constexpr TextId kMapPlan = 66231;
inline constexpr TextId kMapWebCam = 66232;
inline constexpr TextId kMapDoors = 66233;
inline constexpr TextId kMapForced = 66234;
inline constexpr TextId kMapLongOpen = 66235;
inline constexpr TextId kMapUnblocked = 66236;
inline constexpr TextId kMapBlocked = 66237;
inline constexpr TextId kMapModuleState = 66238;
inline constexpr TextId kMapPowerState = 66239;
inline constexpr TextId kMapTerminalsState = 66240;
inline constexpr TextId kMapUnblock = 66241;
inline constexpr TextId kMapControl = 66242;
inline constexpr TextId kMapPointSettings = 66243;
inline constexpr TextId kMapReverse = 66244;
inline constexpr TextId kMapUserPicture = 66245;
inline constexpr TextId kMapPlaceModule = 66246;
inline constexpr TextId kMapTranslucency = 66247;
inline constexpr TextId kMapRemovePoint = 66248;
inline constexpr TextId kMapLinkRefused = 66249;
inline constexpr TextId kMapUnknownModule = 66250;
// The signal settings open a new block at 66260. This leaves 66251 to 66259 undefined in this
// file, between this block and the map view group's last number, 66250.
inline constexpr TextId kMapSignalGroup = 66260;
inline constexpr TextId kMapDoorState = 66261;
inline constexpr TextId kMapGong = 66262;
inline constexpr TextId kMapNoLongOpen = 66263;
inline constexpr TextId kMapLongAsGong = 66264;
inline constexpr TextId kMapLongAsAlarm = 66265;
inline constexpr TextId kMapUnblocking = 66266;
// The tool's texts begin at 66300, so 66267 to 66299 have no identifier here.
inline constexpr TextId kMapsToolSummary = 66300;
inline constexpr TextId kMapsToolNone = 66301;
inline constexpr TextId kMapsToolLine = 66302;
inline constexpr TextId kMapsToolPoints = 66303;
inline constexpr TextId kMapsToolButtons = 66304;
inline constexpr TextId kMapsToolNotMaps = 66305;
inline constexpr TextId kMapsToolImported = 66306;
// The numbering skips 66307: kMapsToolImported is 66306 and this one is 66308, so 66307 is still
// free within this file.
inline constexpr TextId kMapsToolBadValue = 66308;
inline constexpr TextId kMapsToolNumberTwice = 66309;
inline constexpr TextId kMapsToolTooMany = 66310;
inline constexpr TextId kMapsToolNoFreeNumber = 66311;
} // namespace vorta::txt
