#!/usr/bin/env bash
# Sets up a fresh Debian machine, builds, prepares the shop database when
# there is none, and starts the program.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
scripts/build.sh
export VEKORAL_HOME="${VEKORAL_HOME:-$PWD/shop}"
mkdir -p "$VEKORAL_HOME"
if [ ! -f "$VEKORAL_HOME/data/vekor.wod" ]; then
  build/tools/vekoral-prepare "$VEKORAL_HOME"
fi
exec build/src/vekoral
