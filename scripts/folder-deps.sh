#!/usr/bin/env bash
# Prints the include graph between the folders of core/ ("from -> to") and fails when it has a cycle:
# no folder of the core includes, directly or through others, a folder that includes it.
# Usage: scripts/folder-deps.sh [source root]
set -euo pipefail
root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
cd "$root"

edges=$(grep -rEo '^[[:space:]]*#[[:space:]]*include[[:space:]]*"core/[a-z_]+/' core --include='*.hpp' --include='*.cpp' |
  sed -E 's|^core/([a-z_]+)/[^:]*:.*"core/([a-z_]+)/$|\1 \2|' |
  awk '$1 != $2' | sort -u || true)

echo "core folder includes (from -> to):"
if [[ -n "$edges" ]]; then
  awk '{ printf "  %-12s -> %s\n", $1, $2 }' <<<"$edges"
fi

# tsort names every loop on standard error and exits non-zero when the graph has one.
loops=$(mktemp)
trap 'rm -f "$loops"' EXIT
if ! order=$(tsort <<<"$edges" 2>"$loops"); then
  echo "FAIL: folders of core include each other in a cycle:"
  sed 's/^tsort: -: //; s/^tsort: /  /' "$loops"
  exit 1
fi
echo "no cycle; from the top down: $(tr '\n' ' ' <<<"$order")"
