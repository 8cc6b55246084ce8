#include "cli/commands/command.hpp"

namespace vorta::cli {

// Each command file declares its run function here; keep the list in the order of --help.
int runPorts(const Args& args, std::ostream& out, std::ostream& err);
int runScan(const Args& args, std::ostream& out, std::ostream& err);
int runStatus(const Args& args, std::ostream& out, std::ostream& err);
int runSetTime(const Args& args, std::ostream& out, std::ostream& err);
int runDoor(const Args& args, std::ostream& out, std::ostream& err);
int runConfig(const Args& args, std::ostream& out, std::ostream& err);
int runRead(const Args& args, std::ostream& out, std::ostream& err);
int runWrite(const Args& args, std::ostream& out, std::ostream& err);
int runRegister(const Args& args, std::ostream& out, std::ostream& err);
int runEvents(const Args& args, std::ostream& out, std::ostream& err);
int runSchedules(const Args& args, std::ostream& out, std::ostream& err);
int runUsers(const Args& args, std::ostream& out, std::ostream& err);
int runExplain(const Args& args, std::ostream& out, std::ostream& err);

std::span<const CliCommand> cliCommands() {
    static const CliCommand kCommands[] = {
        {"--version", "vorta --version", "print the program identifier and version", nullptr},
        {"ports", "vorta ports [--json]", "list the serial ports and mark the USB <--> RS485 converter",
         runPorts},
        {"scan", "vorta scan --port P [--from A] [--to B] [--json] [--interval MS] [--limit MS]",
         "search the bus for modules: address and serial number of each", runScan},
        {"status",
         "vorta status --port P (--config F.kkd [--key K] | --modules 1,2:0A0B0C0D --system-id HEX) "
         "[--seconds N] [--json]",
         "poll the modules for N seconds (default 5) and print their state (exit 0 when a module answered, 1 "
         "when the port failed, 3 when no module answered)",
         runStatus},
        {"set-time",
         "vorta set-time --port P (--config F.kkd [--key K] | --modules LIST --system-id HEX) [--module A]",
         "write the PC's local time into the registered modules that answer", runSetTime},
        {"door",
         "vorta door --port P (--config F.kkd [--key K] | --modules LIST --system-id HEX) --module A "
         "(--unblock|--end)",
         "switch the door unblocking of a module on or off", runDoor},
        {"config", "vorta config new|info|export|import F [options] (see vorta config)",
         "create a configuration file, show it, or convert it to and from its JSON form", runConfig},
        {"read",
         "vorta read --port P --config F.kkd [--key K] [--module A] [--kind options|schedules|users|all] "
         "[--json]",
         "read the modules' data and list what differs from the configuration", runRead},
        {"write",
         "vorta write --port P --config F.kkd [--key K] [--module A] [--kind options|schedules|users|all] "
         "[--only-changes] [--json]",
         "write the configuration into the modules", runWrite},
        {"register", "vorta register --port P --config F.kkd [--key K] [--module A] [--json]",
         "register the modules on the bus into the configuration", runRegister},
        {"events",
         "vorta events list (--config F.kkd [--key K] | --db F.s3db) [--module A] [--from YYYY-MM-DD] "
         "[--to YYYY-MM-DD] [--limit N] [--json]\n"
         "  vorta events export (--config F.kkd [--key K] | --db F.s3db) [--after AUTO_INC] [-o F]\n"
         "  vorta events decode HEX16 [--now YYYY-MM-DD] [--old-year-code] [--json]\n"
         "  vorta events download --port P --config F.kkd [--key K] [--module A] [--seconds N] [--json]\n"
         "  vorta events report (--config F.kkd [--key K] | --db F.s3db) (--pdf|--csv|--slk|--xlsx) [-o "
         "FILE] "
         "[--module A] [--from D] [--to D] [--filter NAME] [--split N] [--json]\n"
         "  vorta events archive --config F.kkd [--key K] [--prm X] [--json]",
         "list the event database newest first (the events window's columns; --to includes its whole day), "
         "export it as one JSON object per row in the order stored, decode one 8-byte event record, or "
         "download the modules' new events into the database (Ctrl+C stores what was read), write them as "
         "the "
         "program's report or export (D: YYYY-MM-DD, today, yesterday or -N days; --split N: parts of N "
         "rows), "
         "or run the configuration's archive export with the program's settings (--prm: its instance)",
         runEvents},
        {"schedules",
         "vorta schedules show F.kkd [--key K] [--json]\n"
         "  vorta schedules edit F.kkd [--key K] [--yes] OP ARGS (see vorta schedules)",
         "list the daily and weekly schedules and the exceptions, or change them one operation at a time "
         "(the file is saved with a backup; a refusal prints the reason and changes nothing)",
         runSchedules},
        {"users",
         "vorta users list|add|remove|export|import|sync|settle F.kkd [--key K] [options] (see vorta users)",
         "list the users with their per-module records, add or remove one, export them as CSV, import a "
         "CSV file (a preview row by row; any error changes nothing and exits 1), or take the users changed "
         "at the modules into the file (sync --port P), or settle the users that differ between the modules "
         "and "
         "the file (settle)",
         runUsers},
        {"explain",
         "vorta explain --config F.kkd [--key K] (--user ID|--card HEX|--all-users) [--module A] "
         "--at \"YYYY-MM-DD HH:MM\" [--json]",
         "say whether a user passes a module's door at a local time and why, rule by rule (exit 0 granted, "
         "1 denied, 2 error), or list who passes",
         runExplain},
    };
    return kCommands;
}

} // namespace vorta::cli
