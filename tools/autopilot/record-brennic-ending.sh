#!/usr/bin/env bash
# record-brennic-ending.sh AUTOPILOT DATA_GENERATOR OUT_DIR: plays Brennic to
# the long ending with the autopilot (--ending) on freshly generated sample
# data and, if it gets there, writes OUT_DIR/brennic-ending.txt (played with
# the default settings: no setting file). Usually run through the build:
#   cmake --build build --target brennic-ending-playthrough
set -euo pipefail
AUTOPILOT="$1"; GENERATOR="$2"; OUT="$3"
WORK="$(mktemp -d /tmp/brennic_record_XXXXXX)"
trap 'rm -rf "$WORK"' EXIT
"$GENERATOR" "$WORK/data" > /dev/null
"$AUTOPILOT" --ending "$WORK/data" "$WORK/brennic-ending.txt"
mkdir -p "$OUT"
mv "$WORK/brennic-ending.txt" "$OUT/brennic-ending.txt"
echo "wrote $OUT/brennic-ending.txt ($(grep -c -v '^#' "$OUT/brennic-ending.txt") events)"
