// vorta write: writes the configuration into the modules.
#include "cli/commands/transfer_common.hpp"

namespace vorta::cli {

int runWrite(const Args& args, std::ostream& out, std::ostream& err) {
    return runTransferCommand(TransferCommand::Write, args, out, err);
}

} // namespace vorta::cli
