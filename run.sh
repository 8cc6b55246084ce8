#!/usr/bin/env bash
# Sets up a fresh Debian machine, builds VortaLight and starts it on its embedded default:
# a simulated bus with demo modules (when the simulator is built) and the program on its COM alias.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
cd "$root"
bash scripts/deps.sh
bash scripts/build.sh build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVORTA_BUILD_UI=ON
export VORTA_HOME=${VORTA_HOME:-$root/build/home}
mkdir -p "$VORTA_HOME"
if [ -x build/sim/vorta-sim ] && [ -x scripts/demo.sh ]; then
  exec bash scripts/demo.sh "$@"
fi
exec build/ui/VortaLight "$@"
