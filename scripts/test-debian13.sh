#!/usr/bin/env bash
# Runs the suite on Debian 13 as a school installs it today (Cairo 1.18,
# FreeType 2.13, Liberation 2, SDL 2.32, Fcitx 5.1, GCC 14), from this
# machine, as root:
#   bash scripts/test-debian13.sh [PACKAGE.deb]
#
# 1. Makes a Debian 13 root with debootstrap from Debian's packages, once: it
#    is kept outside the clone ($LESSON_DEBIAN13_CACHE, by default
#    /var/cache/similar-figures-lessons/debian13) for the next run, with
#    the packages apt fetched and the compiler cache of its builds.
# 2. Lays a copy of the clone (its files as they stand, no build folder) and
#    of ../shared in the root, and runs scripts/test.sh there: set-up, the
#    builds and every test, as on Debian 12. The sanitizer pass is left out
#    there (LESSON_SANITIZER_PASS=0): it looks for memory and undefined-
#    behaviour faults of our own code, which are the same on either release
#    and which the Debian 12 run's sanitizer pass finds; what Debian 13
#    changes (the fonts, Cairo, FreeType, SDL, the input methods) the normal
#    pass measures.
# 3. Installs the package made on Debian 12 (PACKAGE.deb, by default the one
#    scripts/package.sh left in build/package/) with apt in a second copy of
#    the bare root, where apt must bring every library and font it names;
#    starts Hestira from it in a window on an X server of this machine; and
#    checks that the window shows the title menu as the package's own
#    headless runner draws it there.
# At the end it prints how long each part took. Needs debootstrap and Xvfb
# (scripts/install-deps.sh test installs them) and Debian's mirror.
set -euo pipefail
cd "$(dirname "$0")/.."
clone=$PWD
shared=$(cd .. && pwd)/shared
cache=${LESSON_DEBIAN13_CACHE:-/var/cache/similar-figures-lessons/debian13}
mirror=${LESSON_DEBIAN_MIRROR:-http://deb.debian.org/debian}

if [ "$(id -u)" -ne 0 ]; then
  echo "test-debian13.sh: run it as root (debootstrap and chroot need it)" >&2
  exit 2
fi
deb=${1:-}
if [ -z "$deb" ]; then
  deb=$(ls build/package/*.deb 2>/dev/null | head -n 1 || true)
fi
if [ -z "$deb" ] || [ ! -f "$deb" ]; then
  echo "test-debian13.sh: no package to install (run scripts/package.sh first, or name one)" >&2
  exit 2
fi
deb=$(realpath "$deb")
for tool in debootstrap Xvfb; do
  command -v "$tool" >/dev/null || {
    echo "test-debian13.sh: $tool is missing (bash scripts/install-deps.sh test)" >&2
    exit 2
  }
done
[ -x build/bin/window-client ] || {
  echo "test-debian13.sh: build/bin/window-client is missing (bash scripts/build.sh)" >&2
  exit 2
}

parts=()
part_start=$SECONDS
part() {
  parts+=("$(printf '%-28s %4d s' "$1" $((SECONDS - part_start)))")
  echo "== debian 13: ${parts[-1]}"
  part_start=$SECONDS
}
report() {
  echo "debian 13, time by part:"
  printf '  %s\n' "${parts[@]}"
  printf '  %-28s %4d s\n' total "$SECONDS"
}
trap report EXIT

# in_root ROOT COMMAND...: runs COMMAND in ROOT as root, with /proc, /sys
# and /dev of its own mount namespace (they go with it, so an interrupted
# run leaves no mount behind) and the kept apt archives.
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

# The bare root, made once; a root left half made by an interrupted run is
# made again.
base=$cache/base
if [ ! -f "$base/.made" ]; then
  rm -rf "$base" "$cache/suite"
  mkdir -p "$cache/archives"
  debootstrap --variant=minbase --cache-dir="$cache/archives" trixie "$base" "$mirror"
  echo "deb $mirror trixie main" >"$base/etc/apt/sources.list"
  # apt keeps what it fetched, for the next root made from this one.
  echo 'Binary::apt::APT::Keep-Downloaded-Packages "true";' >"$base/etc/apt/apt.conf.d/10keep"
  touch "$base/.made"
fi
part "bare root"

# The root the suite runs in: the bare root with what the tests install,
# kept between runs (a root whose packages are all there asks apt nothing).
suite=$cache/suite
if [ ! -f "$suite/.made" ]; then
  rm -rf "$suite"
  cp -a "$base" "$suite"
  in_root "$suite" apt-get update -qq
  touch "$suite/.made"
fi
# The clone's files as they stand (committed or not, no build folder, no
# git history) and ../shared, where the tests look for them; the compiler
# cache of the root's builds stays in the root.
rm -rf "$suite/work"
mkdir -p "$suite/work/main" "$suite/work/shared"
git ls-files -co --exclude-standard -z | tar -C "$clone" --null -T - -cf - | tar -C "$suite/work/main" -xf -
if [ -d "$shared" ]; then
  tar -C "$shared" -cf - . | tar -C "$suite/work/shared" -xf -
fi
part "root and copy"

status=0
in_root "$suite" bash -c 'cd /work/main && LESSON_SANITIZER_PASS=0 CCACHE_DIR=/var/cache/lesson-ccache bash scripts/test.sh' ||
  status=$?
part "suite in the root"
if [ "$status" -ne 0 ]; then
  echo "test-debian13.sh: the suite failed on Debian 13 (status $status)"
  exit 1
fi

# The package made on Debian 12, installed with apt on a bare Debian 13.
package_root=$cache/package
rm -rf "$package_root"
cp -a "$base" "$package_root"
cp "$deb" "$package_root/tmp/"
in_root "$package_root" apt-get update -qq
in_root "$package_root" env DEBIAN_FRONTEND=noninteractive \
  apt-get install -y -qq --no-install-recommends "/tmp/$(basename "$deb")" >"$cache/package-install.log" 2>&1 || {
  cat "$cache/package-install.log"
  echo "test-debian13.sh: the package does not install on Debian 13"
  exit 1
}

# Hestira from the package, and Hestira as the root's own build made it, each
# in a window on one X server of this machine (its clients in a root reach
# it by its abstract socket): the package's program must show the pictures
# of the title menu that Debian 13's own build shows, its cursor in both
# phases, to the pixel.
work=$(mktemp -d)
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$work"; report' EXIT
client=build/bin/window-client
source tests/xvfb_display.sh
start_xvfb 1600x1000x24 "$client"
# menu_pictures ROOT PROGRAM NAME: the checksums of the pictures PROGRAM's
# window shows over two periods of the cursor, once it shows its first; what
# it prints goes to NAME.log.
menu_pictures() {
  local root=$1 program=$2 name=$3 pid window
  unshare --mount --propagation private -- bash -c '
    mount -t proc proc "$1/proc"; mount --rbind /dev "$1/dev"
    exec chroot "$1" env -i HOME=/tmp DISPLAY="$2" PATH=/usr/bin:/bin "$3"
  ' shown "$root" "$DISPLAY" "$program" >"$work/$name.log" 2>&1 &
  pid=$!
  if window=$("$client" wait "$pid" 60); then
    sleep 0.5
    "$client" pictures "$window" 1300
  fi
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}
menu_pictures "$package_root" /usr/bin/hestira package >"$work/package.sums"
menu_pictures "$suite" /work/main/build/bin/hestira built >"$work/built.sums"
if [ ! -s "$work/built.sums" ]; then
  echo "FAIL: Debian 13's own build of Hestira showed no window"
  status=1
elif ! cmp -s "$work/package.sums" "$work/built.sums"; then
  echo "FAIL: the package's Hestira shows other pictures than Debian 13's own build:"
  echo "the package's:"; cat "$work/package.sums"
  echo "the build's:"; cat "$work/built.sums"
  cat "$work/package.log" "$work/built.log"
  status=1
else
  echo "the package built on Debian 12 installs on Debian 13 and shows the title menu:" \
    "$(wc -l <"$work/built.sums") pictures, as Debian 13's own build shows them"
fi
rm -rf "$package_root"
part "package on Debian 13"
exit "$status"
