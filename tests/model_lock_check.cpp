// Linked into every test program (CMake option VORTA_MODEL_LOCK_CHECK, on by default): a model lock fault
// (the model changed without its lock, the lock taken twice, a bus request with it held) stops the test at
// once, also in a release build, where the program itself only logs it. So the window tests, which run only
// in the release build, check the windows' locking.
#include "core/controller/model_lock.hpp"

namespace {

const bool g_faultsFatal = [] {
    vorta::setModelLockFaultsFatal(true);
    return true;
}();

} // namespace
