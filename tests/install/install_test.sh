#!/usr/bin/env bash
# install_test.sh BUILD LANGDIR WITH_UI: installs the build tree into a temporary prefix with
# `cmake --install`, then runs the installed programs from there: `vorta --version`, `vorta ports`, the
# language modules and Qt's translations with `vorta lang list`, and (WITH_UI=1) VortaLight twice under the
# offscreen platform, the second copy being refused. The installed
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

# The language folder holds the ten modules, nothing else of ours, and Qt's own translations of its buttons
# (the eleven languages, the system's copies unchanged); the installed vorta lists them from its own folder
# and speaks the one asked for.
modules=$(cd "$prefix/$langdir" && ls vo_lang*.so | sort | tr '\n' ' ')
[ "$modules" = "vo_langDE.so vo_langEN.so vo_langEs.so vo_langFR.so vo_langHU.so vo_langIT.so vo_langNL.so vo_langRU.so vo_langSK.so vo_langTR.so " ] ||
  fail "the language folder holds $modules"
for xx in pl tr en hu nl it sk ru fr de es; do
  cmp -s "$prefix/$langdir/qt/qtbase_$xx.qm" "/usr/share/qt6/translations/qtbase_$xx.qm" ||
    fail "qtbase_$xx.qm is not installed as the system has it"
done
"$prefix/bin/vorta" lang list >"$tmp/lang.out" 2>"$tmp/lang.err" || fail "the installed vorta lang list failed"
[ ! -s "$tmp/lang.err" ] || fail "vorta lang list left modules out: $(cat "$tmp/lang.err")"
[ "$(wc -l <"$tmp/lang.out")" = "11" ] || fail "vorta lang list lists $(wc -l <"$tmp/lang.out") entries: $(cat "$tmp/lang.out")"
grep -qxF "* PL	Polski (Polish)	1250	" "$tmp/lang.out" || fail "Polish is not listed first and chosen"
while IFS=: read -r code name page; do
  grep -qxF "  $code	$name	$page	$prefix/$langdir/vo_lang$code.so" "$tmp/lang.out" ||
    fail "vorta lang list lacks $code ($name) from the installed folder: $(cat "$tmp/lang.out")"
done <<'LIST'
TR:Turkish:1254
EN:English:1252
HU:Hungary:1250
NL:Dutch:1252
IT:Italian:1252
SK:Slovak:1250
RU:Russian:1251
FR:French:1252
DE:German:1252
Es:Spanish:1252
LIST
VORTA_LANG=EN "$prefix/bin/vorta" events decode 073C231C00002A00 --now 2012-03-01 | grep -q "Closing door after forced entry" ||
  fail "the installed vorta does not speak English under VORTA_LANG=EN"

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
