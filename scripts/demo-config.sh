#!/usr/bin/env bash
# demo-config.sh PORT CONFIG [VORTA]: makes the demo configuration CONFIG for the demo bus on PORT (a COM
# alias of the simulator): system "Demo" with the identifier 12AB34CD56 and the modules of the demo bus,
# then registers modules 1 and 2, which the simulator holds registered in the demo system. Fails when any
# step fails, so a demo never starts on a half-made configuration.
set -euo pipefail
port=$1
config=$2
vorta=${3:-$(cd "$(dirname "$0")/.." && pwd)/build/cli/vorta}
id=12AB34CD56
rm -f "$config"
"$vorta" config new "$config" --name Demo --id "$id" --port "$port" --modules 1,2,3,7 \
  --description "Demo system on the simulated bus" >/dev/null
"$vorta" register --port "$port" --config "$config" --module 1 >/dev/null
"$vorta" register --port "$port" --config "$config" --module 2 >/dev/null
