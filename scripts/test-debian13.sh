#!/usr/bin/env bash
# Runs the suite on Debian 13 as a school installs it today (Cairo 1.18,
# FreeType 2.13, Liberation 2, SDL 2.32, Fcitx 5.1, GCC 14), from this
# machine, as root:
#   bash scripts/test-debian13.sh [PACKAGE.deb]
#   bash scripts/test-debian13.sh --prepare     (step 1 alone)
#   bash scripts/test-debian13.sh --suite       (steps 1 and 2)
#   bash scripts/test-debian13.sh --package [PACKAGE.deb]   (steps 1 and 3)
#
# 1. Makes a Debian 13 root with debootstrap from Debian's packages and
#    installs in it what scripts/test.sh installs. The root is kept outside
#    the clone ($LESSON_DEBIAN13_CACHE, by default
#    /var/cache/similar-figures-lessons/debian13) for the next run, with the
#    packages apt fetched and the compiler cache of its builds; a root made
#    over a week ago is made afresh, so that it follows Debian 13's point
#    releases.
# 2. Lays a copy of the clone (its files as they stand, without build
#    folders or history) and of ../shared in the root, and runs
#    scripts/test.sh there: the builds, every test, the programs built alone
#    and the package, as on Debian 12. The sanitizer pass is left out there
#    (LESSON_SANITIZER_PASS=0): it looks for memory and undefined-behaviour
#    faults of our own code, which are the same on either release and which
#    the Debian 12 run's sanitizer pass finds; what Debian 13 changes (the
#    fonts, Cairo, FreeType, SDL, the input methods, the compiler's
#    warnings) the normal pass meets.
# 3. Installs the package made on Debian 12 (PACKAGE.deb, by default the one
#    scripts/package.sh left in build/package/) with apt in a copy of the
#    bare root, where apt must bring every library and font the package
#    names; starts Hestira from it in a window on an X server of this
#    machine, and Hestira as Debian 13's own build made it; the package's
#    must show the same pictures of the title menu, to the pixel.
# At the end it prints how long each part took. Needs debootstrap and Xvfb
# (scripts/install-deps.sh test installs them) and Debian's mirror.
set -euo pipefail
cd "$(dirname "$0")/.."
clone=$PWD
shared=$(cd .. && pwd)/shared
cache=${LESSON_DEBIAN13_CACHE:-/var/cache/similar-figures-lessons/debian13}
mirror=${LESSON_DEBIAN_MIRROR:-http://deb.debian.org/debian}

say() { echo "test-debian13.sh: $*" >&2; }
run_suite=true run_package=true
deb=
case ${1:-} in
  --prepare) run_suite=false run_package=false ;;
  --suite) run_package=false ;;
  --package) run_suite=false deb=${2:-} ;;
  -*) say "usage: test-debian13.sh [--prepare | --suite | --package [PACKAGE.deb] | PACKAGE.deb]"; exit 2 ;;
  *) deb=${1:-} ;;
esac
if [ "$(id -u)" -ne 0 ]; then
  say "run it as root (debootstrap and chroot need it)"
  exit 2
fi
command -v debootstrap >/dev/null || { say "debootstrap is missing (bash scripts/install-deps.sh test)"; exit 2; }
if $run_package; then
  [ -n "$deb" ] || deb=$(ls build/package/*.deb 2>/dev/null | head -n 1 || true)
  if [ -z "$deb" ] || [ ! -f "$deb" ]; then
    say "no package to install (run scripts/package.sh first, or name one)"
    exit 2
  fi
  deb=$(realpath "$deb")
  command -v Xvfb >/dev/null || { say "Xvfb is missing (bash scripts/install-deps.sh test)"; exit 2; }
  [ -x build/bin/window-client ] || { say "build/bin/window-client is missing (bash scripts/build.sh)"; exit 2; }
fi

source scripts/phases.sh
begin_phases "debian 13, time by part:" "debian 13: " 28

# in_root ROOT COMMAND...: runs COMMAND in ROOT as root, with /proc, /sys
# and /dev in a mount namespace of its own (they go with it, so that an
# interrupted run leaves no mount behind) and the kept apt archives.
in_root() {
  local root=$1
  shift
  mkdir -p "$cache/archives/partial"
  unshare --mount --propagation private -- bash -c '
    root=$1 archives=$2
    shift 2
    mount -t proc proc "$root/proc"
    mount --rbind /sys "$root/sys"
    mount --rbind /dev "$root/dev"
    mount --bind "$archives" "$root/var/cache/apt/archives"
    exec chroot "$root" env -i HOME=/root TERM=dumb LANG=C.UTF-8 \
      PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin "$@"
  ' in_root "$root" "$cache/archives" "$@"
}

# lay_copy ROOT: the clone's files as they stand (committed or not) and
# ../shared at /work/main and /work/shared in ROOT, where the tests look
# for them.
lay_copy() {
  rm -rf "$1/work"
  mkdir -p "$1/work/main" "$1/work/shared"
  git ls-files -co --exclude-standard -z | tar -C "$clone" --null -T - -cf - | tar -C "$1/work/main" -xf -
  if [ -d "$shared" ]; then
    tar -C "$shared" -cf - . | tar -C "$1/work/shared" -xf -
  fi
}

base=$cache/base
suite=$cache/suite
# The bare root and the suite's root, made once and kept; a root left half
# made by an interrupted run, or made over a week ago, is made again.
if [ ! -f "$base/.made" ] || [ -n "$(find "$base/.made" -mtime +7)" ]; then
  rm -rf "$base" "$suite"
  mkdir -p "$cache/archives"
  debootstrap --variant=minbase --cache-dir="$cache/archives" trixie "$base" "$mirror"
  echo "deb $mirror trixie main" >"$base/etc/apt/sources.list"
  # apt keeps what it fetched (in the archives bound in), for the roots made
  # from this one.
  echo 'Binary::apt::APT::Keep-Downloaded-Packages "true";' >"$base/etc/apt/apt.conf.d/10keep"
  in_root "$base" apt-get update -qq
  touch "$base/.made"
fi
phase "bare root"
if [ ! -f "$suite/.made" ]; then
  rm -rf "$suite"
  cp -a "$base" "$suite"
  lay_copy "$suite"
  in_root "$suite" bash /work/main/scripts/install-deps.sh test >"$cache/suite-install.log" 2>&1 || {
    tail -n 50 "$cache/suite-install.log"
    say "the test packages do not install on Debian 13"
    exit 1
  }
  touch "$suite/.made"
fi
phase "the suite's packages"

if $run_suite; then
  lay_copy "$suite"
  status=0
  in_root "$suite" bash -c 'cd /work/main && LESSON_SANITIZER_PASS=0 CCACHE_DIR=/var/cache/lesson-ccache bash scripts/test.sh' ||
    status=$?
  phase "suite in the root"
  if [ "$status" -ne 0 ]; then
    say "the suite failed on Debian 13 (status $status)"
    exit 1
  fi
fi
$run_package || exit 0

# The package made on Debian 12, installed with apt on a bare Debian 13.
package_root=$cache/package
work=$(mktemp -d)
xvfb=
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$work" "$package_root"; report_phases' EXIT
rm -rf "$package_root"
cp -a "$base" "$package_root"
cp "$deb" "$package_root/tmp/"
in_root "$package_root" apt-get update -qq
if ! in_root "$package_root" env DEBIAN_FRONTEND=noninteractive \
  apt-get install -y --no-install-recommends "/tmp/$(basename "$deb")" >"$work/install.log" 2>&1; then
  tail -n 30 "$work/install.log"
  say "the package made on Debian 12 does not install on Debian 13"
  exit 1
fi

# Hestira from the package, and Hestira as the root's own build made it, each
# in a window on one X server of this machine (a client in a root reaches it
# by its abstract socket). Both draw with Debian 13's libraries and fonts.
client=build/bin/window-client
# shellcheck source=../tests/xvfb_display.sh
source tests/xvfb_display.sh
start_xvfb 1600x1000x24 "$client"
# menu_pictures ROOT PROGRAM NAME: the checksums of the pictures PROGRAM's
# window shows over two periods of the cursor once it is shown and the
# program rests at its menu; what the program says goes to NAME.log.
menu_pictures() {
  local root=$1 program=$2 name=$3 pid window
  unshare --mount --propagation private -- bash -c '
    mount -t proc proc "$1/proc"; mount --rbind /dev "$1/dev"
    exec chroot "$1" env -i HOME=/tmp DISPLAY="$2" PATH=/usr/bin:/bin "$3"
  ' shown "$root" "$DISPLAY" "$program" >"$work/$name.log" 2>&1 &
  pid=$!
  if window=$("$client" wait "$pid" 120); then
    wait_at_rest "$pid"
    "$client" pictures "$window" 1300
  fi
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}
menu_pictures "$package_root" /usr/bin/hestira package >"$work/package.sums"
[ -x "$suite/work/main/build/bin/hestira" ] || {
  say "Debian 13's own build is missing: run the suite first (--suite)"
  exit 2
}
menu_pictures "$suite" /work/main/build/bin/hestira built >"$work/built.sums"
if [ ! -s "$work/built.sums" ]; then
  cat "$work/built.log"
  say "Debian 13's own build of Hestira showed no window"
  exit 1
elif ! cmp -s "$work/package.sums" "$work/built.sums"; then
  echo "the package's pictures:"; cat "$work/package.sums" "$work/package.log"
  echo "the build's pictures:"; cat "$work/built.sums"
  say "the package's Hestira does not show the title menu as Debian 13's own build does"
  exit 1
fi
echo "the package made on Debian 12 installs on Debian 13 and shows the title menu" \
  "($(wc -l <"$work/built.sums") pictures, as Debian 13's own build shows them)"
phase "the package on Debian 13"
