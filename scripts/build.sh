#!/usr/bin/env bash
# Installs what is missing for the build, then builds every program, the
# headless runner, the tests and the benchmark into build/ (or the folder
# given as $1, with any further CMake options after it):
#   bash scripts/build.sh                    (then: ctest --test-dir build -R NAME)
#   bash scripts/build.sh build-programs -DBUILD_TESTING=OFF
# -DBUILD_TESTING=OFF leaves out the tests and the tools only they use, and
# installs only what building the programs needs (no test tool). Otherwise
# the tests are built whatever the folder's cache says: scripts/package.sh
# configures a fresh build/ without them, as it installs no test tool, and
# the next build.sh turns them on again, GoogleTest and the rest installed.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build}
shift || true
testing=(-DBUILD_TESTING=ON)
purpose=test
for option in "$@"; do
  case $option in
    -DBUILD_TESTING=* | -DBUILD_TESTING:BOOL=*)
      testing=()
      case ${option#*=} in
        OFF | off | Off | 0 | NO | no | FALSE | false) purpose=run ;;
      esac
      ;;
  esac
done
bash scripts/install-deps.sh "$purpose"
cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${testing[@]}" "$@"
cmake --build "$dir" -j"$(nproc)"
