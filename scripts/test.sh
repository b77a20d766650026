#!/usr/bin/env bash
# Installs what is missing (everything: building, packaging and the test
# tools), builds the normal build (build/) and a build with AddressSanitizer
# and UndefinedBehaviorSanitizer (build-asan/) side by side, and runs every
# test: first on the normal build, then the programs built alone as
# scripts/run.sh builds them (build-programs/) and the Debian package made
# from build/, then the suite again on the sanitizer build, which adds the
# random key storms through every program. At the end it prints how long
# each phase took.
# LESSON_SANITIZER_PASS=0 leaves the sanitizer build and its pass out
# (scripts/test-debian13.sh says when that serves).
#
# The sanitizer pass is there to find memory and undefined-behaviour faults,
# so it runs every test that drives the code along a path of its own: every
# program's walk through every page with the text watch, the key storms, the
# platform's and the framework's own tests (among them the dots of the
# dotted arcs measured against the pixels Cairo fills for them), each unit's
# pages and drills, the quadrilateral at
# every place of A, and the table of places where a label stood on another
# text (with the drills' examples the walk does not meet). It leaves out
# what only measures again, pixel for pixel, what the normal build has
# measured on the same path (the normal build runs all of it):
# - `Table/MovedLabels` (tests/label_places/): its replays go through the
#   same pages and only measure the places of labels again;
# - the moving quadrilateral's five bands of places of A: there
#   `TamerloSimulation` already draws the figure at every one of those places
#   (the same drawing, the same name placing); the bands add the text watch's
#   measuring of the names;
# - the contrast walk (palette_contrast_test, not even built there), the
#   dots' and the glyphs' walks against Cairo and the erasing walk against
#   whole boxes: the same walk as the text watch's, the one measuring
#   colours, the others comparing each step's pixels with the same steps
#   drawn the long way.
# Under the sanitizers each would cost many times what it costs in the
# normal build.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)

source scripts/phases.sh
begin_phases "time by phase:" "" 22

bash scripts/install-deps.sh test
phase set-up

# The builds' folders are new in a fresh clone: Ninja builds them (a folder
# configured before keeps its build tool). With Make, CMake compiles a
# target's files only once every library it links to is built, and scans
# each target's dependencies in a step of its own; with Ninja a file compiles
# as soon as a core is free. The normal build alone took 100 s with Ninja,
# 120 s with Make.
if command -v ninja >/dev/null; then
  export CMAKE_GENERATOR=Ninja
fi

# The normal build and the programs built alone compile the same sources with
# the same options: ccache (installed with the tests) compiles each once and
# gives the second build the objects of the first. Its cache stays in the
# clone (build-cache/), and paths are hashed relative to the clone, so that
# build/ and build-programs/ find each other's objects.
if command -v ccache >/dev/null; then
  export CMAKE_CXX_COMPILER_LAUNCHER=ccache
  export CCACHE_DIR=${CCACHE_DIR:-$PWD/build-cache} CCACHE_BASEDIR=$PWD CCACHE_NOHASHDIR=1
fi

# Debug information as line tables only: what the sanitizers' stack traces
# and a debugger's backtrace of a failing test need, at a third less compile
# time than full debug information. The normal build and the programs-only
# build share the setting (ccache gives the second the first one's objects).
# The sanitizer build optimises at -O1, as is usual under AddressSanitizer:
# file by file it compiles a quarter to a third faster than at -O2, and its
# tests took no longer.
line_tables=(-DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG")
# It also compiles the libraries a few files at a time as one (CMake option
# LESSON_UNITY_BUILD): half their compile time, in the build whose compiles
# are the dearer.
sanitizer_flags=(-DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" -DLESSON_UNITY_BUILD=ON)

# The sanitizer build and the normal build compile side by side: neither
# keeps every core busy on its own (large files and links at the end), and
# together they take little longer than the longer one. The sanitizer
# build's output goes to its log, shown where it fails.
sanitizer_pass=${LESSON_SANITIZER_PASS:-1}
if [ "$sanitizer_pass" != 0 ]; then
  mkdir -p build-asan
  bash scripts/build.sh build-asan -DLESSON_SANITIZE=ON -DBUILD_TESTING=ON "${sanitizer_flags[@]}" \
    > build-asan/build.log 2>&1 &
  asan_build=$!
  trap 'kill "$asan_build" 2>/dev/null || true; report_phases' EXIT
fi

# BUILD_TESTING is named, not left to the cache: scripts/package.sh may have
# configured build/ first, without the tests.
bash scripts/build.sh build -DBUILD_TESTING=ON "${line_tables[@]}"
if [ "$sanitizer_pass" != 0 ] && ! wait "$asan_build"; then
  tail -n 100 build-asan/build.log
  echo "the sanitizer build failed (build-asan/build.log)"
  exit 1
fi
phase "builds"
ctest --test-dir build --output-on-failure -j"$jobs"
phase "normal tests"

# The programs and the headless runner without the tests, with GoogleTest and
# Google Benchmark hidden from CMake: where the programs' build comes to need
# a test package, which scripts/run.sh does not install, it fails here.
bash scripts/build.sh build-programs -DBUILD_TESTING=OFF "${line_tables[@]}" \
  -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON
phase "programs-only build"

# The Debian package, made from the build above, unpacked and checked.
bash scripts/package.sh build
bash tests/installed_package.sh build/package/*.deb build/bin/lesson-headless
phase "package"

[ "$sanitizer_pass" != 0 ] || exit 0

# What the header says the sanitizer pass leaves out.
sanitizer_leaves_out=':(Table/MovedLabels|EveryPlaceOfA/QuadSimulationNames)\.|^drawing_shortcuts_test:(Dots|Glyphs|Erasing)\.EveryStep'
# A sanitizer report fails the run; the suppressions name process-lifetime
# caches of system libraries, which are not leaks. Reports are written
# unsymbolized (module and offset): matching the suppressions needs no
# symbols, and starting the symbolizer cost each of the pass's processes half
# a second. A failing test runs again with symbols, so that its report names
# the functions and lines.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:symbolize=0}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/tests/sanitizer_suppressions.txt:print_suppressions=0}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
if ! ctest --test-dir build-asan --output-on-failure -j"$jobs" -E "$sanitizer_leaves_out"; then
  echo "== the failing sanitizer tests again, their reports with symbols"
  ASAN_OPTIONS=${ASAN_OPTIONS/symbolize=0/symbolize=1} \
    ctest --test-dir build-asan --output-on-failure --rerun-failed -j"$jobs" || true
  exit 1
fi
phase "sanitizer tests"
