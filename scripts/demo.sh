#!/usr/bin/env bash
# demo.sh: a living demo system. Starts the bus simulator with a few modules (two registered ones with
# events, one factory-fresh, one of another system), makes the demo configuration on the simulator's COM
# alias when it is missing, and starts VortaLight, which opens it after the login ("vrbex" / "47290" are
# filled in). The simulator ends when VortaLight ends.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${VORTA_BUILD:-$root/build}
export VORTA_HOME=${VORTA_HOME:-$build/home}
export VORTA_PORTS=${VORTA_PORTS:-$VORTA_HOME/ports}
export VORTA_SETTINGS=${VORTA_SETTINGS:-$VORTA_HOME/settings}
mkdir -p "$VORTA_HOME/dane" "$VORTA_PORTS" "$VORTA_SETTINGS"

sim_out=$(mktemp)
sim_pid=""
cleanup() {
  if [ -n "$sim_pid" ] && kill -0 "$sim_pid" 2>/dev/null; then
    kill "$sim_pid" 2>/dev/null || true
    wait "$sim_pid" 2>/dev/null || true
  fi
  rm -f "$sim_out"
}
trap cleanup EXIT INT TERM

"$build/sim/vorta-sim" --modules "$root/scripts/demo-modules.txt" --control "$VORTA_HOME/vorta-sim.sock" \
  >"$sim_out" &
sim_pid=$!
for _ in $(seq 1 100); do
  grep -q '^modules' "$sim_out" && break
  kill -0 "$sim_pid" 2>/dev/null || { cat "$sim_out" >&2; exit 1; }
  sleep 0.1
done
port=$(awk '/^alias/{print $2}' "$sim_out")
if [ -z "$port" ] || [ "$port" = "-" ]; then
  echo "demo: the simulator gave no COM alias" >&2
  exit 1
fi
echo "demo: simulator on $port ($(awk '/^device/{print $2}' "$sim_out"))"

config="$VORTA_HOME/dane/Demo.kkd"
vorta="$build/cli/vorta"
if [ -x "$vorta" ]; then
  # The configuration keeps its port name: make it again when the simulator got another alias, or when
  # an older demo left one whose identifier cannot open the link.
  if [ -f "$config" ] && { [ "$(cat "$VORTA_HOME/demo-port" 2>/dev/null)" != "$port" ] ||
    ! "$vorta" config info "$config" --json 2>/dev/null | grep -q '"systemIdOpensLink": true'; }; then
    rm -f "$config"
  fi
  if [ ! -f "$config" ]; then
    if ! bash "$root/scripts/demo-config.sh" "$port" "$config" "$vorta"; then
      echo "demo: the demo configuration could not be made" >&2
      rm -f "$config"
      exit 1
    fi
    echo "$port" >"$VORTA_HOME/demo-port"
  fi
  export VORTA_OPEN=${VORTA_OPEN:-$config}
fi

status=0
"$build/ui/VortaLight" "$@" || status=$?
exit "$status"
