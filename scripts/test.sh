#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: first the normal
# build (build/) and the Debian package made from it, then the whole suite
# again on a build with AddressSanitizer and UndefinedBehaviorSanitizer
# (build-asan/), which adds the random key storms through every program.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)
bash scripts/install-deps.sh

bash scripts/build.sh build
ctest --test-dir build --output-on-failure -j"$jobs"

# The Debian package, made from the build above, unpacked and checked.
bash scripts/package.sh build
bash tests/installed_package.sh build/package/*.deb build/bin/lesson-headless

bash scripts/build.sh build-asan -DLESSON_SANITIZE=ON
# A sanitizer report fails the run; the suppressions name process-lifetime
# caches of system libraries, which are not leaks.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/tests/sanitizer_suppressions.txt:print_suppressions=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
ctest --test-dir build-asan --output-on-failure -j"$jobs"
