#!/usr/bin/env bash
# Builds every program, the headless runner and the tests into build/ (or the
# folder given as $1, with any further CMake options after it;
# -DBUILD_TESTING=OFF leaves out the tests and the tools only they use).
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build}
shift || true
cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
cmake --build "$dir" -j"$(nproc)"
