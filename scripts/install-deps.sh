#!/usr/bin/env bash
# Installs the Debian packages one purpose needs, skipping the download when
# they are all there already:
#   install-deps.sh run       build the programs and start one (scripts/run.sh)
#   install-deps.sh package   that, and make the Debian package (scripts/package.sh)
#   install-deps.sh test      that, and run every test (scripts/test.sh)
#   install-deps.sh --list PURPOSE   prints those packages, one a line, and installs nothing
# Each purpose adds its own list to the one before it, so every package is
# named once. Starting a lesson on a teacher's desktop must leave the desktop
# as it was: the test tools (input methods, an X server, D-Bus) come only with
# the tests.
set -euo pipefail

# Building and running: the compiler and CMake, the SDL2, Cairo, fontconfig
# and FreeType headers the programs build against, and the two fonts every
# page is drawn in. Each name is a real package on Debian 12 and Debian 13
# alike: a name that another package only provides (libfreetype6-dev on
# Debian 13) is never "installed" to dpkg, so it would be asked of apt at
# every call.
run_packages=(
  build-essential cmake pkg-config
  libsdl2-dev libcairo2-dev libfontconfig-dev libfreetype-dev
  fonts-ipafont-gothic fonts-liberation
)
# Making the package: dpkg-shlibdeps names the libraries the programs link,
# and CPack asks `file` which installed files are programs.
package_packages=(dpkg-dev file)
# Testing: GoogleTest and Google Benchmark; ccache, so that the test run's
# builds compile what they share once; a virtual X server, its keyboard and
# an X client for the real-window tests; checking the package's menu entries
# and icon; two input methods with Mozc on a session bus for the typing test;
# another Japanese gothic and another serif face, put in place of the
# lessons' own to check the labels placed while a figure is drawn;
# debootstrap, for the Debian 13 root of scripts/test-debian13.sh.
test_packages=(
  libgtest-dev googletest libbenchmark-dev ccache ninja-build
  xvfb xauth libx11-dev xdotool x11-xserver-utils
  desktop-file-utils libxml2-utils
  ibus ibus-mozc fcitx5 fcitx5-mozc dbus-daemon dbus-bin
  fonts-vlgothic fonts-dejavu-core
  debootstrap
)

usage() {
  echo "usage: install-deps.sh [--list] run|package|test" >&2
  exit 2
}
list_only=false
if [ "${1:-}" = --list ]; then
  list_only=true
  shift
fi
[ $# -eq 1 ] || usage
case $1 in
  run) packages=("${run_packages[@]}") ;;
  package) packages=("${run_packages[@]}" "${package_packages[@]}") ;;
  test) packages=("${run_packages[@]}" "${package_packages[@]}" "${test_packages[@]}") ;;
  *) usage ;;
esac
if $list_only; then
  printf '%s\n' "${packages[@]}"
  exit 0
fi

# missing: the packages not installed yet (apt is asked nothing when there
# are none, so a machine that has everything needs no network).
missing=()
find_missing() {
  missing=()
  for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
}
find_missing
[ ${#missing[@]} -gt 0 ] || exit 0

# Scripts that build side by side (scripts/test.sh) each come here: one
# installs at a time, and the next looks again once it may go on, so that
# apt never runs twice at once and never fails on the other's lock.
exec 9>"${TMPDIR:-/tmp}/similar-figures-install-deps.lock"
flock 9
find_missing
if [ ${#missing[@]} -gt 0 ]; then
  apt-get update
  DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
fi
