#!/usr/bin/env bash
# scripts/folder-deps.sh passes a tree whose core folders include downwards only and fails one where two
# folders include each other through a third.
set -euo pipefail
script=$1
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree"/core/{a,b,c/sub}
printf '#include "core/b/b.hpp"\n' >"$tree"/core/a/a.cpp
printf '#include <vector>\n  #include "core/c/c.hpp"\n' >"$tree"/core/b/b.hpp
printf '#include "core/c/c.hpp"\n' >"$tree"/core/c/sub/s.cpp

bash "$script" "$tree" >"$tree"/out || { echo "a downward tree was refused:"; cat "$tree"/out; exit 1; }
grep -q 'a  *-> b' "$tree"/out || { echo "edge a -> b not printed"; cat "$tree"/out; exit 1; }

printf '#include "core/a/a.hpp"\n' >"$tree"/core/c/sub/back.cpp
if bash "$script" "$tree" >"$tree"/out; then
  echo "the cycle a -> b -> c -> a was not found:"
  cat "$tree"/out
  exit 1
fi
grep -q FAIL "$tree"/out || { echo "no FAIL line"; cat "$tree"/out; exit 1; }
echo ok
