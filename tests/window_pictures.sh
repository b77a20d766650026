#!/usr/bin/env bash
# What the window shows is the surface: on a virtual X server, a few pages
# run in the real window (lesson-window) and every picture it shows, built
# from the places drawn since the last one, must equal the whole surface
# shown afresh: copied pixel for pixel when the surface has the window's size,
# else scaled. The pages: a menu with its blinking cursor and typed digits, a
# page drawn step by step with its erases and dotted arcs, and an arrow-key
# animation that erases and redraws its figure; in a window whose surface
# fits it, in one too small for that (filtered from a twice-sized surface),
# and after a resize (filtered until the next page, then copied).
#
#   window_pictures.sh LESSON_WINDOW
#
# Starts its own Xvfb on a free display and stops it afterwards. Exits 77
# (skipped) without Xvfb.
set -uo pipefail

if [ $# -ne 1 ]; then
  echo "usage: $0 LESSON_WINDOW" >&2
  exit 2
fi
tool=$1

if ! command -v Xvfb >/dev/null; then
  echo "SKIP: Xvfb is not installed (scripts/install-deps.sh installs it)"
  exit 77
fi

work=$(mktemp -d)
xvfb=""
cleanup() {
  if [ -n "$xvfb" ]; then kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null; fi
  rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1920x1200x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 200); do
  [ -s "$work/display" ] && break
  sleep 0.05
done
if [ ! -s "$work/display" ]; then
  echo "FAIL: Xvfb did not start"
  cat "$work/xvfb.log"
  exit 1
fi
export DISPLAY=:$(head -n 1 "$work/display")

failures=0
# what  program  keys  linger-ms  window-size  first-surface  fewest-copied  fewest-filtered
# (first-surface "-": the size that fits the window)
cases=(
  "menu, blinking cursor and typed digits|hestira|12{bs}{bs}|1600|1728x1080|-|6|0"
  "page steps with erases and dotted arcs|peltrix|1{enter}2{enter}{enter}{enter}{enter}{enter}|0|1728x1080|-|8|0"
  "arrow-key animation|mondrec|1{enter}1{enter}x{right}{right}{right}{left}{left}{left}{left}{up}{down}{enter}|0|1728x1080|-|12|0"
  "a surface drawn at the screen's own scale|peltrix|1{enter}2{enter}{enter}{enter}{enter}|0|1920x1200|-|6|0"
  "page steps in a window smaller than the page|peltrix|1{enter}2{enter}{enter}{enter}{enter}|0|1000x1000|-|0|6"
  "a window resized after start-up, then a new page|peltrix|1{enter}2{enter}{enter}{enter}{enter}|0|1728x1080|2880x1800|4|2"
)
for c in "${cases[@]}"; do
  IFS='|' read -r what program keys linger size surface fewest_copied fewest_filtered <<<"$c"
  extra=()
  [ "$surface" != "-" ] && extra=(--surface "$surface")
  out=$("$tool" "$program" --keys "$keys" --linger "$linger" --size "$size" "${extra[@]}" --check-frames 2>&1)
  status=$?
  echo "$what ($program, $size): $out"
  copied=$(sed -n 's/^[0-9]* pictures shown, [0-9]* not.*(\([0-9]*\) copied.*, \([0-9]*\) filtered)$/\1/p' <<<"$out")
  filtered=$(sed -n 's/^[0-9]* pictures shown, [0-9]* not.*(\([0-9]*\) copied.*, \([0-9]*\) filtered)$/\2/p' <<<"$out")
  if [ "$status" -ne 0 ]; then
    echo "FAIL: $what: a shown picture was not the whole surface shown afresh (exit status $status)"
    failures=$((failures + 1))
  elif [ -z "$copied" ] || [ "$copied" -lt "$fewest_copied" ] || [ "$filtered" -lt "$fewest_filtered" ] ||
       { [ "$fewest_copied" -eq 0 ] && [ "$copied" -ne 0 ]; } ||
       { [ "$fewest_filtered" -eq 0 ] && [ "$filtered" -ne 0 ]; }; then
    echo "FAIL: $what: ${copied:-no} pictures copied and ${filtered:-no} filtered, expected at least" \
         "$fewest_copied and $fewest_filtered (none where 0)"
    failures=$((failures + 1))
  fi
done

if [ "$failures" -gt 0 ]; then
  echo "$failures case(s) failed"
  exit 1
fi
echo "every shown picture was the whole surface shown afresh"
