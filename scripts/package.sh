#!/usr/bin/env bash
# Installs what is missing (what building needs, and what packaging needs on
# top of it: no test tool), builds, and makes the Debian package of the seven
# programs, their menu entries and icon, and the headless runner:
#   bash scripts/package.sh          (the package goes into build/package/)
# Only what the package holds is built (no tests), and an existing build/ is
# reused as it stands: after scripts/test.sh only the package itself is made.
set -euo pipefail
cd "$(dirname "$0")/.."
dir=${1:-build}
bash scripts/install-deps.sh package
# A folder configured afresh leaves the tests out, as their packages are not
# installed here; a folder the tests configured keeps them.
testing=()
[ -f "$dir/CMakeCache.txt" ] || testing=(-DBUILD_TESTING=OFF)
cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${testing[@]}" >/dev/null
cmake --build "$dir" -j"$(nproc)" --target installed_programs
rm -rf "$dir/package"
cpack --config "$dir/CPackConfig.cmake" -B "$dir/package" >"$dir/cpack.log" 2>&1 ||
  { cat "$dir/cpack.log"; exit 1; }
deb=$(ls "$dir"/package/*.deb)
echo "the package: $deb"
