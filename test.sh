#!/usr/bin/env bash
# Sets up a fresh Debian machine, builds everything and runs every test:
# the normal build (with the Qt windows and benchmarks), its end-to-end tests once more as a user who is not
# root when started as root, an ASan/UBSan build and a ThreadSanitizer build of the non-GUI tests, and the
# clang-format check. Exits non-zero when anything fails.
#
# Faster from a fresh clone: the normal and the ASan/UBSan builds compile their sources in batches
# (VORTA_UNITY, cmake/VortaHelpers.cmake), while the ThreadSanitizer build compiles every file on its own, so
# each one is still checked to compile alone. Debug information is line tables only (-g1): backtraces and
# sanitizer reports still name file and line, and the compiler writes a quarter of the bytes. The tests of a
# build mostly wait (timers, pseudo-terminals, child programs): they run while the next build compiles, at a
# higher priority than the build, and their output follows once they end; the ThreadSanitizer tests, the
# longest, run behind the last build. Every phase prints its time: wall, and the processor time of all it ran
# (a build's figure also holds that of a test run that ended during it).
set -uo pipefail
root=$(cd "$(dirname "$0")" && pwd)
cd "$root"
jobs=${VORTA_JOBS:-$(nproc)}
export CTEST_PARALLEL_LEVEL=$jobs
TIMEFORMAT='   (%R s; processor %U s user, %S s system)'
status=0

bash scripts/deps.sh || exit 1

echo "== clang-format"
bash scripts/format-check.sh || status=1

build() { nice -n 10 bash scripts/build.sh "$@"; }

release_tests() {
  local rc=0
  (cd build && ctest -j "$jobs" --output-on-failure --timeout 600) || rc=1
  # Started as root, the end-to-end tests run once more as a user who is not root, as users run them.
  if [ "$(id -u)" -eq 0 ]; then
    bash scripts/e2e-unprivileged.sh build || rc=1
  fi
  return $rc
}
# They run last, alone on the machine, and mostly wait on timers and pseudo-terminals (less than half a core
# of processor time at two at once): twice as many run at once.
asan_tests() (
  cd build-asan && ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest -j "$((jobs * 2))" --output-on-failure --timeout 900
)
# Every thread of the non-GUI tests (worker, link reader, simulator, the stress test's editing thread) under
# ThreadSanitizer: any report fails the test (exit code 66). No suppressions.
tsan_tests() (
  cd build-tsan && TSAN_OPTIONS=second_deadlock_stack=1 ctest -j "$jobs" --output-on-failure --timeout 900
)

# One test run at a time goes on in the background while a build compiles; an interrupt ends it too.
bg_pid=""
bg_name=""
bg_log=$(mktemp)
trap 'rm -f "$bg_log"' EXIT
trap 'trap - INT TERM; kill 0' INT TERM
tests_behind() { # NAME FUNCTION: runs the test function in the background, its output kept for later
  bg_name=$1
  (time "$2") >"$bg_log" 2>&1 &
  bg_pid=$!
}
tests_wait() { # waits for the test run in the background and prints what it printed
  [ -n "$bg_pid" ] || return 0
  wait "$bg_pid" || status=1
  bg_pid=""
  echo "== $bg_name"
  cat "$bg_log"
}

echo "== build (release)"
# VORTA_MODEL_LOCK_CHECK: the test programs (the window tests too) stop at a model lock fault, though the
# build is a release build; the program itself only logs one.
if time build build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVORTA_BUILD_UI=ON -DVORTA_BUILD_BENCH=ON \
     -DVORTA_MODEL_LOCK_CHECK=ON -DVORTA_UNITY=ON -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG"; then
  tests_behind "tests (release)" release_tests
else
  status=1
fi

echo "== build (ThreadSanitizer, no GUI)"
time build build-tsan -DCMAKE_BUILD_TYPE=Debug -DVORTA_TSAN=ON -DVORTA_BUILD_UI=OFF -DVORTA_BUILD_BENCH=OFF \
  -DVORTA_UNITY=OFF -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1"
tsan_built=$?
tests_wait
if [ $tsan_built -eq 0 ]; then
  tests_behind "tests (ThreadSanitizer)" tsan_tests
else
  status=1
fi

echo "== build (ASan/UBSan, no GUI)"
time build build-asan -DCMAKE_BUILD_TYPE=Debug -DVORTA_SANITIZE=ON -DVORTA_BUILD_UI=OFF -DVORTA_BUILD_BENCH=OFF \
  -DVORTA_UNITY=ON -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1"
asan_built=$?
tests_wait
if [ $asan_built -eq 0 ]; then
  echo "== tests (ASan/UBSan)"
  time asan_tests || status=1
else
  status=1
fi

if [ $status -eq 0 ]; then echo "ALL CHECKS PASSED"; else echo "SOME CHECKS FAILED"; fi
exit $status
