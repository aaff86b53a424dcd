#!/usr/bin/env bash
# Sets up a fresh Debian machine, builds, prepares the shop database when
# the folder has neither database nor key, and starts the program.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
scripts/build.sh
export VEKORAL_HOME="${VEKORAL_HOME:-$PWD/shop}"
mkdir -p "$VEKORAL_HOME"
db="$VEKORAL_HOME/data/vekor.wod"
key="$VEKORAL_HOME/data/vekor.key"
present() { [ -e "$1" ] || [ -L "$1" ]; }
if ! present "$db" && ! present "$key"; then
  build/tools/vekoral-prepare "$VEKORAL_HOME"
elif ! present "$db"; then
  echo "$key is there but $db is missing." >&2
  echo "Put back the database that belongs to this key (for example from a backup)." >&2
  echo "Only when the key belongs to no database, move it elsewhere and run again to prepare a new shop." >&2
  exit 1
elif ! present "$key"; then
  echo "$db is there but its key $key is missing." >&2
  echo "Put back the key file that was kept with this database, then run again." >&2
  exit 1
fi
exec build/src/vekoral
