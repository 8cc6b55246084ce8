#!/usr/bin/env bash
# pg_throwaway.sh starts a server that answers on its socket, and its stop leaves no folder behind.
set -uo pipefail
source "$(dirname "$0")/pg_throwaway.sh"
pg_throwaway_start || exit 1
dir=$PGT_DIR
answer=$(psql "$PGT_CONNINFO" -Atc "SELECT 6 * 7" 2>&1)
pg_throwaway_stop
if [ "$answer" != "42" ]; then echo "the server answered: $answer"; exit 1; fi
if [ -e "$dir" ]; then echo "$dir is left behind"; exit 1; fi
echo ok
