#pragma once
// Text identifiers of the command-line tool `vorta` (its sentences, help and labels; core/site's
// failure sentences too). Keep each identifier unique and inside the range given in text.hpp.
#include "core/text/text.hpp"

namespace vorta::txt {
// The tool in general: help, usage, options.
inline constexpr TextId kToolHelpUsage = 66850;    // usage: vorta <command> [options]
inline constexpr TextId kToolHelpCommands = 66851; // commands:
inline constexpr TextId kToolHelpHelp =
    66852; // lists the commands with their usage; "vorta COMMAND --help" describes one
inline constexpr TextId kToolUsageWord = 66853;           // usage:
inline constexpr TextId kToolUnknownCommand = 66854;      // unknown command "%s" (see vorta --help)
inline constexpr TextId kToolUnknownOption = 66855;       // unknown option "%s"
inline constexpr TextId kToolUnknownOrIncomplete = 66856; // unknown or incomplete option "%s"
inline constexpr TextId kToolNeedsValue = 66857;          // %s needs a value
inline constexpr TextId kToolModuleRange = 66858;         // --module takes an address 1..255
inline constexpr TextId kToolPortConfigRequired = 66859;  // --port and --config are required
inline constexpr TextId kToolNoSuchModule = 66860;        // the configuration has no module %d
inline constexpr TextId kToolNoModules = 66861;           // the configuration has no module
inline constexpr TextId kToolKeyTooShort = 66862;         // the key must have at least two characters.
// Summaries of the commands (vorta --help, vorta COMMAND --help).
inline constexpr TextId kToolSumVersion = 66863;   // prints the program identifier and version
inline constexpr TextId kToolSumPorts = 66864;     // lists the serial ports ...
inline constexpr TextId kToolSumScan = 66865;      // searches the bus ...
inline constexpr TextId kToolSumStatus = 66866;    // polls the modules ...
inline constexpr TextId kToolSumSetTime = 66867;   // writes the PC's local time ...
inline constexpr TextId kToolSumDoor = 66868;      // switches the door unblocking ...
inline constexpr TextId kToolSumConfig = 66869;    // creates a configuration file ...
inline constexpr TextId kToolSumRead = 66870;      // reads the modules' data ...
inline constexpr TextId kToolSumWrite = 66871;     // writes the configuration ...
inline constexpr TextId kToolSumRegister = 66872;  // registers the modules ...
inline constexpr TextId kToolSumEvents = 66873;    // list ...
inline constexpr TextId kToolSumSchedules = 66874; // show ...
inline constexpr TextId kToolSumUsers = 66875;     // list ...
inline constexpr TextId kToolSumExplain = 66876;   // says whether a user passes ...
// Opening, locking and saving a configuration (core/site/site_texts).
inline constexpr TextId kToolReadNoFile = 66877; // cannot open the configuration file %s.
inline constexpr TextId kToolReadWrongKey =
    66878; // the configuration file %s cannot be read: wrong key or damaged file.
inline constexpr TextId kToolReadVersion =
    66879; // the configuration file %s has a version this program does not support.
inline constexpr TextId kToolReadTooShort =
    66880; // the file %s has only %d bytes, fewer than the smallest configuration (%d): it is cut short or
           // not a configuration file.
inline constexpr TextId kToolReadTruncated =
    66881; // the configuration file %s is cut short: it has %d bytes, its header announces %d.
inline constexpr TextId kToolReadInvalid =
    66882; // the file %s is not a valid configuration file (damaged or of another kind).
inline constexpr TextId kToolLockSaving = 66883;     // %s is being saved by another program.
inline constexpr TextId kToolLockOpenIn = 66884;     // %s is open in %s (process %d).
inline constexpr TextId kToolLockSavingBy = 66885;   // %s is being saved by %s (process %d).
inline constexpr TextId kToolSaveNotRegular = 66886; // cannot write %s: it is not a regular file.
inline constexpr TextId kToolSaveNoFolder = 66887;   // cannot write %s: its folder does not exist.
inline constexpr TextId kToolSaveLimits =
    66888; // cannot write %s: the file format cannot hold this configuration.
inline constexpr TextId kToolSaveLimitsWhy = 66889; // ... (%s).
inline constexpr TextId kToolSaveVerify = 66890; // cannot write %s: the file written did not read back as the
                                                 // configuration, so %s was left as it was.
inline constexpr TextId kToolSaveFailed = 66891; // cannot write %s; it was left as it was.
inline constexpr TextId kToolSaveLockFile = 66892; // cannot write %s: its lock file %s cannot be made.
// The bus options of status, set-time and door (core/site/bus_session).
inline constexpr TextId kToolModulesList = 66893; // --modules takes addresses 1..255 like 1,2,5 or 1:0A0B0C0D
inline constexpr TextId kToolSystemIdTyped =
    66894; // Enter a valid system identifier! (--system-id: 4 to 10 hexadecimal digits as typed in the
           // settings, or 20 for all ten bytes)
inline constexpr TextId kToolPortRequired = 66895;     // --port is required
inline constexpr TextId kToolConfigOrModules = 66896;  // give either --config or --modules
inline constexpr TextId kToolModulesNeedId = 66897;    // --modules needs --system-id
inline constexpr TextId kToolNoModuleToTalkTo = 66898; // there is no module to talk to
// vorta scan.
inline constexpr TextId kToolScanProgress = 66899; // Searching: %d of %d (address %d), %d modules found
inline constexpr TextId kToolScanSilent = 66900;   // Modules of the configuration that do not answer: %s.
inline constexpr TextId kToolScanNoConverter =
    66901; // no module answered on %s, and not even the converter answered
inline constexpr TextId kToolScanEmptyBus = 66902; // no module answered on %s; the converter answers
// vorta status.
inline constexpr TextId kToolStSecondsRange = 66903; // --seconds takes 0..3600
inline constexpr TextId kToolStPortLost = 66904;     // port: lost during the run (%s)
inline constexpr TextId kToolStLastKnown = 66905;    // last known state:
inline constexpr TextId kToolStPortLostSentence =
    66906; // the port %s was lost during the run (%s); the state shown is the last known
inline constexpr TextId kToolStDeviceGone = 66907;          // the device is gone
inline constexpr TextId kToolStClosedAfterFailures = 66908; // it closed after repeated read or write failures
inline constexpr TextId kToolStLabelConverter = 66909;      // converter
inline constexpr TextId kToolStAnswers = 66910;             // answers
inline constexpr TextId kToolStNoAnswer = 66911;            // does not answer
inline constexpr TextId kToolStModule = 66912;              // module %d
inline constexpr TextId kToolStLabelName = 66913;           // name
inline constexpr TextId kToolStLabelLink = 66914;           // link
inline constexpr TextId kToolStLinkUp = 66915;              // up
inline constexpr TextId kToolStLinkDown = 66916;            // down
inline constexpr TextId kToolStLabelRegistration = 66917;   // registration
inline constexpr TextId kToolStRegFactory = 66918;          // factory settings
inline constexpr TextId kToolStRegForeign = 66919;          // another system
inline constexpr TextId kToolStRegOwn = 66920;              // this system
inline constexpr TextId kToolStUnknown = 66921;             // unknown
inline constexpr TextId kToolStLabelIdentity = 66922;       // identity
inline constexpr TextId kToolStIdDiffers = 66923;           // serial differs
inline constexpr TextId kToolStIdNoSerial = 66924;          // no serial stored
inline constexpr TextId kToolStIdMalformed = 66925;         // malformed answer
inline constexpr TextId kToolStIdMatches = 66926;           // serial matches
inline constexpr TextId kToolStLabelState = 66927;          // state
inline constexpr TextId kToolStStateNoLink = 66928;         // no link
inline constexpr TextId kToolStStateNotRegistered = 66929;  // not registered
inline constexpr TextId kToolStStateSynchronised = 66930;   // registered and synchronised
inline constexpr TextId kToolStStateRegistered = 66931;     // registered
inline constexpr TextId kToolStStateNotEvaluated = 66932;   // not evaluated
inline constexpr TextId kToolStLabelChanges = 66933;        // changes
inline constexpr TextId kToolStNone = 66934;                // none
inline constexpr TextId kToolStChgNotAnswered = 66935;      // the module did not answer
inline constexpr TextId kToolStChgNoOwnWrite = 66936;       // no write from this computer
inline constexpr TextId kToolStChgOtherPc = 66937;          // written from another computer
inline constexpr TextId kToolStChgPcOptions = 66938;        // options changed in the program
inline constexpr TextId kToolStChgPcSchedules = 66939;      // schedules changed in the program
inline constexpr TextId kToolStChgPcUsers = 66940;          // users changed in the program
inline constexpr TextId kToolStChgModule = 66941;           // data changed at the module
inline constexpr TextId kToolStChgModuleOptions = 66942;    // options changed at the module
inline constexpr TextId kToolStChgModuleUsers = 66943;      // users changed at the module
inline constexpr TextId kToolStChgModuleCat2 = 66944;       // category 2 changed at the module
inline constexpr TextId kToolStChgModuleCat3 = 66945;       // category 3 changed at the module
inline constexpr TextId kToolStLabelSummary = 66946;        // out of step
inline constexpr TextId kToolStSumModule = 66947;           // changes at the module
inline constexpr TextId kToolStSumOtherPc = 66948;          // changes from another computer
inline constexpr TextId kToolStSumCompare = 66949;          // a comparison to settle
inline constexpr TextId kToolStLabelAlarms = 66950;         // states and alarms
inline constexpr TextId kToolStLabelFirmware = 66951;       // firmware
inline constexpr TextId kToolStLabelNotice = 66952;         // notice
inline constexpr TextId kToolStLabelModel = 66953;          // model
inline constexpr TextId kToolStLabelSupply = 66954;         // supply
inline constexpr TextId kToolStLabelClock = 66955;          // clock
inline constexpr TextId kToolStNotRead = 66956;             // not read
// vorta set-time and vorta door.
inline constexpr TextId kToolSetTimeNone = 66957;         // no registered module answers
inline constexpr TextId kToolSetTimeNoneAt = 66958;       // no registered module answers at that address
inline constexpr TextId kToolSetTimeSet = 66959;          // module %d: clock set to %s
inline constexpr TextId kToolSetTimeNotSet = 66960;       // module %d: clock not set
inline constexpr TextId kToolDoorWhat = 66961;            // give --module A and either --unblock or --end
inline constexpr TextId kToolDoorNoModule = 66962;        // module %d is not in the module list
inline constexpr TextId kToolDoorOnDone = 66963;          // module %d: door unblocking on done.
inline constexpr TextId kToolDoorOnFailed = 66964;        // module %d: door unblocking on failed.
inline constexpr TextId kToolDoorOffDone = 66965;         // module %d: door unblocking off done.
inline constexpr TextId kToolDoorOffFailed = 66966;       // module %d: door unblocking off failed.
inline constexpr TextId kToolDoorNowUnblocked = 66967;    // The door is unblocked.
inline constexpr TextId kToolDoorNowNotUnblocked = 66968; // The door is not unblocked.
// vorta config.
inline constexpr TextId kToolUnknownSubcommand = 66969; // unknown subcommand "%s"
inline constexpr TextId kToolIdTyped = 66970; // Enter a valid system identifier! (--id: 4 to 10 hexadecimal
                                              // digits, stored as typed in upper case)
inline constexpr TextId kToolNameLength = 66971; // the system name must have 1 to 64 characters (--name).
inline constexpr TextId kToolDescriptionLength = 66972; // the description must have at most 128 characters.
inline constexpr TextId kToolPortNameLength =
    66973; // the port name must have 1 to 5 characters (for example COM3).
inline constexpr TextId kToolNotInCodePage =
    66974; // "%s" has characters the configuration file cannot keep (code page 1250).
inline constexpr TextId kToolIdAsBytes = 66975; // (bytes %s)
inline constexpr TextId kToolIdNoLink =
    66976; // warning: the system identifier %s does not begin with four letters or digits, so VortaLight will
           // not open the link with this configuration; mend it with "vorta config set %s --id ID".
inline constexpr TextId kToolModulesDistinct =
    66977; // --modules takes different addresses 1..255 separated by commas.
inline constexpr TextId kToolFileExists = 66978;   // %s already exists; choose another name.
inline constexpr TextId kToolModulesCount = 66979; // %d modules
inline constexpr TextId kToolUsersCount = 66980;   // %d users
inline constexpr TextId kToolNothingToSet =
    66981; // nothing to change (give --id, --name, --description or --port).
inline constexpr TextId kToolConfigChanged = 66982;    // changed (system identifier %s)
inline constexpr TextId kToolOutputIsInput = 66983;    // the output %s is the command's own input.
inline constexpr TextId kToolCannotWrite = 66984;      // cannot write %s.
inline constexpr TextId kToolCannotOpen = 66985;       // cannot open %s.
inline constexpr TextId kToolCannotRead = 66986;       // cannot read %s.
inline constexpr TextId kToolNotJson = 66987;          // %s is not valid JSON (%s).
inline constexpr TextId kToolNotConfiguration = 66988; // %s is not a valid configuration (%s).
inline constexpr TextId kToolInfoVersion = 66989;      // version
inline constexpr TextId kToolInfoName = 66990;         // name
inline constexpr TextId kToolInfoDescription = 66991;  // description
inline constexpr TextId kToolInfoSystemId = 66992;     // system id
inline constexpr TextId kToolInfoPort = 66993;         // port
inline constexpr TextId kToolInfoModules = 66994;      // modules
inline constexpr TextId kToolInfoUsers = 66995;        // users
inline constexpr TextId kToolInfoUsersValue = 66996;   // %d (%d module assignments present)
inline constexpr TextId kToolInfoGroups = 66997;       // groups
inline constexpr TextId kToolInfoExceptions = 66998;   // exceptions
inline constexpr TextId kToolInfoExtra = 66999;        // extra bytes
inline constexpr TextId kToolInfoExtraValue = 67000;   // %d after the last block (not read)
// The user cases of vorta read and vorta users settle.
inline constexpr TextId kToolCaseUser = 67001;            // user %d
inline constexpr TextId kToolCaseNewUser = 67002;         // user %d (new)
inline constexpr TextId kToolCaseSlot = 67003;            // in slot %d
inline constexpr TextId kToolCaseUnknown = 67004;         // unknown
inline constexpr TextId kToolCaseDiffers = 67005;         // differs
inline constexpr TextId kToolCaseMissing = 67006;         // missing
inline constexpr TextId kToolCaseDuplicate = 67007;       // duplicate
inline constexpr TextId kToolFieldCard = 67008;           // card
inline constexpr TextId kToolFieldCode = 67009;           // code
inline constexpr TextId kToolFieldName = 67010;           // name
inline constexpr TextId kToolFieldIdentifier = 67011;     // identifier
inline constexpr TextId kToolFieldSchedule = 67012;       // schedule
inline constexpr TextId kToolFieldRights = 67013;         // rights
inline constexpr TextId kToolFieldPresence = 67014;       // presence
inline constexpr TextId kToolDecisionTaken = 67015;       // taken into the program
inline constexpr TextId kToolDecisionIdGiven = 67016;     // identifier given
inline constexpr TextId kToolDecisionPut = 67017;         // written into the module
inline constexpr TextId kToolDecisionSettled = 67018;     // settled
inline constexpr TextId kToolDecisionFailed = 67019;      // failed
inline constexpr TextId kToolDecisionLeft = 67020;        // left to the operator
inline constexpr TextId kToolDecisionProgramKept = 67021; // program's data written
inline constexpr TextId kToolDecisionModuleCode = 67022;  // module's code taken
// vorta read, write, register, users sync and users settle.
inline constexpr TextId kToolAcceptWords =
    67023;                                      // --accept takes presence, card and code, separated by commas
inline constexpr TextId kToolKeepWords = 67024; // --keep takes program or module
inline constexpr TextId kToolKindWords = 67025; // --kind takes options, schedules, users or all
inline constexpr TextId kToolPortClosedWhilePolling =
    67026;                                         // the serial port %s closed while the modules were polled
inline constexpr TextId kToolModuleResult = 67027; // module %d: %s (a result word)
inline constexpr TextId kToolModuleLine = 67028;   // module %d: %s
inline constexpr TextId kToolModuleLeftLine = 67029; // module %d left: %s
inline constexpr TextId kToolTakenLine = 67030;      // module %d taken into the file: %s
inline constexpr TextId kToolDiffersLine = 67031;    // module %d differs: %s
inline constexpr TextId kToolBothSides = 67032;      // (program: %s | module: %s)
// vorta events list, filters, export, decode.
inline constexpr TextId kToolConfigOrDb = 67033;           // give either --config F.kkd or --db F.s3db.
inline constexpr TextId kToolNoEventDb = 67034;            // there is no event database %s.
inline constexpr TextId kToolEventDbNotOpened = 67035;     // the event database %s cannot be opened.
inline constexpr TextId kToolNoSavedFilter = 67036;        // there is no saved filter "%s" in %s.
inline constexpr TextId kToolFilterSelectsNothing = 67037; // the filter "%s" selects no kind of event.
inline constexpr TextId kToolEventsNotRead = 67038;        // the events cannot be read from %s.
inline constexpr TextId kToolAfterRange = 67039;           // --after takes a row number (auto_inc) 0 or above
inline constexpr TextId kToolWritingFailed = 67040;        // writing %s failed.
inline constexpr TextId kToolEventsWritten = 67041;        // %d events written to %s
inline constexpr TextId kToolFiltersNotRead = 67042;       // the saved filters cannot be read from %s.
inline constexpr TextId kToolFilterAllKinds = 67043;       // every kind of event
inline constexpr TextId kToolFilterNoKind = 67044;         // no kind of event
inline constexpr TextId kToolFilterAllBut = 67045;         // every kind of event but: %s
inline constexpr TextId kToolFilterAllModules = 67046;     // all
inline constexpr TextId kToolFilterLine = 67047;           // events: %s; modules: %s; users: %s
inline constexpr TextId kToolDecodeNotUnderstood =
    67048; // "%s" is not understood (the record is 16 hexadecimal digits; --now YYYY-MM-DD)
inline constexpr TextId kToolDecodeRecord = 67049; // record
inline constexpr TextId kToolDecodeFields =
    67050; // kind %d (folded %d), year code %d, month %d, day %d, %s, user %d, detail %d (0x%s)
inline constexpr TextId kToolDecodeFieldsUser = 67051;  // kind %d (folded %d) with a user, ...
inline constexpr TextId kToolDecodeTime = 67052;        // time
inline constexpr TextId kToolDecodeOldYear = 67053;     // (old year encoding)
inline constexpr TextId kToolDecodeInvalidDate = 67054; // invalid date (stored as 0)
inline constexpr TextId kToolDecodeOrderKey = 67055;    // ordering key
inline constexpr TextId kToolDecodeOrderKeyValue =
    67056;                                              // %d (the module's next key when above its last one)
inline constexpr TextId kToolDecodeUser = 67057;        // user
inline constexpr TextId kToolDecodeDescription = 67058; // description
inline constexpr TextId kToolDecodeDetails = 67059;     // details
inline constexpr TextId kToolDecodeNotStored = 67060;   // not stored
inline constexpr TextId kToolDecodeDropped = 67061;     // the program drops records of this kind
inline constexpr TextId kToolSecondsAbove0 = 67062;     // --seconds takes a number of seconds above 0
inline constexpr TextId kToolToRead = 67063;            // %d events to read
inline constexpr TextId kToolStored = 67064;            // %d events stored
inline constexpr TextId kToolReadToEnd = 67065;         // read to the end
inline constexpr TextId kToolNotReadToEnd = 67066;      // not read to the end (%s), %d events to read
inline constexpr TextId kToolDlNoAnswer = 67067;        // no answer
inline constexpr TextId kToolDlFirmwareTooOld = 67068;  // firmware too old
inline constexpr TextId kToolDlNotRegistered = 67069;   // not registered in this system
inline constexpr TextId kToolDlNotStored = 67070;       // not stored
inline constexpr TextId kToolDlInterrupted = 67071;     // interrupted
inline constexpr TextId kToolDlTimeLimit = 67072;       // time limit
inline constexpr TextId kToolDlPortClosed = 67073;      // port closed
inline constexpr TextId kToolDlNotRead = 67074;         // not read
// vorta users.
inline constexpr TextId kToolIdRange = 67075;           // --id takes a user identifier 1..65534
inline constexpr TextId kToolEncodingWords = 67076;     // --encoding takes utf-8 or cp1250
inline constexpr TextId kToolRemoveNeedsId = 67077;     // remove needs --id N
inline constexpr TextId kToolImportNeedsCsv = 67078;    // import needs a CSV file
inline constexpr TextId kToolUserLedger = 67079;        // ledger %s
inline constexpr TextId kToolUserCard = 67080;          // card %s
inline constexpr TextId kToolUserCode = 67081;          // code: %s
inline constexpr TextId kToolUserGroup = 67082;         // group %d
inline constexpr TextId kToolUserModuleGivenId = 67083; // module-given id %d
inline constexpr TextId kToolUserDeleted = 67084;       // (deleted, withdrawn at the next write)
inline constexpr TextId kToolUserModuleLine =
    67085; // module %d: present, state %s, slot %d, schedule %s, rights %s, limit %s
inline constexpr TextId kToolUserPresent = 67086;        // present
inline constexpr TextId kToolUserAbsent = 67087;         // absent
inline constexpr TextId kToolUserMustChangeCode = 67088; // (must change code)
inline constexpr TextId kToolCodeShown = 67089;          // set in the program
inline constexpr TextId kToolCodeCollision = 67090;      // the same as another user's
inline constexpr TextId kToolCodeFromModule = 67091;     // given at the module (the program does not know it)
inline constexpr TextId kToolCodeOther = 67092;          // state %d
inline constexpr TextId kToolScheduleAlways = 67093;     // access
inline constexpr TextId kToolScheduleNever = 67094;      // no access
inline constexpr TextId kToolScheduleWeekly = 67095;     // weekly %d
// vorta schedules.
inline constexpr TextId kToolSchDailyHeader = 67096;       // daily schedules (%s):
inline constexpr TextId kToolSchWeeklyHeader = 67097;      // weekly schedules (%s):
inline constexpr TextId kToolSchExceptionsHeader = 67098;  // exceptions (priority order):
inline constexpr TextId kToolSchEveryYear = 67099;         // (every year)
inline constexpr TextId kToolSchNoChange = 67100;          // no change
inline constexpr TextId kToolSchExcDailyHeader = 67101;    // exceptional daily schedules:
inline constexpr TextId kToolSchGiveYes = 67102;           // (give --yes to remove it)
inline constexpr TextId kToolSchWrongArgs = 67103;         // wrong arguments for %s
inline constexpr TextId kToolSchUnknownOp = 67104;         // unknown operation "%s"
inline constexpr TextId kToolSchNoOp = 67105;              // no operation given
inline constexpr TextId kToolSchDailyAdded = 67106;        // daily schedule %d added
inline constexpr TextId kToolSchDailyRemoved = 67107;      // daily schedule %d removed
inline constexpr TextId kToolSchDailyRenamed = 67108;      // daily schedule %d renamed
inline constexpr TextId kToolSchFrameAdded = 67109;        // frame %d of daily schedule %d added
inline constexpr TextId kToolSchFrameSet = 67110;          // frame %d of daily schedule %d set
inline constexpr TextId kToolSchFrameRemoved = 67111;      // frame %d of daily schedule %d removed
inline constexpr TextId kToolSchWeeklyAdded = 67112;       // weekly schedule %d added
inline constexpr TextId kToolSchWeeklyRemoved = 67113;     // weekly schedule %d removed
inline constexpr TextId kToolSchWeeklyRenamed = 67114;     // weekly schedule %d renamed
inline constexpr TextId kToolSchWeeklySet = 67115;         // weekly schedule %d set
inline constexpr TextId kToolSchExceptionAdded = 67116;    // exception %d added
inline constexpr TextId kToolSchExceptionChanged = 67117;  // exception %d changed
inline constexpr TextId kToolSchExceptionRemoved = 67118;  // exception %d removed
inline constexpr TextId kToolSchExceptionMoved = 67119;    // exception %d moved to %d
inline constexpr TextId kToolSchExceptionValueSet = 67120; // value of weekly schedule %d in exception %d set
inline constexpr TextId kToolSchExcDailyAdded = 67121;     // exceptional daily schedule %d added
inline constexpr TextId kToolSchExcDailyRemoved = 67122;   // exceptional daily schedule %d removed
inline constexpr TextId kToolSchExcDailyRenamed = 67123;   // exceptional daily schedule %d renamed
inline constexpr TextId kToolSchExcFrameAdded = 67124;     // frame %d of exceptional daily schedule %d added
inline constexpr TextId kToolSchExcFrameSet = 67125;       // frame %d of exceptional daily schedule %d set
inline constexpr TextId kToolSchExcFrameRemoved = 67126; // frame %d of exceptional daily schedule %d removed
inline constexpr TextId kToolSchUserAssigned = 67127;    // user %d assigned
inline constexpr TextId kToolSchGroupAssigned = 67128;   // group %d assigned
// vorta explain.
inline constexpr TextId kToolExpNobody = 67129;     // nobody passes
inline constexpr TextId kToolExpVerdict = 67130;    // verdict
inline constexpr TextId kToolRuleModule = 67131;    // module
inline constexpr TextId kToolRuleUser = 67132;      // user
inline constexpr TextId kToolRuleDoor = 67133;      // door
inline constexpr TextId kToolRuleRecord = 67134;    // record
inline constexpr TextId kToolRuleState = 67135;     // state
inline constexpr TextId kToolRuleGroup = 67136;     // group
inline constexpr TextId kToolRuleLimit = 67137;     // limit
inline constexpr TextId kToolRuleWeekly = 67138;    // weekly
inline constexpr TextId kToolRuleException = 67139; // exception
inline constexpr TextId kToolRuleDay = 67140;       // day
inline constexpr TextId kToolRuleFrame = 67141;     // frame
// vorta events report and vorta events archive.
inline constexpr TextId kToolReportOneFormat = 67142;   // give one of --pdf, --csv, --slk and --xlsx.
inline constexpr TextId kToolReportCannotWrite = 67143; // %s cannot be written (%s).
inline constexpr TextId kToolReportNothing = 67144;     // no events to report: no file written
inline constexpr TextId kToolReportRows = 67145;        // %d events (plural forms)
inline constexpr TextId kToolReportPages = 67146;       // on %d pages (plural forms)
inline constexpr TextId kToolArchiveNeedsConfig =
    67147;                                        // give --config F.kkd (the archive follows its settings).
inline constexpr TextId kToolArchiveBusy = 67148; // the events of %s are being archived by %s.
inline constexpr TextId kToolAnotherProgram = 67149; // another program
inline constexpr TextId kToolProgramProcess = 67150; // %s (process %d)
inline constexpr TextId kToolArchiveFailed = 67151;  // the archive into %s failed (%s); ...
inline constexpr TextId kToolArchiveNothing = 67152; // no new events: no file written
inline constexpr TextId kToolArchiveRows = 67153;    // %d events archived (plural forms)
inline constexpr TextId kToolSaveReadOnly = 67154;   // cannot write %s: the file is read-only, ...
inline constexpr TextId kToolNoBackup = 67155;       // warning: no backup of %s could be made in %s (%s).
inline constexpr TextId kToolEventDbLocked = 67156;  // the event database %s is locked by %s.
inline constexpr TextId kToolOutputIsReadInput =
    67157; // cannot write %s: it is a file this command reads, ...
inline constexpr TextId kToolOutputLoop =
    67158; // cannot write %s: the path cannot be followed (a loop of links).
inline constexpr TextId kToolStNoModuleAnswered = 67159; // no module answered
inline constexpr TextId kToolOverwritten = 67160;        // %d events overwritten before read (plural forms)
inline constexpr TextId kToolEventStoreFailed = 67161;   // the event database %s cannot store ...: %s; ...
inline constexpr TextId kToolCentralOnly = 67162;        // --central reads the central store only: ...
inline constexpr TextId kToolSiteNeedsCentral = 67163;   // --site belongs to --central
inline constexpr TextId kToolColSite = 67164;            // site (the column of the central store's list)
inline constexpr TextId kToolSumCentral = 67165;         // vorta central: its summary
inline constexpr TextId kToolSumAlarms = 67166;          // vorta alarms: its summary
inline constexpr TextId kToolAlarmSoundPath = 67167;     // the alarm sound file must be a path of ...
// The central store's commands (vorta central, vorta events push).
inline constexpr TextId kToolCentralPassword = 67260;     // the connection text holds a password; ...
inline constexpr TextId kToolCentralNoConnect = 67261;    // cannot connect to the central store: %s
inline constexpr TextId kToolCentralNeeded = 67262;       // give the central store with --central C.
inline constexpr TextId kToolCentralCreated = 67263;      // the central store created, version %s, ...
inline constexpr TextId kToolCentralPresent = 67264;      // the central store of version %s is present ...
inline constexpr TextId kToolCentralOtherVersion = 67265; // the store holds version %s, this program ...
inline constexpr TextId kToolPushBatchRange = 67266;      // --batch takes 1..100000
inline constexpr TextId kToolPushRetryRange = 67267;      // --retry-for takes seconds 0..604800
inline constexpr TextId kToolPushLine = 67268;            // site %s, source %s: sent: %d, inserted: %d, ...
inline constexpr TextId kToolPushDiverged = 67269;        // %s; push it as a new source with --new-source ...
inline constexpr TextId kToolPushInterrupted = 67270;     // interrupted; the batch in progress rolled back.
inline constexpr TextId kToolPushLocalFailed = 67271;     // the event database %s cannot be read or written.
// vorta alarms.
inline constexpr TextId kToolAlarmsSecondsRange = 67272; // --seconds takes 0..86400
inline constexpr TextId kToolAlarmsPortLost = 67273;     // the port %s was lost during the run
inline constexpr TextId kToolAlarmsModule = 67274;       // module %d %s
inline constexpr TextId kToolAlarmsEntry = 67275;        // row %d %s: state %d, %s, %s
inline constexpr TextId kToolAlarmsActive = 67276;       // active
inline constexpr TextId kToolAlarmsInactive = 67277;     // inactive
inline constexpr TextId kToolAlarmsKindState = 67278;    // state (an entry of the status table's kind)
inline constexpr TextId kToolAlarmsKindAlarm = 67279;    // alarm
inline constexpr TextId kToolAlarmsKindNone = 67280;     // none
inline constexpr TextId kToolAlarmsSounds = 67281;       // sounds
inline constexpr TextId kToolOnOffWords = 67282;         // %s takes on or off
inline constexpr TextId kToolNotWritten = 67283;         // not written (a module's result)
// The simulator vorta-sim (its usage and its sentences; the control socket's "ok" and "error:" are words
// of its protocol).
inline constexpr TextId kSimUsage = 67290;           // usage: vorta-sim [options] ... (several lines)
inline constexpr TextId kSimCannotRead = 67291;      // cannot read %s
inline constexpr TextId kSimBaudRange = 67292;       // --baud takes a speed 50..4000000
inline constexpr TextId kSimNeedsValue = 67293;      // %s needs a value
inline constexpr TextId kSimBadArgument = 67294;     // unknown or incomplete option "%s"
inline constexpr TextId kSimModuleTwice = 67295;     // module %d is given twice
inline constexpr TextId kSimFragmentWords = 67296;   // fragment takes on or off, not "%s"
inline constexpr TextId kSimFaultRange = 67297;      // %s takes %s 0..%s, not "%s"
inline constexpr TextId kSimNoFault = 67298;         // no fault "%s" (drop, corrupt, noise, fragment, ...)
inline constexpr TextId kSimPercentage = 67299;      // a percentage
inline constexpr TextId kSimByteCount = 67300;       // a byte count
inline constexpr TextId kSimMilliseconds = 67301;    // milliseconds
inline constexpr TextId kSimNumber = 67302;          // a number
inline constexpr TextId kSimNoPty = 67303;           // cannot open a pseudo-terminal
inline constexpr TextId kSimPtyName = 67304;         // cannot name the pseudo-terminal
inline constexpr TextId kSimCannotOpen = 67305;      // cannot open %s
inline constexpr TextId kSimNoPipe = 67306;          // cannot create a pipe
inline constexpr TextId kSimSocketPathLong = 67307;  // the control socket path is too long
inline constexpr TextId kSimCannotListen = 67308;    // cannot listen on %s
inline constexpr TextId kSimBadAddress = 67309;      // bad module address "%s" (1..255)
inline constexpr TextId kSimBadEventCount = 67310;   // bad event count "%s"
inline constexpr TextId kSimBadModuleOption = 67311; // bad module option "%s"
} // namespace vorta::txt
