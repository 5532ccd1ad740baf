#!/usr/bin/env bash
# ./play.sh [brennic|oskvald|morvane]: installs what the build needs, builds,
# writes the game's sample data and starts the game in a window on it.
set -euo pipefail
cd "$(dirname "$0")"
GAME="${1:-brennic}"
case "$GAME" in brennic|oskvald|morvane) ;; *) echo "usage: $0 [brennic|oskvald|morvane]" >&2; exit 2;; esac
scripts/install-deps.sh
GEN=()
if command -v ninja >/dev/null; then GEN=(-G Ninja); fi
cmake -S . -B build "${GEN[@]}" -DCMAKE_BUILD_TYPE=Release -DGAMES_BENCH=OFF
cmake --build build -j"$(nproc)" --target "$GAME" "$GAME-data"
cd "build/data/$GAME"
exec "../../$GAME/$GAME"
