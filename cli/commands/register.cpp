// vorta register: registers the modules into the configuration.
#include "cli/commands/transfer_common.hpp"

namespace vorta::cli {

int runRegister(const Args& args, std::ostream& out, std::ostream& err) {
    return runTransferCommand(TransferCommand::Register, args, out, err);
}

} // namespace vorta::cli
