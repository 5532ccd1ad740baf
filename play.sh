#!/usr/bin/env bash
# ./play.sh [brennic|oskvald|morvane]: installs what building and playing
# need, builds the game (JOBS parallel jobs, default all cores), writes its
# sample data and starts the game in a window on it.
set -euo pipefail
cd "$(dirname "$0")"
GAME="${1:-brennic}"
case "$GAME" in brennic|oskvald|morvane) ;; *) echo "usage: $0 [brennic|oskvald|morvane]" >&2; exit 2;; esac
JOBS="${JOBS:-$(nproc)}"
scripts/install-deps.sh
GEN=()
if command -v ninja >/dev/null; then GEN=(-G Ninja); fi
cmake -S . -B build "${GEN[@]}" -DCMAKE_BUILD_TYPE=Release -DGAMES_BENCH=OFF -DGAMES_TESTS=OFF
cmake --build build -j"$JOBS" --target "$GAME" "$GAME-data"
cd "build/data/$GAME"
exec "../../$GAME/$GAME"
