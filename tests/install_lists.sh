#!/usr/bin/env bash
# What each purpose installs (scripts/install-deps.sh --list): starting a
# lesson and making the package bring no test tool onto the machine, every
# test tool below is still installed for the tests, and no package is named
# twice.
#   install_lists.sh INSTALL_DEPS_SCRIPT
set -euo pipefail
deps=$1

# Packages only the tests may install, as shell patterns, each with what it
# would bring onto a teacher's desktop. A pattern covers the whole family
# (any IBus or Fcitx package), so a new member is caught too.
test_only=(
  "*gtest*|GoogleTest"
  "googletest|GoogleTest's sources"
  "*benchmark*|Google Benchmark"
  "ccache|a compiler cache for the test run's builds"
  "ninja-build|the build tool of the test run's builds"
  "xvfb|a virtual X server"
  "xauth|the virtual X server's keys"
  "xdotool|keys typed on an X server"
  "x11-xserver-utils|the X server's keyboard layout changed for a test (xmodmap)"
  "libx11-dev|the X11 headers of the tests' X client"
  "ibus*|an input method, whose autostart entries change the desktop's input sources"
  "fcitx*|a second input method framework beside the desktop's own"
  "*mozc*|Mozc, started by the input methods"
  "dbus-*|a session bus for the input methods"
  "desktop-file-utils|the check of the package's menu entries"
  "libxml2-utils|the check of the package's icon"
  "fonts-vlgothic|a second Japanese gothic face, put in place of the lessons' own in the other-fonts tests"
  "fonts-dejavu-core|a second serif face, for the same tests"
  "debootstrap|the maker of the Debian 13 root the suite runs in a second time"
)

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

declare -A listed
for purpose in run package test; do
  list=$(bash "$deps" --list "$purpose") || { echo "FAIL: $deps --list $purpose did not run"; exit 1; }
  listed[$purpose]=$list
done

for row in "${test_only[@]}"; do
  pattern=${row%%|*}
  why=${row#*|}
  for purpose in run package; do
    for p in ${listed[$purpose]}; do
      # shellcheck disable=SC2053 # the right side is matched as a pattern
      if [[ $p == $pattern ]]; then fail "the $purpose list installs $p ($why)"; fi
    done
  done
  found=false
  for p in ${listed[test]}; do
    # shellcheck disable=SC2053
    if [[ $p == $pattern ]]; then found=true; fi
  done
  $found || fail "no package of the test list matches $pattern ($why): is the table out of date?"
done

twice=$(sort <<<"${listed[test]}" | uniq -d)
[ -z "$twice" ] || fail "named twice in the lists: $twice"

[ "$failures" -eq 0 ] || exit 1
echo "the run and package lists hold no test tool"
