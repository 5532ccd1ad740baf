#!/usr/bin/env bash
# Regenerates the recorded playthroughs in tests/playthroughs/ from the
# current sample data: builds the pilots, writes fresh data and lets each
# pilot play its game and write the script. Usage:
#   scripts/playthroughs.sh [BUILD_DIR]     (default: build, a Release tree)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build=${1:-build}
targets=()
for game in oskvald morvane; do
  [ -f tools/pilots/${game}_pilot.cpp ] && targets+=(${game}-pilot make-${game}-data)
done
cmake --build "$build" --target "${targets[@]}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for game in oskvald morvane; do
  [ -x "$build/tools/pilots/${game}-pilot" ] || continue
  "$build/tools/sampledata/make-${game}-data" "$work/$game"
  (cd "$work/$game" && "$root/$build/tools/pilots/${game}-pilot" "$root/tests/playthroughs/${game}.txt")
done
