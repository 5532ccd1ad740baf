#!/usr/bin/env bash
# build.sh DIR [cmake options...]: configures and builds everything in DIR
# (JOBS parallel jobs, default all cores).
set -euo pipefail
cd "$(dirname "$0")/.."
DIR="$1"; shift
GEN=()
if command -v ninja >/dev/null; then GEN=(-G Ninja); fi
cmake -S . -B "$DIR" "${GEN[@]}" "$@"
cmake --build "$DIR" -j"${JOBS:-$(nproc)}"
