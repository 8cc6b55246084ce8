#!/usr/bin/env bash
# e2e-unprivileged.sh BUILD: runs the end-to-end tests of the build tree BUILD (CTest label "e2e": the
# command-line tool and the simulator on real pseudo-terminals, the demo's configuration steps, the window
# tests that drive a simulated bus) once more as a user who is not root, as every user of the program
# runs them: root ignores permissions and some locks, so a test that passes as root proves nothing for
# them. The user "vorta-e2e" is made for the purpose (no login, no home). Run as root; ./test.sh does.
set -uo pipefail
build=$(cd "$1" && pwd)
user=vorta-e2e
jobs=${VORTA_JOBS:-$(nproc)}
if [ "$(id -u)" -ne 0 ]; then
  echo "e2e-unprivileged: only root runs this; as any other user the normal test run is already unprivileged" >&2
  exit 2
fi
if ! id -u "$user" >/dev/null 2>&1; then
  useradd --system --user-group --no-create-home --home-dir /nonexistent --shell /usr/sbin/nologin "$user" ||
    exit 1
fi
# The user must reach the build tree: open every folder above it that other users cannot pass.
dir=$build
while [ "$dir" != "/" ]; do
  if ! runuser -u "$user" -- test -x "$dir" 2>/dev/null; then
    echo "e2e-unprivileged: letting $user pass through $dir"
    setfacl -m "u:$user:x" "$dir" 2>/dev/null || chmod o+x "$dir" || exit 1
  fi
  dir=$(dirname "$dir")
done
work=$(mktemp -d /tmp/vorta-e2e.XXXXXX)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/home" "$work/tmp" "$work/run"
chmod 700 "$work/run"
# CTest writes its records into the folder it runs in: a folder of the user's own that takes the build's
# tests in.
printf 'subdirs("%s")\n' "$build" >"$work/CTestTestfile.cmake"
chown -R "$user:" "$work"
echo "== tests (end to end, as user $user)"
cd "$work" && runuser -u "$user" -- env -i PATH=/usr/local/bin:/usr/bin:/bin HOME="$work/home" \
  TMPDIR="$work/tmp" XDG_RUNTIME_DIR="$work/run" LANG=C.UTF-8 \
  ctest -L e2e -j "$jobs" --output-on-failure --timeout 600
