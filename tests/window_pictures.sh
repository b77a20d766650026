#!/usr/bin/env bash
# What the window shows is the surface: on a virtual X server, a few pages
# run in the real window (lesson-window) and every picture it shows, built
# from the places drawn since the last one, must equal the whole surface
# reduced afresh (each window pixel the average of its 2 x 2 surface pixels,
# or more in a window smaller than half the page; copied pixel for pixel on a
# screen finer than two pixels per page pixel), the surface at the size the
# window asks for. The pages: a menu with its blinking cursor and typed
# digits, a page drawn step by step with its erases and dotted arcs, and an
# arrow-key animation that erases and redraws its figure; in windows of
# several sizes, and resized while a page is shown, when the page is drawn
# again at once on a surface of the new size: that surface, and the picture
# the window shows, must be the ones a window of that size from the start
# ends with, also on pages where what is drawn beside a text depends on where
# the text's glyphs stand (an arc's dot left out beside its label, a label
# placed clear of a figure). And a slanted line's edge must show blended
# pixels, colours between the line's and the page's.
#
#   window_pictures.sh LESSON_WINDOW PICTURE_EDGES WINDOW_CLIENT
#
# WINDOW_CLIENT is the tests' tiny X client. Starts its own Xvfb on a free
# display and stops it afterwards. Exits 77 (skipped) without Xvfb.
set -uo pipefail

if [ $# -ne 3 ]; then
  echo "usage: $0 LESSON_WINDOW PICTURE_EDGES WINDOW_CLIENT" >&2
  exit 2
fi
tool=$1
edges=$2
client=$3

source "$(dirname "$0")/xvfb_display.sh"
begin_window_test
start_xvfb 1920x1200x24 "$client"

failures=0
# what  program  keys  linger-ms  window-size  resize  fewest-copied  fewest-reduced
# (resize "N:WxH": after N keys the window takes that size; "-": none)
cases=(
  "menu, blinking cursor and typed digits|hestira|12{bs}{bs}|1600|1728x1080|-|0|6"
  "page steps with erases and dotted arcs|peltrix|1{enter}2{enter}{enter}{enter}{enter}{enter}|0|1728x1080|-|0|8"
  "arrow-key animation|mondrec|1{enter}1{enter}x{right}{right}{right}{left}{left}{left}{left}{up}{down}{enter}|0|1728x1080|-|0|12"
  "a whole 1920 x 1200 screen|peltrix|1{enter}2{enter}{enter}{enter}{enter}|0|1920x1200|-|0|6"
  "page steps in a window smaller than the page|peltrix|1{enter}2{enter}{enter}{enter}{enter}|0|1000x1000|-|0|6"
  "a window smaller than half the page (3 x 3 samples)|peltrix|1{enter}2{enter}{enter}{enter}|0|600x600|-|0|5"
  "a screen finer than two pixels per page pixel (copied)|peltrix|1{enter}2{enter}{enter}{enter}|0|3200x2000|-|5|0"
  "a window made smaller while a page is shown|peltrix|1{enter}2{enter}{enter}{enter}{enter}|0|1728x1080|5:1000x1000|0|7"
  "a window made larger during an animation|mondrec|1{enter}1{enter}x{right}{right}{right}{left}{left}{up}{down}|0|1000x1000|7:1920x1200|0|10"
  "an arc's dot left out beside its label, window made smaller|peltrix|2{enter}3{enter}|0|1728x1080|4:1000x1000|0|6"
  "a label placed clear of its figure, window made smaller|draskel|1{enter}2{enter}|0|1728x1080|4:1000x1000|0|6"
  "a new example's figure, window made smaller|peltrix|1{enter}1{enter}{enter}2{enter}|0|1728x1080|7:1000x1000|0|8"
)
# (The resized cases end where no cursor blinks, whose phase would differ
# between the two runs compared.)
for c in "${cases[@]}"; do
  IFS='|' read -r what program keys linger size resize fewest_copied fewest_reduced <<<"$c"
  extra=()
  [ "$resize" != "-" ] && extra=(--resize "$resize" --png "$work/resized.png" --picture "$work/resized.ppm")
  out=$("$tool" "$program" --keys "$keys" --linger "$linger" --size "$size" "${extra[@]}" --check-frames 2>&1)
  status=$?
  echo "$what ($program, $size${extra[*]:+, resized at $resize}): $out"
  counts='s/^[0-9]* pictures shown, [0-9]* not.*(\([0-9]*\) copied.*, \([0-9]*\) reduced)$/\1 \2/p'
  read -r copied reduced <<<"$(sed -n "$counts" <<<"$out")"
  if [ "$status" -ne 0 ]; then
    echo "FAIL: $what: a shown picture was not the whole surface shown afresh (exit status $status)"
    failures=$((failures + 1))
  elif [ -z "$copied" ] || [ "$copied" -lt "$fewest_copied" ] || [ "$reduced" -lt "$fewest_reduced" ] ||
       { [ "$fewest_copied" -eq 0 ] && [ "$copied" -ne 0 ]; } ||
       { [ "$fewest_reduced" -eq 0 ] && [ "$reduced" -ne 0 ]; }; then
    echo "FAIL: $what: ${copied:-no} pictures copied and ${reduced:-no} reduced, expected at least" \
         "$fewest_copied and $fewest_reduced (none where 0)"
    failures=$((failures + 1))
  fi
  if [ "$resize" != "-" ]; then
    # The page drawn again at the new size is the page drawn at that size
    # from the start, on the surface and in the window alike.
    "$tool" "$program" --keys "$keys" --size "${resize#*:}" --png "$work/from-start.png" \
      --picture "$work/from-start.ppm" >/dev/null 2>&1
    if ! cmp -s "$work/resized.png" "$work/from-start.png"; then
      echo "FAIL: $what: the surface after the resize differs from a window of ${resize#*:} from the start"
      failures=$((failures + 1))
    fi
    if ! cmp -s "$work/resized.ppm" "$work/from-start.ppm"; then
      echo "FAIL: $what: the window's picture after the resize differs from a window of ${resize#*:} from the start"
      failures=$((failures + 1))
    fi
  fi
done

# A slanted side of a triangle (Peltrix 1-2, at its first pause: black, 5
# pixels wide, from C (1176, 482) to A (963.2, 152.789) on the white page),
# in a window of 1728 x 1080 (1.2 window pixels per page pixel), walked
# where nothing else is drawn near it.
"$tool" peltrix --keys '1{enter}2{enter}' --size 1728x1080 --picture "$work/slanted.ppm" >/dev/null 2>&1
read -r x0 y0 x1 y1 <<<"$(awk 'BEGIN { s = 1.2; print (1176 + .5) * s, (482 + .5) * s, (963.2 + .5) * s, (152.789 + .5) * s }')"
out=$("$edges" "$work/slanted.ppm" "$x0" "$y0" "$x1" "$y1" 0 15 2>&1)
status=$?
echo "a slanted line's edge: $out"
if [ "$status" -ne 0 ]; then
  echo "FAIL: a slanted line's edge shows no blended pixels between the line's colour and the page's"
  failures=$((failures + 1))
fi

if [ "$failures" -gt 0 ]; then
  echo "$failures case(s) failed"
  exit 1
fi
echo "every shown picture was the whole surface shown afresh"
