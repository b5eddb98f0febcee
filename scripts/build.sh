#!/usr/bin/env bash
# Configures and builds kestrune into ./build (Release with debug info).
# Usage: scripts/build.sh [TARGET...]   (no target: everything, tests included)
set -euo pipefail
cd "$(dirname "$0")/.."
options=(-DCMAKE_BUILD_TYPE=RelWithDebInfo)
targets=()
if [ $# -eq 0 ]; then
  options+=(-DKESTRUNE_BUILD_TESTS=ON)
else
  targets=(--target "$@")
fi
cmake -S . -B build "${options[@]}" >/dev/null
cmake --build build --parallel "$(nproc)" "${targets[@]}"
