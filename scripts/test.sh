#!/usr/bin/env bash
# Installs what is missing (everything: building, packaging and the test
# tools), builds, and runs every test: first the normal build (build/), the
# programs built alone as scripts/run.sh builds them (build-programs/) and the
# Debian package made from build/, then the whole suite again on a build with
# AddressSanitizer and UndefinedBehaviorSanitizer (build-asan/), which adds
# the random key storms through every program.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)
bash scripts/install-deps.sh test

# BUILD_TESTING is named, not left to the cache: scripts/package.sh may have
# configured build/ first, without the tests.
bash scripts/build.sh build -DBUILD_TESTING=ON
ctest --test-dir build --output-on-failure -j"$jobs"

# The programs and the headless runner without the tests, with GoogleTest and
# Google Benchmark hidden from CMake: where the programs' build comes to need
# a test package, which scripts/run.sh does not install, it fails here.
bash scripts/build.sh build-programs -DBUILD_TESTING=OFF \
  -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON

# The Debian package, made from the build above, unpacked and checked.
bash scripts/package.sh build
bash tests/installed_package.sh build/package/*.deb build/bin/lesson-headless

bash scripts/build.sh build-asan -DLESSON_SANITIZE=ON -DBUILD_TESTING=ON
# A sanitizer report fails the run; the suppressions name process-lifetime
# caches of system libraries, which are not leaks.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/tests/sanitizer_suppressions.txt:print_suppressions=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
ctest --test-dir build-asan --output-on-failure -j"$jobs"
