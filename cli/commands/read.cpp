// vorta read: reads the data of the modules into the module-side copies and lists the comparison.
#include "cli/commands/transfer_common.hpp"

namespace vorta::cli {

int runRead(const Args& args, std::ostream& out, std::ostream& err) {
    return runTransferCommand(TransferCommand::Read, args, out, err);
}

} // namespace vorta::cli
