#!/usr/bin/env bash
# Installs what is missing, builds, and makes the Debian package of the seven
# programs, their menu entries and icon, and the headless runner:
#   bash scripts/package.sh          (the package goes into build/package/)
# Only what the package holds is built (no tests), and an existing build/ is
# reused as it stands: after scripts/test.sh only the package itself is made.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build}
bash scripts/install-deps.sh
cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$dir" -j"$(nproc)" --target installed_programs
rm -rf "$dir/package"
cpack --config "$dir/CPackConfig.cmake" -B "$dir/package" >"$dir/cpack.log" 2>&1 ||
  { cat "$dir/cpack.log"; exit 1; }
deb=$(ls "$dir"/package/*.deb)
echo "the package: $deb"
