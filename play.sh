#!/usr/bin/env bash
# ./play.sh [brennic|oskvald|morvane]: installs what the build needs, builds,
# writes the game's sample data and starts the game in a window on it.
set -euo pipefail
cd "$(dirname "$0")"
GAME="${1:-brennic}"
case "$GAME" in brennic|oskvald|morvane) ;; *) echo "usage: $0 [brennic|oskvald|morvane]" >&2; exit 2;; esac
scripts/install-deps.sh
scripts/build.sh build -DCMAKE_BUILD_TYPE=Release -DGAMES_BENCH=OFF
cd "build/data/$GAME"
exec "../../$GAME/$GAME"
