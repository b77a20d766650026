#!/usr/bin/env bash
# Runs the label, glyph and text tests against another build of Cairo, to
# see that what the programs measure of their texts and figures is what that
# Cairo paints:
#   bash scripts/test-other-cairo.sh DIR [CTEST OPTIONS...]
# DIR holds that Cairo's libcairo.so.2 (or the file it is a link to, such as
# libcairo.so.2.11704.0). The tests of build/ run with DIR first on the
# library path (build/ is built first where it is missing); the programs are
# not built again, as they link Cairo at run time. The test run of
# scripts/test.sh needs no such folder.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ $# -lt 1 ] || [ ! -d "$1" ]; then
  echo "usage: test-other-cairo.sh DIR [CTEST OPTIONS...] (DIR: a folder holding libcairo.so.2)" >&2
  exit 2
fi
dir=$(cd "$1" && pwd)
shift

# A folder copied without its links holds small text files naming the
# library they stood for: a folder of our own then links the real file under
# the name the programs ask for.
library=$dir/libcairo.so.2
if [ ! -e "$library" ] || ! head -c 4 "$library" | grep -q 'ELF'; then
  real=$(find "$dir" -maxdepth 1 -name 'libcairo.so.2.*' -type f | sort | tail -n 1)
  if [ -z "$real" ] || ! head -c 4 "$real" | grep -q 'ELF'; then
    echo "test-other-cairo.sh: no libcairo.so.2 in $dir" >&2
    exit 2
  fi
  linked=$(mktemp -d)
  trap 'rm -rf "$linked"' EXIT
  ln -s "$real" "$linked/libcairo.so.2"
  dir=$linked
fi

[ -x build/bin/text_collision_test ] || bash scripts/build.sh

# The tests must take that Cairo, not the system's.
taken=$(LD_LIBRARY_PATH=$dir ldd build/bin/text_collision_test | awk '$1 == "libcairo.so.2" { print $3 }')
case $taken in
  "$dir"/*) echo "the tests take $(readlink -f "$taken")" ;;
  *)
    echo "test-other-cairo.sh: the tests would take $taken, not the Cairo in $dir" >&2
    exit 1
    ;;
esac

tests='text_collision_test|label_|formula_glyph_ink_test|framework_text_test|drawing_shortcuts_test|platform_test|other_fonts'
LD_LIBRARY_PATH=$dir ctest --test-dir build --output-on-failure -j"$(nproc)" -R "$tests" "$@"
