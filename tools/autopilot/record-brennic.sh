#!/usr/bin/env bash
# record-brennic.sh AUTOPILOT DATA_GENERATOR OUT_DIR: plays Brennic with the
# autopilot on freshly generated sample data and writes OUT_DIR/brennic.txt
# and OUT_DIR/brennic.setting.dat. Usually run through the build:
#   cmake --build build --target brennic-playthrough
set -euo pipefail
AUTOPILOT="$1"; GENERATOR="$2"; OUT="$3"
WORK="$(mktemp -d /tmp/brennic_record_XXXXXX)"
trap 'rm -rf "$WORK"' EXIT
"$GENERATOR" "$WORK/data" > /dev/null
mkdir -p "$OUT"
"$AUTOPILOT" "$WORK/data" "$OUT/brennic.txt" "$OUT/brennic.setting.dat"
echo "wrote $OUT/brennic.txt ($(grep -c -v '^#' "$OUT/brennic.txt") events)"
