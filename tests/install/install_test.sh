#!/usr/bin/env bash
# install_test.sh BUILD LANGDIR WITH_UI: installs the build tree into a temporary prefix with
# `cmake --install`, then runs the installed programs from there: `vorta --version` and `vorta ports`, and
# (WITH_UI=1) VortaLight twice under the offscreen platform, the second copy being refused. The installed
# programs find their language folder (<prefix>/LANGDIR) and keep their files in the home folder, never
# beside themselves, although the test's bin folder is writable.
set -euo pipefail
build=$1
langdir=$2
with_ui=$3
tmp=$(mktemp -d)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  rm -rf "$tmp"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
# Waits until FILE contains TEXT (at most 30 s).
wait_for() {
  for _ in $(seq 1 300); do
    if [ -f "$1" ] && grep -qF -- "$2" "$1"; then return 0; fi
    sleep 0.1
  done
  fail "\"$2\" never appeared in $1"
}

prefix=$tmp/prefix
cmake --install "$build" --prefix "$prefix" >"$tmp/install.log" || { cat "$tmp/install.log"; fail "cmake --install"; }

for f in bin/vorta share/man/man1/vorta.1.gz share/doc/vortalight/README.md share/doc/vortalight/USER-GUIDE.md \
  share/doc/vortalight/PROTOCOL.md share/doc/vortalight/screenshots/main-window.png lib/udev/rules.d/70-vortalight.rules; do
  [ -e "$prefix/$f" ] || fail "$f is not installed"
done
[ -d "$prefix/$langdir" ] || fail "the language folder $langdir is not installed"
page=$(zcat "$prefix/share/man/man1/vorta.1.gz")
grep -q '^\.TH VORTA "1" "January 2018"' <<<"$page" || fail "vorta.1 is no manual page of the program's date"
# The help's Polish letters arrive whole (help2man's own C locale turned each into "?").
grep -q 'użycie: vorta <polecenie>' <<<"$page" || fail "vorta.1 does not hold the help's words intact"
! grep -q '??' <<<"$page" || fail "vorta.1 holds question marks for letters"

# The environment of a user who set nothing: the program folder falls back to the home folder.
export HOME=$tmp/home
unset VORTA_HOME VORTA_PORTS VORTA_SETTINGS XDG_CONFIG_HOME
mkdir -p "$HOME"
home_folder=$HOME/.local/share/VortaLight

expected=$("$build/cli/vorta" --version)
[ -n "$expected" ] || fail "the built vorta prints no version"
[ "$("$prefix/bin/vorta" --version)" = "$expected" ] || fail "the installed vorta --version differs from the built one"
"$prefix/bin/vorta" ports >"$tmp/ports.out" || fail "the installed vorta ports failed"
"$prefix/bin/vorta" help >/dev/null || fail "the installed vorta help failed"

if [ "$with_ui" = "1" ]; then
  for f in bin/VortaLight bin/vorta-sim share/applications/vortalight.desktop \
    share/icons/hicolor/scalable/apps/vortalight.svg share/icons/hicolor/48x48/apps/vortalight.png; do
    [ -e "$prefix/$f" ] || fail "$f is not installed"
  done
  export QT_QPA_PLATFORM=offscreen
  log=$home_folder/logs/VortaLight_inst.lg0
  "$prefix/bin/VortaLight" prm=/inst &
  first=$!
  pids+=("$first")
  wait_for "$log" "TSys.init ok"
  wait_for "$log" "lang $prefix/$langdir"
  "$prefix/bin/VortaLight" prm=/inst &
  second=$!
  pids+=("$second")
  wait_for "$log" "Program w tym katalogu o tym prm juz dziala"
  # The refused copy shows its message until it is closed, then ends with 1.
  kill -TERM "$second"
  code=0
  wait "$second" || code=$?
  [ "$code" = "1" ] || fail "the refused copy ended with $code instead of 1"
  kill -TERM "$first"
  code=0
  wait "$first" || code=$?
  [ "$code" = "0" ] || fail "the first copy ended with $code instead of 0"
  [ "$(grep -c 'TSys.init ok' "$log")" = "1" ] || fail "more than one copy started"
  pids=()
fi

# Nothing was written beside the installed programs.
extra=$(find "$prefix/bin" -mindepth 1 ! -name VortaLight ! -name vorta ! -name vorta-sim)
[ -z "$extra" ] || fail "files written beside the installed programs: $extra"
echo "installed into $prefix and ran from there: $(cat "$tmp/ports.out" | wc -l) ports listed"
