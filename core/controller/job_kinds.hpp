#pragma once
// The job vocabulary shared by the command queue (worker), the transfers and the module state (which
// asks for a synchronisation itself): what a job does and which part of a module's data it covers.
#include <cstdint>

namespace vorta {

/// Job types (the queue command).
enum JobType : std::uint8_t {
    kJobReadOptions = 0,
    kJobReadSchedules = 1,
    kJobReadUsers = 2,
    kJobReadAll = 3,
    kJobReadCompare = 5,
    kJobWriteOptions = 9,
    kJobWriteSchedules = 10,
    kJobWrite = 12,
    kJobWriteCompared = 13,
    kJobSync = 14,
    kJobRegister = 17,
    kJobRegisterAll = 18,
    kJobSetTime = 19,
    kJobDoorUnblockOn = 21,
    kJobDoorUnblockOff = 22,
    kJobNone = 24,
    kJobWriteSystemId = 25,
    kJobCompareAll = 26,
    kJobEndWorker = 27,
    kJobReadState = 28,
};

/// The read and write kinds: what part of a module's data a job covers.
enum TransferKind : std::int32_t {
    kTransferNone = -1, ///< a job that moves no configuration data
    kTransferOptions = 1,
    kTransferSchedules = 2,
    kTransferUsers = 6,
    kTransferAll = 7,
    kTransferCopies = 8, ///< write-back of the module-side copies (synchronisation)
};

} // namespace vorta
