/*
 * Holds the command table of the command-line tool. Each entry has a command name, its usage text,
 * the text id of its summary and the function that runs it. The run functions are defined in the
 * separate command files and declared here. Usage strings with several forms hold one form per
 * line, and lines starting with two spaces continue the form above them.
 */
#include "cli/commands/command.hpp"
#include "core/text/ids_lang.hpp"
#include "core/text/ids_attendance.hpp"
#include "core/text/ids_maps.hpp"
#include "core/text/ids_tool.hpp"

namespace vorta::cli {

// Each command file declares its run function here; keep the list in the order of --help.
int runPorts(const Args& args, std::ostream& out, std::ostream& err);
int runScan(const Args& args, std::ostream& out, std::ostream& err);
// Defined in status.cpp; returns 0, 1 or 3.
int runStatus(const Args& args, std::ostream& out, std::ostream& err);
int runAlarms(const Args& args, std::ostream& out, std::ostream& err);
// Defined in set_time.cpp; returns 0 only when every target's clock was set.
int runSetTime(const Args& args, std::ostream& out, std::ostream& err);
int runDoor(const Args& args, std::ostream& out, std::ostream& err);
int runConfig(const Args& args, std::ostream& out, std::ostream& err);
int runRead(const Args& args, std::ostream& out, std::ostream& err);
int runWrite(const Args& args, std::ostream& out, std::ostream& err);
int runRegister(const Args& args, std::ostream& out, std::ostream& err);
int runEvents(const Args& args, std::ostream& out, std::ostream& err);
int runCentral(const Args& args, std::ostream& out, std::ostream& err);
int runSchedules(const Args& args, std::ostream& out, std::ostream& err);
int runUsers(const Args& args, std::ostream& out, std::ostream& err);
int runExplain(const Args& args, std::ostream& out, std::ostream& err);
int runLang(const Args& args, std::ostream& out, std::ostream& err);
int runPresence(const Args& args, std::ostream& out, std::ostream& err);
int runMaps(const Args& args, std::ostream& out, std::ostream& err);

// The table is a function-local static, built on the first call and living to the end of the
// program. Every returned span therefore points at the same entries and stays valid.
std::span<const CliCommand> cliCommands() {
    // "--version" is the only entry with a null run function, so a caller that dispatches by name
    // must handle it before calling through the pointer. The entries appear in the order of the
    // declarations above, with "--version" first.
    static const CliCommand kCommands[] = {
        {"--version", "vorta --version", txt::kToolSumVersion, nullptr},
        {"ports", "vorta ports [--json]", txt::kToolSumPorts, runPorts},
        {"scan",
         "vorta scan --port P [--from A] [--to B] [--config F.kkd [--key K]] [--json] [--interval MS] "
         "[--limit MS]",
         txt::kToolSumScan, runScan},
        {"status",
         "vorta status --port P (--config F.kkd [--key K] | --modules 1,2:0A0B0C0D --system-id HEX) "
         "[--seconds N] [--json]",
         txt::kToolSumStatus, runStatus},
        {"alarms",
         "vorta alarms --port P (--config F.kkd [--key K] | --modules LIST --system-id HEX) [--module A] "
         "[--seconds N] [--follow] [--json]",
         txt::kToolSumAlarms, runAlarms},
        {"set-time",
         "vorta set-time --port P (--config F.kkd [--key K] | --modules LIST --system-id HEX) [--module A]",
         txt::kToolSumSetTime, runSetTime},
        {"door",
         "vorta door --port P (--config F.kkd [--key K] | --modules LIST --system-id HEX) --module A "
         "(--unblock|--end)",
         txt::kToolSumDoor, runDoor},
        {"config",
         "vorta config new F.kkd --name N --id ID [--description D] [--port COM3] [--modules 1,2,5] [--key "
         "K]\n"
         "vorta config set F.kkd [--id ID] [--name N] [--description D] [--port P] [--key K]\n"
         "  [--alarm-sound FILE] [--popup-alarms on|off] [--sound-alarms on|off]\n"
         "vorta config info F.kkd [--key K] [--json]\n"
         "vorta config export F.kkd [--key K] [-o F.json]\n"
         "vorta config import F.json -o F.kkd [--key K]",
         txt::kToolSumConfig, runConfig},
        {"read",
         "vorta read --port P --config F.kkd [--key K] [--module A] [--kind options|schedules|users|all] "
         "[--compare-only] [--json]",
         txt::kToolSumRead, runRead},
        {"write",
         "vorta write --port P --config F.kkd [--key K] [--module A] [--kind options|schedules|users|all] "
         "[--only-changes] [--json]",
         txt::kToolSumWrite, runWrite},
        {"register", "vorta register --port P --config F.kkd [--key K] [--module A] [--json]",
         txt::kToolSumRegister, runRegister},
        {"events",
         "vorta events list (--config F.kkd [--key K] | --db F.s3db) [--module A] [--from YYYY-MM-DD] "
         "[--to YYYY-MM-DD] [--filter NAME] [--limit N] [--json]\n"
         "vorta events filters (--config F.kkd [--key K] | --db F.s3db) [--json]\n"
         "vorta events export (--config F.kkd [--key K] | --db F.s3db) [--after AUTO_INC] [-o F]\n"
         "vorta events decode HEX16 [--now YYYY-MM-DD] [--old-year-code] [--json]\n"
         "vorta events download --port P --config F.kkd [--key K] [--module A] [--seconds N] [--json]\n"
         "vorta events report (--config F.kkd [--key K] | --db F.s3db) (--pdf|--csv|--slk|--xlsx) [-o FILE]\n"
         "  [--module A] [--from D] [--to D] [--filter NAME] [--split N] [--json]\n"
         "vorta events archive --config F.kkd [--key K] [--prm X] [--json]\n"
         "vorta events push (--config F.kkd [--key K] | --db F.s3db) --central C [--batch N] [--retry-for "
         "S]\n"
         "  [--new-source] [--json]\n"
         "vorta events list --central C [--site S] [--module A] [--from D] [--to D] [--limit N] [--json]",
         txt::kToolSumEvents, runEvents},
        {"central", "vorta central init --central C [--json]", txt::kToolSumCentral, runCentral},
        {"schedules",
         "vorta schedules show F.kkd [--key K] [--json]\n"
         "vorta schedules edit F.kkd [--key K] [--yes] OP ARGS, OP:\n"
         "  daily-add [N] | daily-remove N | daily-rename N NAME\n"
         "  frame-add N [HH:MM HH:MM] | frame-set N ORD HH:MM HH:MM | frame-remove N ORD\n"
         "  weekly-add [N] | weekly-remove W | weekly-rename W NAME\n"
         "  weekly-set W mon|tue|wed|thu|fri|sat|sun|mon-fri|all access|none|N\n"
         "  exception-add NAME DD.MM[.YYYY] [DD.MM[.YYYY]] [--every-year]\n"
         "  exception-edit P NAME DD.MM[.YYYY] [DD.MM[.YYYY]] [--every-year]\n"
         "  exception-remove P | exception-move P TO | exception-value W P access|none|same|N\n"
         "  exc-daily-add | exc-daily-remove N | exc-daily-rename N NAME\n"
         "  exc-frame-add N | exc-frame-set N ORD HH:MM HH:MM | exc-frame-remove N ORD\n"
         "  assign (--user ID|--group G) [--module A] --weekly access|none|W",
         txt::kToolSumSchedules, runSchedules},
        {"users",
         "vorta users list F.kkd [--key K] [--module A] [--json]\n"
         "vorta users add F.kkd [--key K] [--id N] [--surname S] [--first-name F] [--name N] [--ledger L]\n"
         "  [--description D] [--card [*]HEX10] [--code DIGITS] [--group G] [--modules all|\"1 2 5\"]\n"
         "  [--schedule W] [--rights APK] [--limit N]\n"
         "vorta users remove F.kkd [--key K] --id N\n"
         "vorta users export F.kkd [--key K] [-o F.csv] [--with-codes]\n"
         "vorta users import F.kkd F.csv [--key K] [--dry-run] [--encoding cp1250] [--json]\n"
         "vorta users sync F.kkd [--key K] --port P [--module A] [--json]\n"
         "vorta users settle --config F.kkd [--key K] --port P [--module A] --accept presence,card,code\n"
         "  [--keep program|module] [--json]",
         txt::kToolSumUsers, runUsers},
        {"explain",
         "vorta explain --config F.kkd [--key K] (--user ID|--card HEX|--all-users) [--module A] "
         "--at \"YYYY-MM-DD HH:MM\" [--json]",
         txt::kToolSumExplain, runExplain},
        {"lang",
         "vorta lang list [--dir D] [--json]\nvorta lang check [FILE...] [--json]\nvorta lang missing XX\n"
         "vorta lang set XX|PL [--prm X]",
         txt::kLangSummary, runLang},
        {"presence",
         "vorta presence rules (list|add|edit N|remove N) --config F.kkd [--key K] [--name N] [--entry "
         "9A,11B]\n"
         "  [--exit 9B] [--json]\n"
         "vorta presence report --config F.kkd [--key K] --rule N (--users 1,7|--groups 2|--name \"A, B\"|"
         "--all-users)\n"
         "  [--from YYYY-MM-DD] [--to YYYY-MM-DD] [--default-entry HH:MM] [--default-exit HH:MM] "
         "[--first-last]\n"
         "  [--skip-on-duty] [--format text|csv|sylk|rcp|pdf|json] [-o F]\n"
         "vorta presence now --config F.kkd [--key K] [--at \"YYYY-MM-DD HH:MM\"] [--present] [--json]",
         txt::kAttCmdSummary, runPresence},
        {"maps",
         "vorta maps list --config F.kkd [--key K] [--json]\n"
         "vorta maps export --config F.kkd [--key K] [-o F.json]\n"
         "vorta maps import F.json --config F.kkd [--key K]",
         txt::kMapsToolSummary, runMaps},
    };
    // The array converts to a span covering all its entries; no copy of the table is made.
    return kCommands;
}

} // namespace vorta::cli
