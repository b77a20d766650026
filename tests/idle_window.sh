#!/usr/bin/env bash
# The real window on a virtual X server: a program waiting at its main menu,
# or on a page waiting for a key, must use less than 2% of one core, and
# closing its window (the window manager's close request) must end the
# process with status 0 and without a word, as must its window taken away by
# another client: destroyed, or its connection killed (as xkill does). How
# soon it ends is the benchmark's to measure (lesson-benchmark, against its
# aim of 100 ms): here a program that never ends fails once a guard of a
# minute has passed, so that a busy machine fails nothing that holds, and
# one kept from a processor for a while after the request must still end.
#
#   idle_window.sh PROGRAM WINDOW_CLIENT
#
# PROGRAM is a program's executable (Hestira: section 1, page 1 waits for a
# key), WINDOW_CLIENT the tests' tiny X client. Starts its own Xvfb on a free
# display and stops it afterwards. Exits 77 (skipped) without Xvfb.
set -uo pipefail

if [ $# -ne 2 ]; then
  echo "usage: $0 PROGRAM WINDOW_CLIENT" >&2
  exit 2
fi
program=$1
client=$2
idle_seconds=${IDLE_SECONDS:-5}
cpu_limit_percent=2
end_guard_ms=60000
held_seconds=2

source "$(dirname "$0")/xvfb_display.sh"
begin_window_test
start_xvfb 1920x1080x24 "$client"
echo "Xvfb on $DISPLAY"

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

clock_ticks=$(getconf CLK_TCK)
# utime + stime of a process, in clock ticks.
cpu_ticks() { awk '{ sub(/^.*\) /, ""); print $12 + $13 }' "/proc/$1/stat"; }
now_us() { echo "${EPOCHREALTIME/./}"; }

# Checks that the process uses less than the limit over the idle period.
check_idle() {
  local what=$1
  local t0 c0 t1 c1
  t0=$(now_us)
  c0=$(cpu_ticks "$pid")
  sleep "$idle_seconds"
  t1=$(now_us)
  c1=$(cpu_ticks "$pid")
  local percent
  percent=$(awk -v c="$((c1 - c0))" -v hz="$clock_ticks" -v us="$((t1 - t0))" \
    'BEGIN { printf "%.2f", 100 * c / hz / (us / 1e6) }')
  echo "$what: $percent% of one core over ${idle_seconds} s"
  if awk -v p="$percent" -v l="$cpu_limit_percent" 'BEGIN { exit !(p >= l) }'; then
    fail "$what uses $percent% of one core (limit $cpu_limit_percent%)"
  fi
}

# Whether the process has ended (gone, or a zombie waiting for us).
ended() {
  [ ! -e "/proc/$pid" ] && return 0
  [ "$(awk '{ sub(/^.*\) /, ""); print $1 }' "/proc/$pid/stat" 2>/dev/null)" = "Z" ]
}

# Ends the program the way `how` says and checks that the process ends, with
# status 0 and nothing printed (no X error), counted from the moment the
# request left:
#   close       the window manager's close request
#   close-held  the same, the program kept from a processor (stopped) for
#               $held_seconds s after it, as a busy machine may keep it
#   destroy     another client destroys the window
#   kill        another client closes the window's connection (xkill)
check_end() {
  local what=$1 how=$2
  local t0 elapsed
  case $how in
    close) t0=$("$client" close "$window") || t0=$(now_us) ;;
    close-held)
      kill -STOP "$pid"
      t0=$("$client" close "$window") || t0=$(now_us)
      { sleep "$held_seconds"; kill -CONT "$pid"; } &
      ;;
    destroy | kill)
      t0=$(now_us)
      "$client" "$how" "$window"
      ;;
  esac
  while ! ended && [ $((($(now_us) - t0) / 1000)) -lt "$end_guard_ms" ]; do sleep 0.01; done
  elapsed=$((($(now_us) - t0) / 1000))
  if ! ended; then
    fail "$what: the process still runs $((end_guard_ms / 1000)) s after it"
    kill -9 "$pid" 2>/dev/null
  else
    echo "$what: the process ended $elapsed ms after it"
  fi
  wait "$pid"
  local status=$?
  [ "$status" -eq 0 ] || fail "$what: exit status $status"
  [ ! -s "$work/program.log" ] || fail "$what: the program printed: $(head -c 600 "$work/program.log")"
  pid=""
}

# The pictures the window shows over some 0.7 s, one checksum a line: a
# blinking cursor (two a second) shows both its phases among them.
pictures() {
  local k
  for k in $(seq 6); do
    "$client" picture "$window"
    sleep 0.1
  done | sort -u
}

# Waits until the program waits: its window shows the same pictures twice
# running (other than `before`, where given: the pictures before keys that
# change them), and it used less than the limit meanwhile (start-up or the
# step done, however long a busy machine makes it take). A program that
# never comes to rest is measured all the same once `settle_limit` seconds
# have passed: the checks after this then fail it. Leaves the pictures in
# `settled`.
settle_limit=120
settle() {
  local before=${1:-} last="" now c0 t0 c1 t1 started=$SECONDS
  while [ $((SECONDS - started)) -lt "$settle_limit" ]; do
    c0=$(cpu_ticks "$pid")
    t0=$(now_us)
    now=$(pictures)
    c1=$(cpu_ticks "$pid")
    t1=$(now_us)
    if [ "$now" = "$last" ] && [ "$now" != "$before" ] &&
      awk -v c="$((c1 - c0))" -v hz="$clock_ticks" -v us="$((t1 - t0))" -v l="$cpu_limit_percent" \
        'BEGIN { exit !(100 * c / hz / (us / 1e6) < l) }'; then
      settled=$now
      return 0
    fi
    last=$now
  done
  settled=$now
  echo "the program did not come to rest within $settle_limit s"
}

start_program() {
  open_window "$program"
  settle
}

peak_memory() { awk '/VmHWM/ { print $2 / 1024 " MB" }' "/proc/$pid/status"; }

# 1. Waiting at the main menu.
start_program
check_idle "main menu"
echo "main menu: peak resident memory $(peak_memory)"
check_end "main menu, its window closed" close

# 2. Waiting for a key on a page: section 1, its first page.
start_program
menu_pictures=$settled
"$client" keys "$window" "1{enter}1{enter}"
settle "$menu_pictures"
if [ "$menu_pictures" = "$settled" ]; then
  fail "the typed keys did not reach the program (the picture did not change)"
fi
check_idle "page waiting for a key"
check_end "page waiting for a key, its window closed" close

# 3. At the main menu, ended each other way.
for ending in "main menu, its window closed, the program kept from a processor for $held_seconds s|close-held" \
  "main menu, its window destroyed by another client|destroy" \
  "main menu, its connection killed by another client (xkill)|kill"; do
  start_program
  check_end "${ending%|*}" "${ending#*|}"
done

if [ "$failures" -gt 0 ]; then
  echo "$failures check(s) failed"
  cat "$work/program.log"
  exit 1
fi
echo "all window checks passed"
