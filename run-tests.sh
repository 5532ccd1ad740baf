#!/usr/bin/env bash
# ./run-tests.sh: installs what the build needs, builds, and runs every test
# suite; then again under AddressSanitizer and UndefinedBehaviorSanitizer.
# SKIP_SANITIZE=1 skips the second build; JOBS sets the parallel jobs;
# GAMES_WERROR=ON makes warnings errors (CI).
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh --tests
export SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-dummy}" SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
export JOBS="${JOBS:-$(nproc)}"

# The tests and benchmarks on: ./play.sh may have turned them off in build/.
scripts/build.sh build -DCMAKE_BUILD_TYPE=Release -DGAMES_TESTS=ON -DGAMES_BENCH=ON \
  -DGAMES_WERROR="${GAMES_WERROR:-OFF}"
ctest --test-dir build --output-on-failure --timeout 300 -j"$JOBS"

if [ "${SKIP_SANITIZE:-0}" != "1" ]; then
  scripts/build.sh build-asan -DCMAKE_BUILD_TYPE=Debug -DGAMES_SANITIZE=ON -DGAMES_BENCH=OFF -DGAMES_TESTS=ON \
    -DGAMES_WERROR="${GAMES_WERROR:-OFF}"
  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir build-asan --output-on-failure --timeout 600 -j"$JOBS"
fi
