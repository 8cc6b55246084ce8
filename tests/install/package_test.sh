#!/usr/bin/env bash
# package_test.sh SOURCE BUILD VERSION: makes the Debian package with scripts/package.sh from the build tree
# BUILD, unpacks it with dpkg-deb and checks what it holds (programs, desktop entry validated with
# desktop-file-validate, icons, udev rule, manual pages, documents), its control fields (name, version,
# maintainer, dependencies computed from the programs' libraries, no maintainer scripts) and that lintian
# finds no error; its warnings are printed. Skipped (77) only when dpkg-deb is missing.
set -euo pipefail
src=$1
build=$2
version=$3
if ! command -v dpkg-deb >/dev/null; then
  echo "SKIPPED: dpkg-deb is missing (scripts/deps.sh installs dpkg-dev)"
  exit 77
fi
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
for tool in desktop-file-validate lintian; do
  command -v "$tool" >/dev/null || fail "$tool is missing (scripts/deps.sh installs it)"
done
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

start=$(date +%s)
deb=$(bash "$src/scripts/package.sh" --no-build "$build" "$tmp/pkg")
echo "package made in $(($(date +%s) - start)) s: $(basename "$deb") ($(stat -c %s "$deb") bytes)"
[ "$(basename "$deb")" = "vortalight_${version}_amd64.deb" ] || fail "unexpected package name $(basename "$deb")"

# ---- control fields (a grep -q reading a pipe may end before the writer, which then fails under pipefail:
# the checks read whole outputs)
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = "vortalight" ] || fail "Package is $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version is $(field Version)"
[ "$(field Architecture)" = "amd64" ] || fail "Architecture is $(field Architecture)"
grep -Eq '^[^<]+ <[^@>]+@[^>]+>$' <<<"$(field Maintainer)" || fail "Maintainer is \"$(field Maintainer)\""
grep -q 'RS-485' <<<"$(field Description)" || fail "no description"
depends=$(field Depends)
echo "$depends" | tr ',' '\n' | sed 's/^ *//; s/ .*//' >"$tmp/depends"
for lib in libc6 libstdc++6 libqt6widgets6 libqt6core6 libhpdf-2.3.0 fonts-liberation; do
  grep -qxF "$lib" "$tmp/depends" || fail "Depends lacks $lib: $depends"
done
dpkg-deb --ctrl-tarfile "$deb" | tar -t >"$tmp/control.list"
if grep -Eq '(pre|post)(inst|rm)$' "$tmp/control.list"; then
  fail "the package has maintainer scripts: $(tr '\n' ' ' <"$tmp/control.list")"
fi

# ---- files
root=$tmp/root
dpkg-deb -x "$deb" "$root"
for f in usr/bin/VortaLight usr/bin/vorta usr/bin/vorta-sim; do
  [ -x "$root/$f" ] || fail "$f is missing"
  grep -q 'ELF 64-bit.*stripped' <<<"$(file -b "$root/$f")" || fail "$f: $(file -b "$root/$f")"
  grep -q 'not stripped' <<<"$(file -b "$root/$f")" && fail "$f is not stripped"
done
for f in usr/share/applications/vortalight.desktop usr/share/icons/hicolor/scalable/apps/vortalight.svg \
  usr/lib/udev/rules.d/70-vortalight.rules usr/share/man/man1/vorta.1.gz usr/share/man/man1/vorta-sim.1.gz \
  usr/share/man/man1/VortaLight.1.gz usr/share/doc/vortalight/copyright usr/share/doc/vortalight/changelog.gz \
  usr/share/doc/vortalight/README.md usr/share/doc/vortalight/USER-GUIDE.md usr/share/doc/vortalight/PROTOCOL.md \
  usr/share/doc/vortalight/screenshots/login.png; do
  [ -f "$root/$f" ] || fail "$f is missing"
done
[ -d "$root/usr/lib/vortalight/lang" ] || fail "the language folder is missing"
for size in 16 32 48 64 128 256; do
  png=$root/usr/share/icons/hicolor/${size}x${size}/apps/vortalight.png
  grep -q "PNG image data, $size x $size," <<<"$(file -b "$png")" || fail "icon ${size}x${size}: $(file -b "$png")"
done
desktop-file-validate "$root/usr/share/applications/vortalight.desktop" || fail "the desktop entry is not valid"
grep -qx 'Exec=VortaLight' "$root/usr/share/applications/vortalight.desktop" || fail "the desktop entry starts something else"
grep -qx 'Icon=vortalight' "$root/usr/share/applications/vortalight.desktop" || fail "the desktop entry shows another icon"
# Every rule line is a list of KEY op "value" pairs; converters get the group dialout.
rules=$root/usr/lib/udev/rules.d/70-vortalight.rules
pair='[A-Z_.]+(\{[^}]+\})?(==|!=|=|\+=|:=)"[^"]*"'
bad=$(grep -Ev '^(#.*)?$' "$rules" | grep -Ev "^$pair(, $pair)*\$" || true)
[ -z "$bad" ] || fail "udev rule lines that do not parse: $bad"
grep -q 'GROUP="dialout"' "$rules" || fail "the udev rule gives no group dialout"
grep -q 'SYMLINK+="serial/by-id/' "$rules" || fail "the udev rule gives no by-id name"
grep -q 'VORTA_Light' <<<"$("$root/usr/bin/vorta" --version)" || fail "the packaged vorta does not run"

# ---- lintian: no errors; warnings are listed
lintian --tag-display-limit 0 "$deb" >"$tmp/lintian.out" 2>&1 || true
grep -E '^(E|W): ' "$tmp/lintian.out" || echo "lintian: no errors, no warnings"
if grep -q '^E: ' "$tmp/lintian.out"; then fail "lintian reports errors"; fi
echo "package checked in $(($(date +%s) - start)) s"
