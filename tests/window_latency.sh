#!/usr/bin/env bash
# A key's picture reaches the screen as soon as its step is drawn: on a
# virtual X server, keys ("1" and BackSpace in turn) are typed into a
# program's main menu at chosen moments after a picture of the blinking
# cursor (0 to 20 ms after it, where a picture shown within a frame of the
# last one was held back until the wait for the next key ran out), and each
# is timed from the key sent to its picture read back from the screen.
# Every key must show within the time the program and the display spent on
# it (running or waiting for a processor, so that a busy machine does not
# fail the test) plus 2 ms; a key that does not is typed again at the same
# offset, twice at most (a busy machine can hold one key back where no
# processor time shows it; a picture held back for a timer is held back every
# time). Prints the median, the 90th percentile and the slowest.
#
#   window_latency.sh PROGRAM WINDOW_CLIENT [KEYS]
#
# PROGRAM is a program's executable (its main menu has a number field with a
# blinking cursor), WINDOW_CLIENT the tests' tiny X client. Starts its own
# Xvfb on a free display and stops it afterwards. Exits 77 (skipped) without
# Xvfb.
set -uo pipefail

if [ $# -lt 2 ] || [ $# -gt 3 ]; then
  echo "usage: $0 PROGRAM WINDOW_CLIENT [KEYS]" >&2
  exit 2
fi
program=$1
client=$2
keys=${3:-60}
offsets=0,1,2,4,6,8,10,12,14,16,18,20
margin_ms=2

source "$(dirname "$0")/xvfb_display.sh"
begin_window_test
start_xvfb 1920x1080x24 "$client"

open_window "$program"
# The menu drawn and waiting (the client finds the cursor by its blinks).
wait_at_rest "$pid"

if ! "$client" latency "$window" "$pid" "$xvfb" "$keys" "$offsets" "$margin_ms" >"$work/times"; then
  echo "FAIL: the keys could not be timed"
  cat "$work/times" "$work/program.log"
  exit 1
fi

# offset latency busy tries, one line a key.
sort -k2,2 -g "$work/times" | awk -v margin="$margin_ms" '
  { latency[NR] = $2; again += ($4 > 1); if ($2 > $3 + margin) { late++; print "FAIL: a key " $1 " ms after a blink showed after " $2 " ms, of which the program and the display were busy " $3 " ms" } }
  END {
    n = NR
    p90 = int(0.9 * n + 0.999); if (p90 < 1) p90 = 1
    median = (n % 2) ? latency[(n + 1) / 2] : (latency[n / 2] + latency[n / 2 + 1]) / 2
    printf "%d keys, from the key sent to its picture on the screen: median %.2f ms, 90th percentile %.2f ms, slowest %.2f ms (%d typed again)\n", n, median, latency[p90], latency[n], again
    exit late > 0
  }'
status=$?
"$client" close "$window" >/dev/null
wait "$pid" 2>/dev/null
pid=""
if [ "$status" -ne 0 ]; then
  echo "keys whose picture came later than their step's time plus $margin_ms ms"
  exit 1
fi
echo "every key showed its picture as soon as its step was drawn"
