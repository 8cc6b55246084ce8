#!/usr/bin/env bash
# deps_test.sh SOURCE: scripts/deps.sh on a machine where everything is installed prints nothing and runs
# neither apt nor sudo (stand-ins on PATH record any call instead of running it), and every name it asks
# for is a real package, never a virtual one that could never count as installed.
set -uo pipefail
src=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$tmp/bin"
for tool in apt-get apt sudo; do
  printf '#!/bin/sh\necho "%s $*" >>"%s/calls"\n' "$tool" "$tmp" >"$tmp/bin/$tool"
  chmod +x "$tmp/bin/$tool"
done
fail=0
out=$(PATH="$tmp/bin:$PATH" bash "$src/scripts/deps.sh" 2>&1)
rc=$?
if [ $rc -ne 0 ] || [ -n "$out" ]; then
  echo "deps.sh printed (exit $rc): $out"
  fail=1
fi
if [ -s "$tmp/calls" ]; then
  echo "deps.sh ran: $(cat "$tmp/calls")"
  fail=1
fi
mapfile -t wanted < <(bash "$src/scripts/deps.sh" --list)
real=$(apt-cache show --no-all-versions "${wanted[@]}" 2>/dev/null | sed -n 's/^Package: //p' | sort -u)
for p in "${wanted[@]}"; do
  if ! grep -qx "$p" <<<"$real"; then
    echo "not a real package: $p"
    fail=1
  fi
done
exit $fail
