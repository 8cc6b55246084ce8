#pragma once
// The common part of "vorta read", "write" and "register": loads the configuration, opens the port, runs
// the job, prints its lines as the job list shows them and saves the configuration.
#include "cli/commands/command.hpp"

namespace vorta::cli {

enum class TransferCommand { Read, Write, Register, SyncUsers, SettleUsers };

int runTransferCommand(TransferCommand which, const Args& args, std::ostream& out, std::ostream& err);

} // namespace vorta::cli
