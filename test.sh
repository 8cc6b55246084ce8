#!/usr/bin/env bash
# Sets up a fresh Debian machine, builds everything and runs every test:
# the normal build (with the Qt windows and benchmarks), its end-to-end tests once more as a user who is not
# root when started as root, an ASan/UBSan build and a ThreadSanitizer build of the non-GUI tests, and the
# clang-format check. Exits non-zero when anything fails.
set -uo pipefail
root=$(cd "$(dirname "$0")" && pwd)
cd "$root"
jobs=${VORTA_JOBS:-$(nproc)}
export CTEST_PARALLEL_LEVEL=$jobs
status=0

bash scripts/deps.sh || exit 1

echo "== clang-format"
bash scripts/format-check.sh || status=1

echo "== build (release)"
# VORTA_MODEL_LOCK_CHECK: the test programs (the window tests too) stop at a model lock fault, though the
# build is a release build; the program itself only logs one.
if bash scripts/build.sh build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVORTA_BUILD_UI=ON -DVORTA_BUILD_BENCH=ON \
     -DVORTA_MODEL_LOCK_CHECK=ON; then
  echo "== tests (release)"
  (cd build && ctest -j "$jobs" --output-on-failure --timeout 600) || status=1
  # Started as root, the end-to-end tests run once more as a user who is not root, as users run them.
  if [ "$(id -u)" -eq 0 ]; then
    bash scripts/e2e-unprivileged.sh build || status=1
  fi
else
  status=1
fi

echo "== build (ASan/UBSan, no GUI)"
if bash scripts/build.sh build-asan -DCMAKE_BUILD_TYPE=Debug -DVORTA_SANITIZE=ON -DVORTA_BUILD_UI=OFF \
     -DVORTA_BUILD_BENCH=OFF -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g"; then
  echo "== tests (ASan/UBSan)"
  (cd build-asan && ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
     ctest -j "$jobs" --output-on-failure --timeout 900) || status=1
else
  status=1
fi

# Every thread of the non-GUI tests (worker, link reader, simulator, the stress test's editing thread) under
# ThreadSanitizer: any report fails the test (exit code 66). No suppressions.
echo "== build (ThreadSanitizer, no GUI)"
if bash scripts/build.sh build-tsan -DCMAKE_BUILD_TYPE=Debug -DVORTA_TSAN=ON -DVORTA_BUILD_UI=OFF \
     -DVORTA_BUILD_BENCH=OFF -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g"; then
  echo "== tests (ThreadSanitizer)"
  (cd build-tsan && TSAN_OPTIONS=second_deadlock_stack=1 ctest -j "$jobs" --output-on-failure --timeout 900) \
    || status=1
else
  status=1
fi

if [ $status -eq 0 ]; then echo "ALL CHECKS PASSED"; else echo "SOME CHECKS FAILED"; fi
exit $status
