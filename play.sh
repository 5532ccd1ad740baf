#!/usr/bin/env bash
# ./play.sh brennic|oskvald|morvane: installs what building and playing
# need, builds the game (JOBS parallel jobs, default all cores), writes its
# sample data and starts the game in a window on it.
set -euo pipefail
usage() {
  cat >&2 <<EOF
usage: $0 GAME      (JOBS=N sets the parallel build jobs)
GAME is one of:
  brennic   a side-scrolling shooter, played with a game pad (two sticks)
  oskvald   a side-scrolling sword action game, played with the keyboard
  morvane   a stage-based action game, played with the keyboard or a game pad
EOF
  exit 2
}
[ $# -eq 1 ] || usage
GAME="$1"
case "$GAME" in brennic|oskvald|morvane) ;; *) usage;; esac
cd "$(dirname "$0")"
JOBS="${JOBS:-$(nproc)}"
scripts/install-deps.sh
GEN=()
if command -v ninja >/dev/null; then GEN=(-G Ninja); fi
cmake -S . -B build "${GEN[@]}" -DCMAKE_BUILD_TYPE=Release -DGAMES_BENCH=OFF -DGAMES_TESTS=OFF
cmake --build build -j"$JOBS" --target "$GAME" "$GAME-data"
cd "build/data/$GAME"
exec "../../$GAME/$GAME"
