#!/usr/bin/env bash
# Installs what building and playing need on Debian (as root, or with sudo);
# with --tests also what only the tests, benchmarks and fuzzers need.
set -euo pipefail
PACKAGES=(build-essential cmake ninja-build pkg-config
          libsdl2-dev libpng-dev zlib1g-dev libogg-dev libvorbis-dev libsamplerate0-dev)
if [ "${1:-}" = "--tests" ]; then
  PACKAGES+=(libgtest-dev libgmock-dev libbenchmark-dev clang xvfb x11-utils)
fi
missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
$SUDO apt-get update
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
