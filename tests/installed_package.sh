#!/usr/bin/env bash
# The Debian package as a classroom PC gets it: unpacked into a folder of its
# own, it holds the seven programs, the headless runner, one valid menu entry
# per program in the Education menu and the icon, and nothing else; it names
# the libraries and the two fonts it needs; and its programs start and draw
# outside the clone, from any folder.
#
#   installed_package.sh PACKAGE.deb BUILT_LESSON_HEADLESS
#
# BUILT_LESSON_HEADLESS is the build's own runner: the unpacked one must draw
# the same page, to the byte.
set -uo pipefail

if [ $# -ne 2 ]; then
  echo "usage: $0 PACKAGE.deb BUILT_LESSON_HEADLESS" >&2
  exit 2
fi
deb=$(realpath "$1")
built_headless=$(realpath "$2")
here=$(cd "$(dirname "$0")" && pwd)
programs=(hestira draskel velquin peltrix tamerlo mondrec sorvane)
icon=usr/share/icons/hicolor/scalable/apps/similar-figures-lessons.svg

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
root=$work/root

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

dpkg-deb -x "$deb" "$root" || { echo "FAIL: dpkg-deb -x could not unpack $deb"; exit 1; }

# Exactly these files: a test binary or a library slipping into the install
# rules shows up here.
expected=$(
  for p in "${programs[@]}" lesson-headless; do echo "usr/bin/$p"; done
  for p in "${programs[@]}"; do echo "usr/share/applications/$p.desktop"; done
  echo "$icon"
)
actual=$(cd "$root" && find . -type f -o -type l | sed 's|^\./||')
if [ "$(sort <<<"$expected")" != "$(sort <<<"$actual")" ]; then
  fail "the package's files differ from the seven programs, lesson-headless, the entries and the icon:"
  diff <(sort <<<"$expected") <(sort <<<"$actual")
fi

for p in "${programs[@]}" lesson-headless; do
  [ -x "$root/usr/bin/$p" ] || fail "usr/bin/$p is not an executable"
done

# Each menu entry is valid, sits in the Education menu, starts its own
# program by the name on the PATH and shows the package's icon.
key() { sed -n "s/^$1=//p" "$entry"; }
for p in "${programs[@]}"; do
  entry=$root/usr/share/applications/$p.desktop
  [ -f "$entry" ] || continue
  desktop-file-validate "$entry" || fail "$p.desktop does not validate"
  [ "$(key Exec)" = "$p" ] || fail "$p.desktop starts '$(key Exec)', not $p"
  [ "$(key Icon)" = "similar-figures-lessons" ] || fail "$p.desktop shows the icon '$(key Icon)'"
  [[ ";$(key Categories)" == *";Education;"* ]] || fail "$p.desktop is not in the Education menu: $(key Categories)"
  [ -n "$(key Name)" ] && [ -n "$(key Comment)" ] || fail "$p.desktop lacks its name or its comment"
done
xmllint --noout "$root/$icon" || fail "the icon is not a well-formed SVG"
grep -q '<svg' "$root/$icon" || fail "the icon is not an SVG picture"

# What apt brings with the package: the libraries the programs link and the
# two font families every page is drawn in.
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for need in libsdl2-2.0-0 libcairo2 libfontconfig1 libfreetype6 libstdc++6 fonts-ipafont-gothic fonts-liberation; do
  [[ ", $depends," == *", $need "* || ", $depends," == *", $need,"* ]] || fail "Depends lacks $need"
done
for field in Version Maintainer; do
  [ -n "$(dpkg-deb -f "$deb" "$field")" ] || fail "the package has no $field"
done

# The unpacked runner, started from a folder outside the clone with a bare
# environment, draws a page of Japanese text, formulas and a figure exactly
# as the build's runner does: it finds its fonts by name, not in the clone.
keys='2{enter}1{enter}{enter}{enter}{enter}'
mkdir "$work/elsewhere"
(cd "$work/elsewhere" &&
  env -i PATH=/usr/bin:/bin HOME="$work/elsewhere" \
    "$root/usr/bin/lesson-headless" hestira --keys "$keys" --png installed.png) ||
  fail "the unpacked lesson-headless ended with status $?"
"$built_headless" hestira --keys "$keys" --png "$work/built.png" || fail "the build's lesson-headless failed"
if [ ! -s "$work/elsewhere/installed.png" ]; then
  fail "the unpacked lesson-headless drew no picture"
elif [ "$(head -c 8 "$work/elsewhere/installed.png" | od -An -tx1 | tr -d ' \n')" != 89504e470d0a1a0a ]; then
  fail "the unpacked lesson-headless wrote something that is not a PNG"
elif ! cmp -s "$work/elsewhere/installed.png" "$work/built.png"; then
  fail "the unpacked lesson-headless draws the page otherwise than the build's"
fi

# Each unpacked program loads its libraries and starts: with no display it
# says so on its one line and ends (tests/no_display.sh; 77 where the console
# itself could show the window).
for p in "${programs[@]}"; do
  (cd "$work/elsewhere" && bash "$here/no_display.sh" "$root/usr/bin/$p" >"$work/no_display.out")
  status=$?
  if [ "$status" -ne 0 ] && [ "$status" -ne 77 ]; then
    fail "the unpacked $p did not start as it should:"
    cat "$work/no_display.out"
  fi
done

if [ "$failures" -gt 0 ]; then
  echo "$failures check(s) of $(basename "$deb") failed"
  exit 1
fi
echo "$(basename "$deb"): the seven programs, lesson-headless, the menu entries and the icon, installed and working"
